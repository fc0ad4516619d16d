# What the scripts that start the real programs in a real window share: waiting, an X server of
# their own, a window manager on it, finding and clicking windows, and ending what they started.
# Sourced, not run.
#
# Waiting
#   wait_for [SECONDS] [--while PID] COMMAND...   runs COMMAND (a command or a function of the
#                              caller's, in the caller's shell, so that what it sets stays set)
#                              every tenth of a second until it succeeds, and returns 0 then;
#                              false once SECONDS (whole or tenths: 5, 0.5; $WAIT_S, 20 by default)
#                              have passed, or, with --while, as soon as process PID has ended.
#                              Every wait of the scripts is this one
#   gone PID                   true when process PID (a negative PID: process group -PID) has
#                              ended, for wait_for gone PID
#
# X servers
#   start_xvfb WORK [SCREEN]   starts Xvfb on the first free display (it picks the number itself),
#                              1280x1024x24 unless SCREEN says otherwise; its pid in $server_pid,
#                              its log in WORK/xvfb.log; exports DISPLAY, unsets XAUTHORITY.
#                              -noreset: an X server resets itself when its last client goes, and
#                              a client connecting during the reset (a window manager started
#                              right after an xwininfo, say) is turned away
#   start_xorg_monitors WORK CONFIG   Xorg with the dummy video driver (CONFIG, an xorg.conf
#                              for it) on the first free display, its log in WORK/xorg.log, as
#                              start_xvfb; its screen 2560x1024, two RandR monitors side by side
#                              (left and right, 1280x1024 each, on the dummy driver's first two
#                              outputs). Needs root, as Xorg takes a
#                              config file by path only from root; false where it cannot run
#
# Window managers
#   start_wm [--replace] NAME WORK   starts window manager NAME, one of $window_managers, and
#                              returns once it manages windows: once it has announced itself on
#                              the root window (_NET_SUPPORTING_WM_CHECK naming a window of its
#                              own), and half a second for its panels and settings. openbox (with
#                              tests/xvfb/openbox.xml), fluxbox, icewm, xfwm4 and metacity run on
#                              the X server at $DISPLAY, reading their settings from the caller's
#                              HOME and XDG_CONFIG_HOME; mutter and weston are compositors, headless
#                              on a 1280x1024 screen with an XWayland of their own, in a runtime
#                              folder WORK/run made for them (exported as XDG_RUNTIME_DIR), and
#                              start_wm exports what a program needs to reach them: under mutter
#                              DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and XAUTHORITY as
#                              a GNOME desktop sets them, under weston DISPLAY (its XWayland, which
#                              starts at the first X client). --replace (openbox, icewm, xfwm4,
#                              metacity) takes over from the manager running and returns once the
#                              root names the new one. Each runs in a process group of its own with
#                              the bus and helpers it starts (its pid in $wm_pid), its log in
#                              $wm_log (WORK/wm-NAME.log); false if it is not installed, ends or
#                              does not announce itself in $WAIT_S seconds, the reason in
#                              $wm_problem
#   stop_wms                   ends every window manager start_wm started, the newest first
#   start_mutter RUNTIME LOG [OPTION...]   GNOME's compositor, headless on a 1280x1024 monitor,
#                              in a session bus and a process group of its own (its pid in
#                              $mutter_pid, for stop_group), with RUNTIME as its runtime folder;
#                              once it has named both in LOG, its displays in $mutter_x_display
#                              and $mutter_wayland_display, and the Xauthority file of its
#                              XWayland in $mutter_xauthority; false if it ends or names none.
#                              start_wm mutter starts it so, and exports these
#   start_weston RUNTIME LOG   weston, headless on a 1280x1024 output with XWayland, in a process
#                              group of its own (its pid in $weston_pid, for stop_group), with
#                              RUNTIME as its runtime folder; XWayland starts at the first X
#                              client; once weston has named the X display in LOG, it is in
#                              $weston_x_display; false if weston ends or names none. start_wm
#                              weston starts it so, and exports DISPLAY
#
# Processes
#   stop_pid PID...            ends each of these processes still running, and waits for it
#   stop_group PID             ends the process group PID leads (a window manager with the bus
#                              and helpers it started), waiting for it, killing what outstays
#   runtime_dir DIR            makes DIR a runtime folder of the script's own, exported as
#                              XDG_RUNTIME_DIR
#   wait_end                   waits for the process $program_pid to end, its status then in
#                              $program_status; false if it is still running
#
# Windows and clicks
#   window_named NAME          the id of the visible window named exactly NAME, waiting for it
#   window_gone NAME           waits until no visible window is named exactly NAME; false if one
#                              still is
#   client_of WINDOW           its client area on the screen: X Y WIDTH HEIGHT in pixels
#   extents_of WINDOW          the frame its manager drew: LEFT RIGHT TOP BOTTOM in pixels (weston's
#                              measured from its frame window, less its shadow, where $wm is weston)
#   frame_of WINDOW            the whole window with its frame: X Y WIDTH HEIGHT in pixels
#   rect_in LISTING FORM NAME  LEFT TOP WIDTH HEIGHT of control NAME of window FORM (main or food)
#                              in LISTING, what the layouts tool printed (in twips, or in pixels
#                              with --pixels); false if none
#   centre_in LISTING FORM NAME   X Y, the pixel of the client area a click on control NAME goes
#                              to, from a listing of `layouts --pixels SCALE`; false if none
#   pointer_to X Y             moves the pointer to pixel X Y of the screen, waiting until it is
#                              there (xdotool's --sync waits 15 s for a move to where it is already)
#   click_at WINDOW X Y        clicks pixel X Y of WINDOW's client area
#
# The waits take up to $WAIT_S seconds (20 by default); start_xvfb calls the caller's fail with
# the reason if the server does not start.

