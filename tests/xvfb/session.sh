#!/usr/bin/env bash
# One real-window session: its own X server, a built program in it, and clicks like a player's.
#
#   session.sh exit PROGRAM EXIT_RECT
#       clicks "Выход" and expects the program to end with status 0
#   session.sh food PROGRAM EXIT_RECT FOOD_BUTTON_RECT FOOD_PICTURE_RECT
#       clicks "Кормить", then the first food in the "Food" window, expects that window to go,
#       then clicks "Выход" and expects status 0
#
# A RECT is four numbers in twips, left top width height, in the client area of its window
# (15 twips to a pixel). The X server takes the first free display number itself (-displayfd),
# so sessions run side by side.
set -euo pipefail

WAIT_S=20 # for the server, a window to appear or go, the program to end

fail() {
    echo "session: $*" >&2
    exit 1
}

[ $# -ge 6 ] || fail "usage: session.sh exit|food PROGRAM RECT [RECT RECT]"
mode=$1
program=$2
shift 2
exit_rect=("$1" "$2" "$3" "$4")
shift 4
case "$mode" in
exit) [ $# -eq 0 ] || fail "exit takes one rect" ;;
food)
    [ $# -eq 8 ] || fail "food takes three rects"
    food_button=("$1" "$2" "$3" "$4")
    food_picture=("$5" "$6" "$7" "$8")
    ;;
*) fail "unknown mode $mode" ;;
esac
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
server_pid=
program_pid=
cleanup() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# ---- the X server ----
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
for _ in $(seq $((WAIT_S * 10))); do
    [ -s "$work/display" ] && break
    kill -0 "$server_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY
echo "session: Xvfb on $DISPLAY"

# ---- the program ----
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The id of the visible window named exactly $1, waiting for it to be mapped.
window_named() {
    timeout "$WAIT_S" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

# Clicks the centre of a rect given in twips within the client area of window $1.
click_rect() {
    local window=$1 left=$2 top=$3 width=$4 height=$5 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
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

main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared; program said: $(cat "$work/program.log")"
# Mapped is not yet drawn: give the program a moment to take its first events.
sleep 0.5
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before any click: $(cat "$work/program.log")"

if [ "$mode" = food ]; then
    click_rect "$main" "${food_button[@]}"
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no window 'Food' appeared"
    sleep 0.5
    click_rect "$food" "${food_picture[@]}"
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
