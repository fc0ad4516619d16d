#!/usr/bin/env bash
# One real-window session: its own X server, a built program in it, and clicks like a player's.
#
#   session.sh [--openbox] exit PROGRAM EXIT_RECT [--main-at LEFT TOP | --main-unmoved]
#       clicks "Выход" and expects the program to end with status 0
#   session.sh [--openbox] food PROGRAM EXIT_RECT FOOD_BUTTON_RECT FOOD_PICTURE_RECT
#              [--main-at LEFT TOP | --main-unmoved] [--food-at beside|below|unmoved] [--by-keys TABS]
#       clicks "Кормить", then the first food in the "Food" window, expects that window to go,
#       then clicks "Выход" and expects status 0; --by-keys chooses the food with the keyboard
#       instead, TABS presses of Tab and then Return (FOOD_PICTURE_RECT is then unused)
#
# --openbox runs the session under the openbox window manager (with openbox.xml beside this
# script), which frames every window; without it no window has a frame. Every window must stand
# with its whole frame on the screen. --main-at: the main window's client area opens at LEFT, TOP
# (twips) on the screen; --main-unmoved: it stands where the window system put it. --food-at: the
# food window's frame stands against the main window's right edge (beside) or bottom edge
# (below), or where the window system put it (unmoved); beside and below it must not cover the
# main window, nor may an unmoved one under a window manager.
#
# A RECT is four numbers in twips, left top width height, in the client area of its window
# (15 twips to a pixel). The X server takes the first free display number itself (-displayfd),
# so sessions run side by side.
set -euo pipefail

WAIT_S=20 # for the server, a window to appear or go, the program to end
. "$(dirname "$0")/../support/xvfb.sh"

fail() {
    echo "session: $*" >&2
    exit 1
}

wm=
if [ "${1:-}" = --openbox ]; then
    wm=openbox
    shift
