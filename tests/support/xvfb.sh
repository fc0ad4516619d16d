# An X server of a script's own, for the scripts that start the real programs in a real window.
# Sourced, not run.
#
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
#   start_mutter RUNTIME LOG [OPTION...]   GNOME's compositor, headless on a 1280x1024 monitor,
#                              in a session bus and a process group of its own (its pid in
#                              $mutter_pid, for stop_group), with RUNTIME as its runtime folder;
#                              once it has named both in LOG, its displays in $mutter_x_display
#                              and $mutter_wayland_display, and the Xauthority file of its
#                              XWayland in $mutter_xauthority; false if it ends or names none
#   start_weston RUNTIME LOG   weston, headless on a 1280x1024 output with XWayland, in a process
#                              group of its own (its pid in $weston_pid, for stop_group), with
#                              RUNTIME as its runtime folder; XWayland starts at the first X
#                              client; once weston has named the X display in LOG, it is in
#                              $weston_x_display; false if weston ends or names none
#   stop_pid PID...            ends each of these processes still running, and waits for it
#   stop_group PID             ends the process group PID leads (a window manager with the bus
#                              and helpers it started), waiting for it, killing what outstays
#   runtime_dir DIR            makes DIR a runtime folder of the script's own, exported as
#                              XDG_RUNTIME_DIR
#   window_named NAME          the id of the visible window named exactly NAME, waiting for it
#   client_of WINDOW           its client area on the screen: X Y WIDTH HEIGHT in pixels
#   rect_in LISTING FORM NAME  LEFT TOP WIDTH HEIGHT in twips of control NAME of window FORM (main
#                              or food) in LISTING, what the layouts tool printed; false if none
#   click_rect WINDOW LEFT TOP WIDTH HEIGHT   clicks the centre of a rect given in twips of the
#                              client area, at Qt's scale $scale (1 unless the caller sets it)
#   wait_end                   waits for the process $program_pid to end, its status then in
#                              $program_status; false if it is still running
#
# They wait up to $WAIT_S seconds (20 by default); start_xvfb calls the caller's fail with the
# reason if the server does not start.

server_pid=

start_xvfb() {
    local work=$1 screen=${2:-1280x1024x24} _
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    server_pid=$!
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        [ -s "$work/display" ] && break
        kill -0 "$server_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
}

start_xorg_monitors() {
    local work=$1 config=$2 first second _
    [ "$(id -u)" -eq 0 ] && command -v Xorg >/dev/null || return 1
    Xorg -config "$config" -logfile "$work/xorg.log" -noreset -nolisten tcp -displayfd 3 \
        3>"$work/display" >"$work/xorg.out" 2>&1 &
    server_pid=$!
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        [ -s "$work/display" ] && break
        kill -0 "$server_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
    # Each monitor holds one of the dummy driver's outputs, without which the pointer could not
    # go onto it.
    read -r first second _ < <(xrandr | awk '$1 ~ /^DUMMY/ { printf "%s ", $1 } END { print "" }')
    [ -n "$second" ] || return 1
    {
        xrandr --fb 2560x1024 --output "$first" --mode 1280x1024 --pos 0x0 &&
            xrandr --addmode "$second" 1280x1024 && xrandr --output "$second" --mode 1280x1024 --pos 1280x0 &&
            xrandr --setmonitor left 1280/338x1024/270+0+0 "$first" &&
            xrandr --setmonitor right 1280/338x1024/270+1280+0 "$second"
    } >>"$work/xorg.out" 2>&1
}

mutter_pid=
start_mutter() {
    local runtime=$1 log=$2 _
    shift 2
    mutter_x_display= mutter_wayland_display= mutter_xauthority=
    setsid env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" dbus-run-session -- \
        mutter --wayland --headless --virtual-monitor 1280x1024 "$@" >"$log" 2>&1 &
    mutter_pid=$!
    # It starts XWayland on a display it names in its log, with an Xauthority file in RUNTIME.
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        kill -0 "$mutter_pid" 2>/dev/null || return 1
        mutter_x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n1)
        mutter_wayland_display=$(sed -n "s/.*Using Wayland display name '\([^']*\)'.*/\1/p" "$log" | head -n1)
        [ -n "$mutter_x_display" ] && [ -n "$mutter_wayland_display" ] && break
        sleep 0.1
    done
    [ -n "$mutter_x_display" ] && [ -n "$mutter_wayland_display" ] || return 1
    mutter_xauthority=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1) || true
}