xvfb_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# ---- waiting ----

wait_for() {
    local tenths=$((${WAIT_S:-20} * 10)) watched= _
    if [[ ${1:-} =~ ^([0-9]+)(\.([0-9]))?$ ]]; then
        tenths=$((10#${BASH_REMATCH[1]} * 10 + 10#${BASH_REMATCH[3]:-0}))
        shift
    fi
    if [ "${1:-}" = --while ]; then
        watched=$2
        shift 2
    fi
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        [ -z "$watched" ] || kill -0 "$watched" 2>/dev/null || return 1
        sleep 0.1
    done
    "$@"
}

gone() { ! kill -0 -- "$1" 2>/dev/null; }

# ---- X servers ----

server_pid=

start_xvfb() {
    local work=$1 screen=${2:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    if ! wait_for --while "$server_pid" test -s "$work/display"; then
        gone "$server_pid" && fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        fail "Xvfb gave no display number"
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
}

start_xorg_monitors() {
    local work=$1 config=$2 stacked=${3:-} first second _
    [ "$(id -u)" -eq 0 ] && command -v Xorg >/dev/null || return 1
    Xorg -config "$config" -logfile "$work/xorg.log" -noreset -nolisten tcp -displayfd 3 \
        3>"$work/display" >"$work/xorg.out" 2>&1 &
    server_pid=$!
    wait_for --while "$server_pid" test -s "$work/display" || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
    # Each monitor holds one of the dummy driver's outputs, without which the pointer could not
    # go onto it.
    read -r first second _ < <(xrandr | awk '$1 ~ /^DUMMY/ { printf "%s ", $1 } END { print "" }')
    [ -n "$second" ] || return 1
    if [ "$stacked" = stacked ]; then
        {
            xrandr --fb 1280x2048 --output "$first" --mode 1280x1024 --pos 0x0 &&
                xrandr --addmode "$second" 1280x1024 && xrandr --output "$second" --mode 1280x1024 --pos 0x1024 &&
                xrandr --setmonitor top 1280/338x1024/270+0+0 "$first" &&
                xrandr --setmonitor '*bottom' 1280/338x1024/270+0+1024 "$second"
        } >>"$work/xorg.out" 2>&1
    else
        {
            xrandr --fb 2560x1024 --output "$first" --mode 1280x1024 --pos 0x0 &&
                xrandr --addmode "$second" 1280x1024 && xrandr --output "$second" --mode 1280x1024 --pos 1280x0 &&
                xrandr --setmonitor left 1280/338x1024/270+0+0 "$first" &&
                xrandr --setmonitor right 1280/338x1024/270+1280+0 "$second"
        } >>"$work/xorg.out" 2>&1
    fi
}

# ---- window managers ----

window_managers="openbox fluxbox icewm xfwm4 metacity mutter weston"
wm_pid=
wm_pids=()
wm_log=
wm_problem=

# The window the root names as its window manager's, if any.
wm_check() { xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p'; }

# Whether a window manager has announced itself on the root window (another than the one whose
# window is $1, if given): the root names a window of its, and that window is there.
wm_announced() {
    local check
    check=$(wm_check)
    [ -n "$check" ] && [ "$check" != "${1:-}" ] && xprop -id "$check" -notype _NET_WM_NAME >/dev/null 2>&1
}

start_wm() {
    local replace= name work old=
    if [ "${1:-}" = --replace ]; then
        replace=--replace
        shift
    fi
    name=$1 work=$2
    wm_pid= wm_problem= wm_log="$work/wm-$name.log"
    case " $window_managers " in
    *" $name "*) ;;
    *)
        wm_problem="no window manager $name here"
        return 1
        ;;
    esac
    if ! command -v "$name" >/dev/null; then
        wm_problem="$name is not installed"
        return 1
    fi
    if [ -n "$replace" ]; then
        case "$name" in
        openbox | icewm | xfwm4 | metacity) old=$(wm_check) ;;
        *)
            wm_problem="$name does not replace a running window manager"
            return 1
            ;;
        esac
    fi
    case "$name" in
    mutter | weston)
        runtime_dir "$work/run"
        if ! "start_$name" "$XDG_RUNTIME_DIR" "$wm_log"; then
            local pid_of=${name}_pid
            wm_pid=${!pid_of}
            [ -z "$wm_pid" ] || wm_pids+=("$wm_pid")
            wm_problem="$name cannot run here, or named no X display: $(tail -n3 "$wm_log" 2>/dev/null)"
            return 1
        fi
        if [ "$name" = mutter ]; then
            wm_pid=$mutter_pid
            export DISPLAY=$mutter_x_display WAYLAND_DISPLAY=$mutter_wayland_display XDG_SESSION_TYPE=wayland
            [ -z "$mutter_xauthority" ] || export XAUTHORITY=$mutter_xauthority
        else
            wm_pid=$weston_pid
            export DISPLAY=$weston_x_display
            unset XAUTHORITY
        fi
        ;;
    *)
        if [ -z "${DISPLAY:-}" ]; then
            wm_problem="no X server for $name: DISPLAY is not set"
            return 1
        fi
        case "$name" in
        openbox) setsid openbox --sm-disable --config-file "$xvfb_support/../xvfb/openbox.xml" $replace >"$wm_log" 2>&1 & ;;
        fluxbox)
            # No wallpaper: fluxbox's wallpaper helper, finding no program to set one with, opens
            # a message window over the game's; this desktop's helper sets none and says nothing.
            mkdir -p "$work/bin"
            printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
            chmod +x "$work/bin/fbsetbg"
            PATH="$work/bin:$PATH" setsid fluxbox >"$wm_log" 2>&1 &
            ;;
        icewm) setsid icewm $replace >"$wm_log" 2>&1 & ;;
        xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off $replace >"$wm_log" 2>&1 & ;;
        metacity) GSETTINGS_BACKEND=memory setsid dbus-run-session -- metacity --sm-disable --no-composite $replace >"$wm_log" 2>&1 & ;;
        esac
        wm_pid=$!
        ;;
    esac
    wm_pids+=("$wm_pid")
    # It manages windows once it has announced itself on the root window (XWayland waits for its
    # first client, this one, before the compositor can).
    if ! wait_for --while "$wm_pid" wm_announced "$old"; then
        if gone "$wm_pid"; then
            wm_problem="$name cannot run here: $(tail -n3 "$wm_log")"
        else
            wm_problem="$name does not manage windows here: $(tail -n3 "$wm_log")"
        fi
        return 1
    fi
    sleep 0.5 # its panels and settings, before the first window
}

