#!/usr/bin/env bash
# One real-window session: its own display, a window manager or none, a built program in it, and
# a player's clicks and keys, measured on the real frames.
#
#   session.sh [--wm NAME] [--scale FACTOR] [--by-keys CONTROL] exit|food|arrows PROGRAM EDITION LAYOUTS
#
# The options may stand anywhere on the line.
#
# exit: "Выход" must end the program with status 0. food: "Кормить" opens the food window, the
# first food chosen makes it go, then "Выход"; --by-keys chooses CONTROL of the food window with
# Tab and Return instead of a click. arrows: "Играть" clicked with the mouse, and after the game
# the left and right arrows must turn the walking pet, as seen in pictures of the window (xwd and
# pet_at.py), then "Выход".
#
# LAYOUTS is the tool that prints the edition's controls and the places of its windows from its
# layout tables; nothing of a layout is written here. Every window must stand with its whole frame
# in the screen's available area (_NET_WORKAREA, else the screen); the main window's client area
# where its layout puts it, as far as the frame allows; the food window against the main window's
# right edge (beside) or bottom edge (below), as far as the screen allows, or where the window
# system put it (unmoved). At scale 1 the food window must not cover the main window, under a
# window manager also where it is unmoved.
#
# --main-at right|edge (food mode): Xorg with its dummy driver (xorg-dummy.conf beside this
# script) in place of Xvfb, its screen two monitors side by side, and the main window moved by the
# player to the middle of the right monitor, or against the right edge of the left one, before
# "Кормить"; the food window must then keep to the main window's monitor.
#
# --then-wm xfwm4 (food mode, under a window manager on Xvfb): once the food window stands, xfwm4
# replaces the window manager (--replace), and every frame must then stand wholly in the available
# area.
#
# --wm NAME: openbox (with openbox.xml beside this script), fluxbox, icewm, xfwm4 or metacity on
# Xvfb, or mutter, GNOME's compositor, headless with XWayland. Without it Xvfb runs bare and no
# window has a frame. A window manager that is not installed or cannot run here skips the session
# (status 77) with a line saying so. The controls are clicked, under mutter too (XWayland takes
# xdotool's clicks); only --by-keys reaches one by keys. --scale: Qt's QT_SCALE_FACTOR for the
# program.
#
# --wm weston: weston headless with XWayland, in a private runtime folder, on a session bus of its
# own with the accessibility bus on it. XWayland there aborts on a pointer warp, and no seat gives
# the keyboard to a window, so the controls are pressed through the accessibility bus (press_at.py
# beside this script) at the places a click would go, and the sessions that need keys (arrows,
# --by-keys) skip. weston announces no frame extents; its frame is measured as drawn, the window it
# reparents the client into less the shadow weston draws around it. The places are checked there as
# under every other manager.
#
# Each session takes the first free display number, so sessions run side by side.
set -euo pipefail

WAIT_S=20 # for the server, a window to appear, move or go, the program to end
SKIP=77
here=$(dirname "$0")
. "$here/../support/xvfb.sh"

fail() {
    echo "session: $*" >&2
    exit 1
}
skip() {
    echo "session: skipped: $*"
    exit "$SKIP"
}

arguments=("$@")
wm=
scale=1
by_keys=
main_at=
then_wm=
positional=()
# Options anywhere on the line, the four positional arguments in their order.
while [ $# -gt 0 ]; do
    case "$1" in
    --wm | --scale | --by-keys | --main-at | --then-wm)
        [ $# -ge 2 ] || fail "$1 takes a value"
        case "$1" in
        --wm) wm=$2 ;;
        --then-wm) then_wm=$2 ;;
        --scale) scale=$2 ;;
        --by-keys) by_keys=$2 ;;
        --main-at) main_at=$2 ;;
        esac
        shift 2
        ;;
    --*) fail "unknown option $1" ;;
    *)
        positional+=("$1")
        shift
        ;;
    esac