weston_pid=
start_weston() {
    local runtime=$1 log=$2 _
    weston_x_display=
    setsid env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
        weston --backend=headless-backend.so --xwayland --width=1280 --height=1024 --log="$log" >"$log.out" 2>&1 &
    weston_pid=$!
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        kill -0 "$weston_pid" 2>/dev/null || return 1
        weston_x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null | head -n1)
        [ -n "$weston_x_display" ] && return 0
        sleep 0.1
    done
    return 1
}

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
    local pid=$1 _
    [ -n "$pid" ] || return 0
    kill -TERM -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 -- "-$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
}

runtime_dir() {
    mkdir -m 700 "$1"
    export XDG_RUNTIME_DIR=$1
}

window_named() {
    timeout "${WAIT_S:-20}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
                             /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

rect_in() {
    awk -v w="$2" -v n="$3" '$1 == w && $2 == n { print $3, $4, $5, $6; found = 1 } END { exit !found }' "$1"
}

click_rect() {
    local window=$1 left=$2 top=$3 width=$4 height=$5 X Y x y
    read -r X Y _ _ < <(client_of "$window")
    # Twips to pixels as Qt scales them: 15 twips a pixel at scale 1.
    read -r x y < <(awk -v s="${scale:-1}" -v cx=$((2 * left + width)) -v cy=$((2 * top + height)) \
        'BEGIN { printf "%d %d\n", int(cx / 15 * s) / 2, int(cy / 15 * s) / 2 }')
    echo "$(basename "$0"): click at $((X + x)),$((Y + y)) in window $window at $X,$Y"
    xdotool mousemove --sync $((X + x)) $((Y + y))
    xdotool click 1
}

program_pid=
program_status=

wait_end() {
    local _
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && return 1
    program_status=0
    wait "$program_pid" || program_status=$?
    program_pid=
}

# The placement sessions' monitors (tests/xvfb/placement.sh):
#   set_primary_monitor left|right   after start_xorg_monitors: that monitor is RandR's primary
#   start_xorg_monitors_stacked WORK CONFIG   as start_xorg_monitors, its screen 1280x2048, the
#                              monitors "top" and "bottom" (primary) one above the other
set_primary_monitor() {
    local first second _
    read -r first second _ < <(xrandr | awk '$1 ~ /^DUMMY/ { printf "%s ", $1 } END { print "" }')
    if [ "$1" = right ]; then
        xrandr --delmonitor right && xrandr --setmonitor '*right' 1280/338x1024/270+1280+0 "$second"
    else
        xrandr --delmonitor left && xrandr --setmonitor '*left' 1280/338x1024/270+0+0 "$first"
    fi >/dev/null 2>&1
}

start_xorg_monitors_stacked() {
    local work=$1 config=$2 first second _
    [ "$(id -u)" -eq 0 ] && command -v Xorg >/dev/null || return 1
    Xorg -config "$config" -logfile "$work/xorg.log" -noreset -nolisten tcp -displayfd 3 \
        3>"$work/display" >"$work/xorg.out" 2>&1 &
    server_pid=$!
    for _ in $(seq $((${WAIT_S:-20} * 10))); do
        [ -s "$work/display" ] && break
        kill -0 "$server_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
    unset XAUTHORITY
    read -r first second _ < <(xrandr | awk '$1 ~ /^DUMMY/ { printf "%s ", $1 } END { print "" }')
    [ -n "$second" ] || return 1
    {
        xrandr --fb 1280x2048 --output "$first" --mode 1280x1024 --pos 0x0 &&
            xrandr --addmode "$second" 1280x1024 && xrandr --output "$second" --mode 1280x1024 --pos 0x1024 &&
            xrandr --setmonitor top 1280/338x1024/270+0+0 "$first" &&
            xrandr --setmonitor '*bottom' 1280/338x1024/270+0+1024 "$second"
    } >>"$work/xorg.out" 2>&1
}
