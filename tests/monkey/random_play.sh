#!/usr/bin/env bash
# A built program played at random in a real window for a while: its own X server, random
# clicks on its controls and anywhere in its windows, random keys; then "Выход" until it ends.
# It must not end before, must end with status 0, and its log must hold no sanitizer report.
#
#   random_play.sh LAYOUTS PROGRAM EDITION SECONDS SEED
#
# LAYOUTS is the program that lists an edition's clickable controls from its layout tables, here
# in the screen's pixels (the program runs at scale 1).
# The same SEED plays the same sequence of events (the program's own timing still varies).
set -euo pipefail

[ $# -eq 5 ] || { echo "usage: random_play.sh LAYOUTS PROGRAM EDITION SECONDS SEED" >&2; exit 2; }
layouts=$1 program=$2 edition=$3 seconds=$4 seed=$5
WAIT_S=30

work=$(mktemp -d)
. "$(dirname "$0")/../support/xvfb.sh"
cleanup() {
    stop_pid "$program_pid" "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "random play of $edition, seed $seed: $*" >&2
    [ -s "$work/program.log" ] && { echo "--- the program said:" >&2; cat "$work/program.log" >&2; }
    exit 1
}

# ---- the controls, from the layout ----
"$layouts" --pixels 1 "$edition" >"$work/controls" 2>/dev/null || fail "no controls listed"
mapfile -t main_controls < <(awk '$1 == "main"' "$work/controls")
mapfile -t food_controls < <(awk '$1 == "food"' "$work/controls")
exit_rect=$(rect_in "$work/controls" main Command1) || fail "no \"Выход\" in the layout"
exit_at=$(centre_in "$work/controls" main Command1)

# ---- the X server, on a display of its own choosing ----
start_xvfb "$work"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared"
sleep 0.5

alive() { kill -0 "$program_pid" 2>/dev/null; }

# Sets X, Y, WIDTH and HEIGHT (pixels) of window $1's client area; false if it has gone.
geometry() {
    local shell
    shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    eval "$shell"
    [ -n "${X:-}" ] && [ -n "${WIDTH:-}" ]
}

# Clicks at pixel (x, y) of the client area of window $1; a place left of or above the screen is
# clicked at its edge.
click_pixel() {
    local X= Y= WIDTH= HEIGHT= SCREEN= WINDOW= x y
    geometry "$1" || return 0 # it has just gone: the program is ending
    x=$((X + $2)) y=$((Y + $3))
    xdotool mousemove "$((x < 0 ? 0 : x))" "$((y < 0 ? 0 : y))" click 1 2>/dev/null || true
}

# A random point of a control's rect, "name left top width height".
click_control() {
    local window=$1 name left top width height
    read -r _ name left top width height _ <<<"$2"
    click_pixel "$window" $((left + RANDOM % (width > 0 ? width : 1))) $((top + RANDOM % (height > 0 ? height : 1)))
}

in_exit() { # pixel x y inside "Выход"?
    local l t w h
    read -r l t w h <<<"$exit_rect"
    [ "$1" -ge "$l" ] && [ "$1" -lt $((l + w)) ] && [ "$2" -ge "$t" ] && [ "$2" -lt $((t + h)) ]
}

RANDOM=$seed
keys=(Left Right Left Right Up Down Tab a F1 Escape)
events=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
    alive || fail "the program ended during play, after $events events"
    roll=$((RANDOM % 100))
    if [ "$roll" -lt 40 ]; then
        # A control of the main window other than "Выход", at a random point of it.
        pick=${main_controls[RANDOM % ${#main_controls[@]}]}
        [[ "$pick" == *" Command1 "* ]] || click_control "$main" "$pick"
    elif [ "$roll" -lt 55 ]; then
        # Anywhere in the main window but on "Выход".
        if geometry "$main"; then
            x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
            in_exit "$x" "$y" || click_pixel "$main" "$x" "$y"
        fi
    elif [ "$roll" -lt 70 ] && [ ${#food_controls[@]} -gt 0 ]; then
        food=$(xdotool search --onlyvisible --name '^Food$' 2>/dev/null | head -n1) || true
        [ -n "$food" ] && click_control "$food" "${food_controls[RANDOM % ${#food_controls[@]}]}"
    elif [ "$roll" -lt 90 ]; then
        xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
    else
        sleep "0.$((RANDOM % 10))" # a pause, to let the game play on
    fi
    events=$((events + 1))
done
alive || fail "the program ended during play, after $events events"
echo "random play of $edition: $events events in $seconds s"

# ---- "Выход" until it ends: in a game it is disabled until the game ends ----
# A click on it every half second; whether the program has ended.
exit_clicked() {
    # shellcheck disable=SC2086 # the centre is two numbers
    click_pixel "$main" $exit_at
    sleep 0.4
    ! alive
}
wait_for 90 exit_clicked || fail "\"Выход\" did not end the program within 90 s"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -qE 'Sanitizer|runtime error' "$work/program.log"; then
    fail "a sanitizer report"
fi
echo "random play of $edition: \"Выход\" ended it with status 0"