done
[ ${#positional[@]} -eq 4 ] ||
    fail "usage: session.sh [--wm NAME] [--scale FACTOR] exit|food|arrows PROGRAM EDITION LAYOUTS [--by-keys CONTROL]"
mode=${positional[0]} program=${positional[1]} edition=${positional[2]} layouts=${positional[3]}
case "$mode" in exit | food | arrows) ;; *) fail "unknown mode $mode" ;; esac
[ -z "$by_keys" ] || [ "$mode" = food ] || fail "--by-keys belongs to the food mode"
case "$main_at" in '' | right | edge) ;; *) fail "--main-at takes right or edge" ;; esac
[ -z "$main_at" ] || [ "$mode" = food ] || fail "--main-at belongs to the food mode"
case "$then_wm" in '' | xfwm4) ;; *) fail "--then-wm takes xfwm4" ;; esac
[ -z "$then_wm" ] || { [ "$mode" = food ] && [ -n "$wm" ] && [ "$wm" != mutter ]; } ||
    fail "--then-wm belongs to the food mode under a window manager on Xvfb"
if [ -n "$then_wm" ] && ! command -v "$then_wm" >/dev/null; then
    skip "$then_wm is not installed"
fi
[ -x "$program" ] || fail "no program at $program"
case "$wm" in
'' | openbox | fluxbox | icewm | xfwm4 | metacity | mutter | weston) ;;
*) fail "no window manager $wm in this session" ;;
esac
if [ -n "$wm" ] && ! command -v "$wm" >/dev/null; then
    skip "$wm is not installed"
fi
# The accessibility bus's launcher, through which the controls are pressed under weston.
launcher=/usr/libexec/at-spi-bus-launcher
if [ "$wm" = weston ]; then
    [ "$mode" != arrows ] && [ -z "$by_keys" ] ||
        skip "weston headless gives no window the keyboard: the keys cannot reach the game"
    command -v Xwayland >/dev/null || skip "Xwayland is not installed"
    command -v dbus-run-session >/dev/null && [ -x "$launcher" ] || skip "dbus-run-session or at-spi2-core is not installed"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    # A session bus of its own, for the accessibility bus.
    if [ -z "${MIMZEL_SESSION_BUS:-}" ]; then
        MIMZEL_SESSION_BUS=$$ exec dbus-run-session -- "$0" "${arguments[@]}"
    fi
fi

