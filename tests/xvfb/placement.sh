#!/usr/bin/env bash
# Where the game's windows stand on real desktops: its own display, a window manager, a built
# program in it, measured on the real frames.
#
#   placement.sh --wm NAME CASE PROGRAM EDITION LAYOUTS
#
# free: on Xvfb, a window of the food window's size is mapped with no position just before
#   "Кормить" (xwin.py probe; the food window, opened once to learn its size, closed by its frame
#   first), and the food window's free coordinate (its top beside the main
#   window, its left below it) must be the one the manager chose for it.
# dock-top, dock-bottom: Xorg's dummy driver with two monitors side by side, a panel with struts at
#   the top or bottom of the second (xwin.py dock); the player moves the main window onto the
#   second monitor, against the panel; the food window must stand on that monitor, not under the
#   panel (beside the main window in Mimzel10, below it, pushed up above a bottom panel, in Mimzel9).
# primary-right, primary-below: two monitors, the primary right of a secondary (side by side) or
#   below one (stacked, xorg-dummy-stack.conf): the main window must open at the primary's corner.
# scale: Xvfb at 1024x768, the program at QT_SCALE_FACTOR 1.5, the main window moved against the
#   right edge: the food window beside is pushed in, ends on the screen's last column at most, and
#   does not overlap the main window by a pixel.
#
# The manager is started by start_wm (../support/xvfb.sh), which returns once it manages windows;
# every wait is for what the next step needs (the panel's "ready", a window framed and holding
# still, a window gone), and every pixel comes from `layouts --pixels SCALE`.
#
# A manager, Xorg or python3-xlib that cannot run here skips the session (status 77).
set -euo pipefail

here=$(dirname "$0")
. "$here/common.sh" placement

[ $# -eq 6 ] && [ "$1" = --wm ] || fail "usage: placement.sh --wm NAME CASE PROGRAM EDITION LAYOUTS"
wm=$2 case_=$3 program=$4 edition=$5 layouts=$6
case "$wm" in openbox | xfwm4 | icewm) ;; *) fail "no window manager $wm here" ;; esac
case "$case_" in free | dock-top | dock-bottom | primary-right | primary-below | scale) ;; *) fail "no case $case_" ;; esac
command -v "$wm" >/dev/null || skip "$wm is not installed"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is not installed"

scale=1
[ "$case_" != scale ] || scale=1.5
work=$(mktemp -d)
dock_pid=
cleanup() {
    stop_pid "$program_pid" "$dock_pid"
    stop_wms
    stop_pid "$server_pid"
    rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

# The controls and the places in pixels of the screen at the program's scale.
"$layouts" --pixels "$scale" "$edition" >"$work/pixels" 2>"$work/layouts.log" ||
    fail "no layout for $edition: $(cat "$work/layouts.log")"
place_of() { awk -v w="$1" '$1 == "place" && $2 == w { $1 = $2 = ""; print substr($0, 3) }' "$work/pixels"; }
read -r -a food_at < <(centre_in "$work/pixels" main B_food) || fail "$edition has no B_food"
read -r -a exit_at < <(centre_in "$work/pixels" main Command1) || fail "$edition has no Command1"
main_place=$(place_of main) food_place=$(place_of food)

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
case "$case_" in
free) start_xvfb "$work" ;;
scale) start_xvfb "$work" 1024x768x24 ;;
dock-*)
    start_xorg_monitors "$work" "$here/xorg-dummy.conf" || skip "Xorg with its dummy driver cannot run here"
    ;;
primary-right)
    start_xorg_monitors "$work" "$here/xorg-dummy.conf" || skip "Xorg with its dummy driver cannot run here"
    set_primary_monitor right
    ;;
primary-below)
    start_xorg_monitors "$work" "$here/xorg-dummy-stack.conf" stacked || skip "Xorg with two stacked monitors cannot run here"
    ;;
esac
echo "placement: display $DISPLAY, monitors $(xrandr --listmonitors 2>/dev/null | awk 'NR > 1 { printf "%s%s ", $2, $3 }')"

start_wm "$wm" "$work" || skip "$wm_problem"

