#!/usr/bin/env bash
# The food window shown again after a meal: a window hidden and shown again is the same window,
# and comes back where its frame stood, to the pixel, rather than where the window manager would
# put a new window.
#
#   reshow.sh --wm NAME PROGRAM EDITION LAYOUTS
#
# On Xvfb under window manager NAME: "Кормить" opens the food window, which is placed as the
# edition places it (beside or below the main window, its other coordinate the manager's); once it
# holds still, the first food is chosen and the window goes. "Кормить" is clicked again, twice
# over: each time the food window's frame must stand where it stood the first time, both
# coordinates. Then "Выход" ends the program. A window manager that cannot run here skips the
# session (status 77).
set -euo pipefail

here=$(dirname "$0")
. "$here/common.sh" reshow

[ $# -eq 5 ] && [ "$1" = --wm ] || fail "usage: reshow.sh --wm NAME PROGRAM EDITION LAYOUTS"
wm=$2 program=$3 edition=$4 layouts=$5
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
cleanup() {
    stop_pid "$program_pid"
    stop_wms
    stop_pid "$server_pid"
    rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

"$layouts" --pixels 1 "$edition" >"$work/pixels" 2>"$work/layouts.log" ||
    fail "no layout for $edition: $(cat "$work/layouts.log")"
centre_of() { centre_in "$work/pixels" "$1" "$2" || fail "the $1 window of $edition has no $2"; }
read -r food_x food_y < <(centre_of main B_food)
read -r meal_x meal_y < <(centre_of food Image1)
read -r exit_x exit_y < <(centre_of main Command1)
food_place=$(awk '$1 == "place" && $2 == "food" { print $3 }' "$work/pixels")

unset WAYLAND_DISPLAY XDG_SESSION_TYPE
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
start_xvfb "$work"
start_wm "$wm" "$work" || skip "$wm_problem"
echo "reshow: $wm manages the windows on $DISPLAY; the food window stands $food_place"

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Whether the frame of $window has held still for a second (ten looks a tenth apart), read into
# $frame then.
last= still=0
held_still() {
    local now
    now=$(frame_of "$window")
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0 last=$now; fi
    [ "$still" -ge 10 ] && frame=$now
}
# Waits until window $1 holds still, its frame then in $frame.
settle() {
    window=$1 last= still=0 frame=
    wait_for held_still || fail "window $1 does not hold still: $(frame_of "$1")"
}

main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared: $(cat "$work/program.log")"
settle "$main"
echo "reshow: the main window's frame is $frame"
sleep 0.3 # mapped is not yet drawn: the program takes its first events

first=
for showing in 1 2 3; do
    click_at "$main" "$food_x" "$food_y"
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no window 'Food' appeared at showing $showing"
    settle "$food"
    echo "reshow: at showing $showing the food window's frame is $frame"
    if [ -z "$first" ]; then
        first=$frame
    else
        read -r fx fy _ _ <<<"$first"
        read -r x y _ _ <<<"$frame"
        [ "$x,$y" = "$fx,$fy" ] ||
            fail "shown again, the food window stands at $x,$y, not where it stood the first time, $fx,$fy"
    fi
    click_at "$food" "$meal_x" "$meal_y"
    window_gone Food || fail "window 'Food' is still visible after the meal"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the meal: $(cat "$work/program.log")"
    sleep 0.3
done

click_at "$main" "$exit_x" "$exit_y"
wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with status $program_status: $(cat "$work/program.log")"
echo "reshow: passed"