stop_wms() {
    local i
    for ((i = ${#wm_pids[@]} - 1; i >= 0; i--)); do
        stop_group "${wm_pids[i]}"
    done
    wm_pids=()
}

mutter_pid=
# Whether mutter has named its X and Wayland displays in log $1, setting them.
mutter_named() {
    mutter_x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$1" | head -n1)
    mutter_wayland_display=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$1" | head -n1)
    [ -n "$mutter_x_display" ] && [ -n "$mutter_wayland_display" ]
}

start_mutter() {
    local runtime=$1 log=$2
    shift 2
    mutter_x_display= mutter_wayland_display= mutter_xauthority=
    setsid env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" dbus-run-session -- \
        mutter --wayland --headless --virtual-monitor 1280x1024 "$@" >"$log" 2>&1 &
    mutter_pid=$!
    # It starts XWayland on a display it names in its log, with an Xauthority file in RUNTIME.
    wait_for --while "$mutter_pid" mutter_named "$log" || return 1
    mutter_xauthority=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1) || true
}

weston_pid=
# Whether weston has named its XWayland's display in log $1, setting it.
weston_named() {
    weston_x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$1" 2>/dev/null | head -n1)
    [ -n "$weston_x_display" ]
}

start_weston() {
    local runtime=$1 log=$2
    weston_x_display=
    setsid env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
        weston --backend=headless-backend.so --xwayland --width=1280 --height=1024 --log="$log" >"$log.out" 2>&1 &
    weston_pid=$!
    wait_for --while "$weston_pid" weston_named "$log"
}

# ---- processes ----

stop_pid() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

stop_group() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wait_for 5 gone "-$pid" || kill -KILL -- "-$pid" 2>/dev/null || true
}

runtime_dir() {
    mkdir -m 700 "$1"
    export XDG_RUNTIME_DIR=$1
}

program_pid=
program_status=

wait_end() {
    wait_for gone "$program_pid" || return 1
    program_status=0
    wait "$program_pid" || program_status=$?
    program_pid=
}

# ---- windows and clicks ----

window_named() {
    timeout "${WAIT_S:-20}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# Whether no visible window is named exactly $1.
no_window_named() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

window_gone() { wait_for no_window_named "$1"; }

client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
                             /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

# The shadow weston's frame window carries around what it draws (its theme's margin, in pixels):
# its left, right and bottom edges stand this far, plus the drawn border, from the client.
WESTON_SHADOW=32

# The frame its window manager drew around window $1: LEFT RIGHT TOP BOTTOM in pixels.
extents_of() {
    local extents
    if [ "${wm:-}" = weston ]; then
        # The window weston reparented the client into, less its shadow.
        local parent
        parent=$(xwininfo -id "$1" -children | awk '/Parent window id:/ {print $4}')
        client_of "$parent" | {
            read -r fx fy fw fh
            read -r cx cy cw ch < <(client_of "$1")
            echo $((cx - fx - WESTON_SHADOW)) $((fx + fw - cx - cw - WESTON_SHADOW)) \
                $((cy - fy - WESTON_SHADOW)) $((fy + fh - cy - ch - WESTON_SHADOW))
        }
        return
    fi
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    if [ -n "$extents" ]; then
        echo "$extents"
    else
        # A manager that says nothing: the frame is the outermost window below the root.
        xwininfo -id "$1" -frame | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
                                        /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}' |
            { read -r fx fy fw fh; read -r cx cy cw ch < <(client_of "$1"); echo $((cx - fx)) $((fx + fw - cx - cw)) $((cy - fy)) $((fy + fh - cy - ch)); }
    fi
}

# The whole window $1 with its frame: X Y WIDTH HEIGHT in pixels.
frame_of() {
    local x y w h l r t b
    read -r x y w h < <(client_of "$1")
    read -r l r t b < <(extents_of "$1")
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

rect_in() {
    awk -v w="$2" -v n="$3" '$1 == w && $2 == n { print $3, $4, $5, $6; found = 1 } END { exit !found }' "$1"
}

centre_in() {
    awk -v w="$2" -v n="$3" '$1 == w && $2 == n && NF >= 9 { print $8, $9; found = 1 } END { exit !found }' "$1"
}

pointer_to() {
    local at
    at=$(xdotool getmouselocation --shell 2>/dev/null | awk -F= '$1 == "X" {x = $2} $1 == "Y" {y = $2} END {print x, y}')
    [ "$at" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

click_at() {
    local window=$1 x=$2 y=$3 X Y
    read -r X Y _ _ < <(client_of "$window")
    echo "$(basename "$0"): click at $((X + x)),$((Y + y)) in window $window at $X,$Y"
    pointer_to $((X + x)) $((Y + y))
    xdotool click 1
}

# The placement sessions' monitors (tests/xvfb/placement.sh):
#   set_primary_monitor left|right   after start_xorg_monitors: that monitor is RandR's primary
set_primary_monitor() {
    local first second _
    read -r first second _ < <(xrandr | awk '$1 ~ /^DUMMY/ { printf "%s ", $1 } END { print "" }')
    if [ "$1" = right ]; then
        xrandr --delmonitor right && xrandr --setmonitor '*right' 1280/338x1024/270+1280+0 "$second"
    else
        xrandr --delmonitor left && xrandr --setmonitor '*left' 1280/338x1024/270+0+0 "$first"
    fi >/dev/null 2>&1
}