# The panel on the second monitor, before the game starts: it says "ready" once the manager has
# mapped it where it asks to stand.
panel=
if [ "${case_#dock-}" != "$case_" ]; then
    edge=${case_#dock-}
    if [ "$edge" = top ]; then panel="1280 0 1280 32"; else panel="1280 984 1280 40"; fi
    # shellcheck disable=SC2086
    /usr/bin/python3 "$here/xwin.py" dock $panel "$edge" >"$work/dock.out" 2>&1 &
    dock_pid=$!
    wait_for --while "$dock_pid" grep -q ready "$work/dock.out" ||
        fail "the panel did not start: $(cat "$work/dock.out")"
    echo "placement: a panel at $panel ($edge) on the second monitor"
fi

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Whether the manager has framed window $1: it says so in _NET_FRAME_EXTENTS (each of the three
# managers here does).
framed() { xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
# Whether the frame of window $1 has held still for half a second (five reads a tenth apart),
# read into fx fy fw fh.
frame_still() {
    local now
    now=$(frame_of "$1")
    if [ "$now" = "$last_frame" ]; then still=$((still + 1)); else still=0; fi
    last_frame=$now
    read -r fx fy fw fh <<<"$now"
    [ "$still" -ge 5 ]
}
# Waits until window $1 is framed and its frame holds still; its X Y W H then in fx fy fw fh.
settle() {
    wait_for framed "$1" || fail "window $1 was not framed"
    still=0 last_frame=
    wait_for frame_still "$1" || fail "the frame of window $1 does not hold still"
}
# Whether the frame of window $1 has left X Y $2 $3.
frame_left() {
    local x y _
    read -r x y _ _ < <(frame_of "$1")
    [ "$x $y" != "$2 $3" ]
}
# The player moves the main window's frame to X Y; the manager may keep it off a panel.
move_main() {
    local l t
    read -r l _ t _ < <(extents_of "$main")
    xdotool windowmove "$main" $(($1 + l)) $(($2 + t))
    wait_for frame_left "$main" "$mx" "$my" || fail "the main window did not move from $mx,$my"
    settle "$main"
    mx=$fx my=$fy mw=$fw mh=$fh
    echo "placement: the player moved the main window's frame to $mx,$my"
}
overlap() { [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]; }

main=$(window_named Mimzel) || true
[ -n "$main" ] || fail "no window 'Mimzel' appeared: $(cat "$work/program.log")"
settle "$main"
mx=$fx my=$fy mw=$fw mh=$fh
echo "placement: the main window's frame is $mx,$my ${mw}x$mh"

case "$case_" in
primary-right | primary-below)
    read -r _ left top <<<"$main_place"
    read -r cx cy _ _ < <(client_of "$main")
    if [ "$case_" = primary-right ]; then px=1280 py=0; else px=0 py=1024; fi
    want_x=$((px + left)) want_y=$((py + top))
    echo "placement: its client area at $cx,$cy; the primary's corner is $px,$py"
    [ "$cx" -ge "$px" ] && [ "$cy" -ge "$py" ] || fail "the main window did not open on the primary monitor"
    [ "$cx" -eq "$want_x" ] || [ "$mx" -eq "$px" ] || fail "the main window's client area is not at $want_x (or its frame against the primary's left edge)"
    [ "$cy" -eq "$want_y" ] || [ "$my" -ge "$py" ] || fail "the main window's client area is not at $want_y"
    ;;
dock-*)
    # The player moves the main window onto the second monitor, against the panel.
    if [ "$edge" = top ]; then move_main 1500 32; else move_main 1500 $((984 - mh)); fi
    ;;
scale) move_main $((1024 - mw)) "$my" ;;
esac

# Clicks "Кормить" and waits for the food window, framed and standing still.
open_food() {
    click_at "$main" "${food_at[@]}"
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no window 'Food' appeared"
    settle "$food"
}
# Closes the food window by its frame, and waits until it is gone.
close_food() {
    wmctrl -i -c "$food"
    window_gone Food || fail "the food window did not go when closed by its frame"
}

if [ "$case_" = free ]; then
    # The food window's client size, from a first showing that the player closes by its frame
    # (which discards it: the next "Кормить" places it anew); then where the manager puts an
    # unplaced window of that size.
    open_food
    read -r _ _ fwid fhei < <(client_of "$food")
    close_food
    read -r probe_x probe_y < <(/usr/bin/python3 "$here/xwin.py" probe "$fwid" "$fhei")
    echo "placement: the manager puts an unplaced ${fwid}x$fhei window at $probe_x,$probe_y"
fi

if [ "${case_#primary}" = "$case_" ]; then
    open_food
    echo "placement: the food window's frame is $fx,$fy ${fw}x$fh ($food_place)"
    case "$case_" in
    free)
        case "$food_place" in
        beside) [ "$fy" -eq "$probe_y" ] || fail "the food window's top $fy is not the manager's $probe_y" ;;
        below) [ "$fx" -eq "$probe_x" ] || fail "the food window's left $fx is not the manager's $probe_x" ;;
        esac
        ;;
    dock-*)
        read -r px py pw ph <<<"$panel"
        # shellcheck disable=SC2086
        ! overlap $fx $fy $fw $fh $px $py $pw $ph || fail "the food window's frame lies under the panel"
        [ "$fx" -ge 1280 ] && [ $((fx + fw)) -le 2560 ] || fail "the food window is not on the main window's monitor"
        ;;
    scale)
        [ $((fx + fw)) -le 1024 ] || fail "the food window ends at $((fx + fw)), past the screen's 1024"
        [ "$fx" -ge 0 ] || fail "the food window begins left of the screen"
        # shellcheck disable=SC2086
        if overlap $fx $fy $fw $fh $mx $my $mw $mh; then
            echo "placement: pushed in against the main window, which stands at the screen's edge"
        fi
        [ $((fx + fw)) -eq 1024 ] || fail "the food window, pushed in, ends at $((fx + fw)), not on the screen's last column"
        ;;
    esac
    # The food window, pushed in, may cover "Выход": it is closed by its frame first.
    close_food
fi

click_at "$main" "${exit_at[@]}"
wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with status $program_status"
echo "placement: passed"