work=$(mktemp -d)
wm_pid=
then_wm_pid=
bus_pid=
cleanup() {
    stop_pid "$program_pid" "$bus_pid"
    stop_group "$then_wm_pid"
    # The window manager runs in a process group of its own, with the session bus and helpers it
    # started (and XWayland, under mutter): all of them go with it.
    stop_group "$wm_pid"
    stop_pid "$server_pid"
    rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

# ---- the layout ----
"$layouts" "$edition" >"$work/layouts" 2>"$work/layouts.log" || fail "no layout for $edition: $(cat "$work/layouts.log")"
# The rect of control $2 of window $1: LEFT TOP WIDTH HEIGHT in twips, in its client area.
rect_of() { rect_in "$work/layouts" "$1" "$2" || fail "the $1 window of $edition has no $2"; }
# The tab index of control $2 of window $1.
tab_of() { awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $7 }' "$work/layouts"; }
place_of() { awk -v w="$1" '$1 == "place" && $2 == w { $1 = $2 = ""; print substr($0, 3) }' "$work/layouts"; }
read -r -a exit_rect < <(rect_of main Command1)
main_place=$(place_of main)
if [ "$mode" = food ]; then
    read -r -a food_button < <(rect_of main B_food)
    read -r -a food_picture < <(rect_of food Image1)
    food_place=$(place_of food)
    [ -n "$food_place" ] || fail "$edition has no food window"
fi

# ---- the display, and the window manager ----
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
# Its own settings, and no files of whoever runs the tests.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
if [ "$wm" = mutter ] || [ "$wm" = weston ]; then
    # A runtime folder of this session's own, where mutter leaves XWayland's Xauthority file.
    runtime_dir "$work/run"
    started=yes
    "start_$wm" "$XDG_RUNTIME_DIR" "$work/wm.log" || started=
    wm_pid_of=${wm}_pid
    wm_pid=${!wm_pid_of}
    [ -n "$started" ] || skip "$wm cannot run here, or named no X display: $(tail -n3 "$work/wm.log" 2>/dev/null)"
    if [ "$wm" = mutter ]; then
        # As a GNOME desktop sets them: the session is a Wayland one, and an X server answers
        # beside it, which the programs choose for themselves.
        export DISPLAY=$mutter_x_display WAYLAND_DISPLAY=$mutter_wayland_display XDG_SESSION_TYPE=wayland
        [ -n "$mutter_xauthority" ] && export XAUTHORITY=$mutter_xauthority
        echo "session: mutter on Wayland $WAYLAND_DISPLAY, XWayland on $DISPLAY"
    else
        export DISPLAY=$weston_x_display
        unset XAUTHORITY
        echo "session: weston headless, XWayland on $DISPLAY"
        . "$here/../reader/bus.sh"
        start_a11y_bus "$launcher" "$work/bus.log"
    fi
else
    if [ -n "$main_at" ]; then
        start_xorg_monitors "$work" "$here/xorg-dummy.conf" ||
            skip "Xorg with its dummy driver and two monitors cannot run here: $(tail -n3 "$work/xorg.out" 2>/dev/null)"
        echo "session: Xorg on $DISPLAY, monitors $(xrandr --listmonitors | awk 'NR > 1 { printf "%s ", $3 }')"
    else
        start_xvfb "$work"
        echo "session: Xvfb on $DISPLAY"
    fi
    case "$wm" in
    '') ;;
    openbox) setsid openbox --sm-disable --config-file "$here/openbox.xml" >"$work/wm.log" 2>&1 & ;;
    fluxbox)
        # No wallpaper: fluxbox's wallpaper helper, finding no program to set one with, opens a
        # message window over the game's; this desktop's helper sets none and says nothing.
        mkdir -p "$work/bin"
        printf '#!/bin/sh\nexit 0\n' >"$work/bin/fbsetbg"
        chmod +x "$work/bin/fbsetbg"
        PATH="$work/bin:$PATH" setsid fluxbox >"$work/wm.log" 2>&1 &
        ;;
    icewm) setsid icewm >"$work/wm.log" 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off >"$work/wm.log" 2>&1 & ;;
    metacity) GSETTINGS_BACKEND=memory setsid dbus-run-session -- metacity --sm-disable --no-composite >"$work/wm.log" 2>&1 & ;;
    esac
    [ -z "$wm" ] || wm_pid=$!