fi
[ $# -ge 6 ] || fail "usage: session.sh [--openbox] exit|food PROGRAM RECT [RECT RECT] [options]"
mode=$1
program=$2
shift 2
exit_rect=("$1" "$2" "$3" "$4")
shift 4
case "$mode" in
exit) ;;
food)
    [ $# -ge 8 ] || fail "food takes three rects"
    food_button=("$1" "$2" "$3" "$4")
    food_picture=("$5" "$6" "$7" "$8")
    shift 8
    ;;
*) fail "unknown mode $mode" ;;
esac
main_at=
main_unmoved=
food_at=
tabs=
while [ $# -gt 0 ]; do
    case "$1" in
    --main-at)
        [ $# -ge 3 ] || fail "--main-at takes LEFT TOP"
        main_at="$2 $3"
        shift 3
        ;;
    --main-unmoved)
        main_unmoved=yes
        shift
        ;;
    --food-at)
        [ $# -ge 2 ] && [ "$mode" = food ] || fail "--food-at belongs to the food mode and takes a place"
        case "$2" in beside | below | unmoved) food_at=$2 ;; *) fail "no food place $2" ;; esac
        shift 2
        ;;
    --by-keys)
        [ $# -ge 2 ] && [ "$mode" = food ] || fail "--by-keys belongs to the food mode and takes a count"
        tabs=$2
        shift 2
        ;;
    *) fail "unknown option $1" ;;
    esac
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
wm_pid=
program_pid=
cleanup() {
    stop_pid "$program_pid" "$wm_pid" "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# ---- the X server ----
start_xvfb "$work"
echo "session: Xvfb on $DISPLAY"
read -r screen_w screen_h < <(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')

# ---- the window manager ----
if [ "$wm" = openbox ]; then
    # Its own settings, and no files of whoever runs the tests.
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
        openbox --sm-disable --config-file "$(dirname "$0")/openbox.xml" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    # It manages windows once it has announced itself on the root window.
    managing=
    for _ in $(seq $((WAIT_S * 10))); do
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/wm.log")"
        check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        if [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -q Openbox; then
            managing=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$managing" ] || fail "openbox does not manage windows: $(cat "$work/wm.log")"
    echo "session: openbox manages the windows"
fi

# ---- the program ----
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The id of the visible window named exactly $1, waiting for it to be mapped.
window_named() {
    timeout "$WAIT_S" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# The client area of window $1 on the screen: X Y WIDTH HEIGHT in pixels.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
                             /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

# The whole window $1 with the frame its window manager drew: X Y WIDTH HEIGHT in pixels.
frame_of() {
    local x y w h l=0 r=0 t=0 b=0 extents
    read -r x y w h < <(client_of "$1")
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Clicks the centre of a rect given in twips within the client area of window $1.
click_rect() {
    local window=$1 left=$2 top=$3 width=$4 height=$5 X Y W H
    read -r X Y W H < <(client_of "$window")
    local x=$((X + (2 * left + width) / 30)) y=$((Y + (2 * top + height) / 30))
    echo "session: click at $x,$y in window $window at $X,$Y"
    xdotool mousemove --sync "$x" "$y"
    xdotool click 1
}

# Waits until no visible window is named exactly $1.
wait_gone() {
    for _ in $(seq $((WAIT_S * 10))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still visible"
}

# Fails unless frame $2..$5 of the window called $1 lies wholly on the screen.
on_screen() {
    local name=$1 x=$2 y=$3 w=$4 h=$5
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
        fail "the $name window's frame $x,$y ${w}x$h is not wholly on the ${screen_w}x$screen_h screen"
}

# Fails if two frames X Y W H X Y W H overlap.
apart() {
    local ax=$1 ay=$2 aw=$3 ah=$4 bx=$5 by=$6 bw=$7 bh=$8
    if [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] && [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]; then
        fail "the food window's frame $ax,$ay ${aw}x$ah covers the main window's $bx,$by ${bw}x$bh"
    fi
}

# A window the program moved, or opened at a place of its own, tells the window manager so.
placed_by_program() {
    xprop -id "$1" -notype WM_NORMAL_HINTS | grep -q 'specified location'
}

main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared; program said: $(cat "$work/program.log")"
# Mapped is not yet drawn: give the program a moment to take its first events.
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before any click: $(cat "$work/program.log")"

read -r mx my mw mh < <(frame_of "$main")
echo "session: the main window's frame is $mx,$my ${mw}x$mh"
on_screen main "$mx" "$my" "$mw" "$mh"
if [ -n "$main_unmoved" ] && placed_by_program "$main"; then
    fail "the main window was placed by the program, not by the window system"
fi
if [ -n "$main_at" ]; then
    read -r left top <<<"$main_at"
    read -r cx cy _ _ < <(client_of "$main")
    [ "$cx" -eq $((left / 15)) ] && [ "$cy" -eq $((top / 15)) ] ||
        fail "the main window's client area is at $cx,$cy, not $((left / 15)),$((top / 15))"
fi

if [ "$mode" = food ]; then
    click_rect "$main" "${food_button[@]}"
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no window 'Food' appeared"
    sleep 0.5
    if [ -n "$food_at" ]; then
        # A window manager frames the new window first; the program then moves it.
        placed=
        for _ in $(seq $((WAIT_S * 10))); do
            read -r fx fy fw fh < <(frame_of "$food")
            case "$food_at" in
            beside) [ "$fx" -eq $((mx + mw)) ] && placed=yes ;;
            below) [ "$fy" -eq $((my + mh)) ] && placed=yes ;;
            unmoved) placed_by_program "$food" || placed=yes ;;
            esac
            [ -n "$placed" ] && break
            sleep 0.1
        done
        echo "session: the food window's frame is $fx,$fy ${fw}x$fh"
        [ -n "$placed" ] || fail "the food window does not stand $food_at as asked"
        on_screen food "$fx" "$fy" "$fw" "$fh"
        if [ "$food_at" != unmoved ] || [ -n "$wm" ]; then
            apart "$fx" "$fy" "$fw" "$fh" "$mx" "$my" "$mw" "$mh"
        fi
    fi
    if [ -n "$tabs" ]; then
        # The keys go to the window that has the keyboard: the new one, under a window manager.
        for _ in $(seq "$tabs"); do
            xdotool key Tab
        done
        xdotool key Return
    else
        click_rect "$food" "${food_picture[@]}"
    fi
    wait_gone Food
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the meal: $(cat "$work/program.log")"
fi

click_rect "$main" "${exit_rect[@]}"

for _ in $(seq $((WAIT_S * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    fail "the program did not end after 'Выход'"
fi
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "session: the program ended with status 0"