fi
if [ -n "$wm" ]; then
    # It manages windows once it has announced itself on the root window (XWayland waits for its
    # first client, this one, before the compositor can).
    managing=
    for _ in $(seq $((WAIT_S * 10))); do
        kill -0 "$wm_pid" 2>/dev/null || skip "$wm cannot run here: $(tail -n3 "$work/wm.log")"
        check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        if [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME >/dev/null 2>&1; then
            managing=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$managing" ] || skip "$wm does not manage windows here: $(tail -n3 "$work/wm.log")"
    sleep 0.5 # its panels and settings, before the first window
    echo "session: $wm manages the windows"
fi
read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')
# The available area: X Y WIDTH HEIGHT, the first desktop's work area where the manager says one.
read -r ax ay aw ah _ < <({ xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ','; echo; } | head -n1)
[ -n "${ah:-}" ] || { ax=0 ay=0 aw=$screen_w ah=$screen_h; }
echo "session: the screen is ${screen_w}x$screen_h, its available area $ax,$ay ${aw}x$ah"

# ---- the program ----
if [ "$wm" = mutter ]; then
    # A Wayland desktop: the program chooses its platform itself.
    QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
elif [ "$wm" = weston ]; then
    # Its controls are pressed through the accessibility bus.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
else
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
fi
program_pid=$!

# The shadow weston's frame window carries around what it draws (its theme's margin, in pixels):
# its left, right and bottom edges stand this far, plus the drawn border, from the client.
WESTON_SHADOW=32

# The frame its window manager drew around window $1: LEFT RIGHT TOP BOTTOM in pixels.
extents_of() {
    local extents
    if [ "$wm" = weston ]; then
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

# Where a frame X W that should start at $3 stands along one axis of the available area from $4,
# $5 long: moved in by the least distance.
clamp() {
    local want=$1 size=$2 from=$3 length=$4
    local most=$((from + length - size))
    [ "$want" -gt "$most" ] && want=$most
    [ "$want" -lt "$from" ] && want=$from
    echo "$want"
}

# Whether pixel $1 is $2, give or take the pixel a scaled frame may be rounded by.
near() {
    local d=$(($1 - $2)) slack
    slack=$(awk -v s="$scale" 'BEGIN { printf "%d\n", (s == int(s)) ? s - 1 : int(s) }')
    [ "${d#-}" -le "$slack" ]
}

# Twips of the client area to pixels of the screen.
pixels() { awk -v t="$1" -v s="$scale" 'BEGIN { printf "%d\n", t / 15 * s }'; }

# Waits until no visible window is named exactly $1.
wait_gone() {
    for _ in $(seq $((WAIT_S * 10))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still visible"
}

# Whether frame $1..$4 lies wholly in the available area.
inside() {
    [ "$1" -ge "$ax" ] && [ "$2" -ge "$ay" ] && [ $(($1 + $3)) -le $((ax + aw)) ] && [ $(($2 + $4)) -le $((ay + ah)) ]
}

# Fails if two frames X Y W H X Y W H overlap.
apart() {
    local fx=$1 fy=$2 fw=$3 fh=$4 bx=$5 by=$6 bw=$7 bh=$8
    if [ "$fx" -lt $((bx + bw)) ] && [ "$bx" -lt $((fx + fw)) ] && [ "$fy" -lt $((by + bh)) ] && [ "$by" -lt $((fy + fh)) ]; then
        fail "the food window's frame $fx,$fy ${fw}x$fh covers the main window's $bx,$by ${bw}x$bh"
    fi
}

# Clicks the control at rect $3.. (twips) of window $1, named $2; under weston presses it through
# the accessibility bus instead.
activate() {
    local window=$1 name=$2 x y
    shift 2
    if [ "$wm" = weston ]; then
        # In Qt's own pixels, which the bus gives at every scale.
        read -r x y < <(awk -v cx=$((2 * $1 + $3)) -v cy=$((2 * $2 + $4)) \
            'BEGIN { printf "%d %d\n", int(cx / 15) / 2, int(cy / 15) / 2 }')
        /usr/bin/python3 "$here/press_at.py" "$program_pid" "$name" "$x" "$y" || fail "no press at $x,$y in $name"
    else
        click_rect "$window" "$@"
    fi
}

# A window the program moved, or opened at a place of its own, tells the window manager so.
placed_by_program() {
    xprop -id "$1" -notype WM_NORMAL_HINTS | grep -q 'specified location'
}

# Waits until "$@" holds, a command that reads the frame in fx fy fw fh of window $window;
# false if it never does.
frame_settles() {
    for _ in $(seq $((WAIT_S * 10))); do
        read -r fx fy fw fh < <(frame_of "$window")
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared; program said: $(cat "$work/program.log")"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before any click: $(cat "$work/program.log")"

# ---- the main window ----
window=$main
if [ "$main_place" = unmoved ]; then
    main_stands() { inside "$fx" "$fy" "$fw" "$fh"; }
else
    read -r _ left top <<<"$main_place"
    main_stands() {
        local l r t b want_x want_y
        read -r l r t b < <(extents_of "$main")
        want_x=$(clamp $(($(pixels "$left") - l)) "$fw" "$ax" "$aw")
        want_y=$(clamp $(($(pixels "$top") - t)) "$fh" "$ay" "$ah")
        # weston's window manager takes a window that asks for the screen's corner for one that
        # asks for no place, so the game asks a pixel aside.
        if [ "$wm" = weston ] && [ "$want_x" = 0 ] && [ "$want_y" = 0 ]; then
            want_x=$(pixels 15)
        fi
        near "$fx" "$want_x" && near "$fy" "$want_y"
    }
fi
settled=yes
frame_settles main_stands || settled=
mx=$fx my=$fy mw=$fw mh=$fh
read -r cx cy _ _ < <(client_of "$main")
echo "session: the main window's frame is $mx,$my ${mw}x$mh, its client area at $cx,$cy"
[ -n "$settled" ] || fail "the main window does not stand where its layout puts it ($main_place)"
inside "$mx" "$my" "$mw" "$mh" || fail "the main window's frame is not wholly in the available area"
if [ "$main_place" = unmoved ] && placed_by_program "$main"; then
    fail "the main window was placed by the program, not by the window system"
fi
sleep 0.3 # mapped is not yet drawn: the program takes its first events

# $1 presses of Tab in the window with the keyboard.
press_tabs() {
    local i
    for ((i = 0; i < $1; i++)); do
        xdotool key Tab
    done
}

# On two monitors the player first moves the main window: to the middle of the right monitor, or
# against the right edge of the left one. Its monitor's part of the available area is then the
# area the food window must keep to.
if [ -n "$main_at" ]; then
    if [ "$main_at" = right ]; then
        to_x=$((1280 + (1280 - mw) / 2)) monitor_x=1280
    else
        to_x=$((1280 - mw)) monitor_x=0
    fi
    read -r l _ t _ < <(extents_of "$main")
    xdotool windowmove "$main" $((to_x + l)) $((my + t))
    window=$main
    main_moved() { near "$fx" "$to_x"; }
    frame_settles main_moved || fail "the main window did not move to $to_x"
    mx=$fx my=$fy mw=$fw mh=$fh
    echo "session: the player moved the main window's frame to $mx,$my"
    right_end=$((ax + aw < monitor_x + 1280 ? ax + aw : monitor_x + 1280))
    ax=$((ax > monitor_x ? ax : monitor_x))
    aw=$((right_end - ax))
    echo "session: the main window's monitor has the available area $ax,$ay ${aw}x$ah"
fi

if [ "$mode" = food ]; then
    activate "$main" Mimzel "${food_button[@]}"
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no window 'Food' appeared"
    window=$food
    case "$food_place" in
    beside) food_stands() { near "$fx" "$(clamp $((mx + mw)) "$fw" "$ax" "$aw")"; } ;;
    below) food_stands() { near "$fy" "$(clamp $((my + mh)) "$fh" "$ay" "$ah")"; } ;;
    unmoved) food_stands() { ! placed_by_program "$food"; } ;;
    *) fail "no food place $food_place" ;;
    esac
    # A window manager frames and places the new window first; the program then moves it.
    settled=yes
    frame_settles food_stands || settled=
    echo "session: the food window's frame is $fx,$fy ${fw}x$fh"
    [ -n "$settled" ] || fail "the food window does not stand $food_place as asked"
    inside "$fx" "$fy" "$fw" "$fh" || fail "the food window's frame is not wholly in the available area"
    # A window the game leaves unmoved stands where the window manager's policy puts it: xfwm4
    # centres new windows on the screen, over whatever is there.
    if [ "$food_place" = unmoved ] && [ "$wm" = xfwm4 ]; then
        echo "session: xfwm4 centres new windows: the unmoved food window may cover the main window"
    elif [ "$main_at" = edge ]; then
        echo "session: the main window stands against its monitor's edge: the food window, pushed in, covers it"
    elif [ "$scale" = 1 ] && { [ "$food_place" != unmoved ] || [ -n "$wm" ]; }; then
        apart "$fx" "$fy" "$fw" "$fh" "$mx" "$my" "$mw" "$mh"
    fi
    sleep 0.3
    if [ -n "$then_wm" ]; then
        # Another window manager takes over while the game runs: it frames both windows anew, and
        # each frame must stay wholly in the available area it announces.
        old_check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
        setsid dbus-run-session -- xfwm4 --compositor=off --replace >"$work/then-wm.log" 2>&1 &
        then_wm_pid=$!
        managing=
        for _ in $(seq $((WAIT_S * 10))); do
            check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
            if [ -n "$check" ] && [ "$check" != "$old_check" ] && xprop -id "$check" -notype _NET_WM_NAME >/dev/null 2>&1; then
                managing=yes
                break
            fi
            sleep 0.1
        done
        [ -n "$managing" ] || fail "$then_wm did not take over from $wm: $(tail -n3 "$work/then-wm.log")"
        sleep 1 # its frames, and the game's answer to them
        read -r ax ay aw ah _ < <({ xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ','; echo; } | head -n1)
        [ -n "${ah:-}" ] || { ax=0 ay=0 aw=$screen_w ah=$screen_h; }
        echo "session: $then_wm took over from $wm; the available area is $ax,$ay ${aw}x$ah"
        on_screen() { inside "$fx" "$fy" "$fw" "$fh"; }
        for window in "$main" "$food"; do
            settled=yes
            frame_settles on_screen || settled=
            echo "session: under $then_wm the frame of window $window is $fx,$fy ${fw}x$fh"
            [ -n "$settled" ] || fail "under $then_wm the frame of window $window is not wholly in the available area"
        done
    fi
    if [ -n "$by_keys" ]; then
        # The keys go to the window that has the keyboard: the new one, under a window manager.
        first=$(awk '$1 == "food" && $7 >= 0 { print $7 }' "$work/layouts" | sort -n | head -n1)
        press_tabs $(($(tab_of food "$by_keys") - first))
        xdotool key Return
    else
        activate "$food" Food "${food_picture[@]}"
    fi
    wait_gone Food
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the meal: $(cat "$work/program.log")"
fi

if [ "$mode" = arrows ]; then
    read -r -a play_button < <(rect_of main B_play)
    read -r -a pet < <(rect_of main Image1)
    read -r -a left_tree < <(rect_of main Image3)
    read -r -a right_tree < <(rect_of main Image2)
    band_top=$(pixels "${pet[1]}") band_height=$(pixels "${pet[3]}")
    walk_from=$(pixels $((left_tree[0] + left_tree[2]))) walk_to=$(pixels "${right_tree[0]}")
    # The leftmost column of the pet in the main window, read from its picture.
    pet_x() {
        xwd -id "$main" -silent | /usr/bin/python3 "$here/pet_at.py" "$band_top" "$band_height" "$walk_from" "$walk_to"
    }
    # How far the pet walks in 0.6 s: negative to the left.
    pet_walks() {
        local from to
        from=$(pet_x) && sleep 0.6 && to=$(pet_x)
        [ -n "$from" ] && [ -n "$to" ] || fail "no pet to be seen between the trees"
        echo $((to - from))
    }
    click_rect "$main" "${play_button[@]}"
    sleep 21.5 # the game's 20 seconds, and the walk it ends in
    walked=$(pet_walks)
    echo "session: after the game the pet walks $walked pixels in 0.6 s"
    [ "$walked" -ne 0 ] || fail "the pet does not walk after the game"
    # Away from the nearer tree first, so that no tree turns it on its own.
    if [ $(($(pet_x) * 2)) -lt $((walk_from + walk_to)) ]; then keys=(Right Left); else keys=(Left Right); fi
    for key in "${keys[@]}"; do
        xdotool key "$key"
        sleep 0.3 # the next tick shows the new direction
        walked=$(pet_walks)
        echo "session: after $key the pet walks $walked pixels in 0.6 s"
        if [ "$key" = Right ]; then [ "$walked" -gt 0 ]; else [ "$walked" -lt 0 ]; fi ||
            fail "$key does not turn the pet after a game started with the mouse"
    done
fi

activate "$main" Mimzel "${exit_rect[@]}"

wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with status $program_status: $(cat "$work/program.log")"
echo "session: the program ended with status 0"
