#!/usr/bin/env bash
# One real-window session: its own display, a window manager or none, a built program in it, and
# a player's clicks and keys, measured on the real frames.
#
#   session.sh [--wm NAME] [--scale FACTOR] [--by-keys CONTROL] [--food-goes frame|meal]
#              exit|food|arrows|focus PROGRAM EDITION LAYOUTS
#
# The options may stand anywhere on the line.
#
# exit: "Выход" must end the program with status 0. food: "Кормить" opens the food window, the
# first food chosen makes it go, then "Выход"; --by-keys chooses CONTROL of the food window with
# Tab and Return instead of a click. arrows: "Играть" clicked with the mouse, and after the game
# the left and right arrows must turn the walking pet, as seen in pictures of the window (xwd and
# pet_at.py), then "Выход". focus (under a window manager, with wmctrl): "Кормить" opens the food
# window, "Играть" is clicked in the main window and the game played out, so no control holds the
# focus; the food window then goes, closed by its frame (--food-goes frame) or by the meal chosen
# in it (meal), the main window is activated again and Space pressed: no control may take it (the
# food window stays shut, the pet walks on, or stands at its meal), and the arrows then turn the
# pet as in arrows.
#
# LAYOUTS is the tool that prints the edition's controls and the places of its windows from its
# layout tables, here in pixels (--pixels); nothing of a layout is written here. Every window must stand with its whole frame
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
# Xvfb, or mutter, GNOME's compositor, headless with XWayland, each started by start_wm
# (../support/xvfb.sh), which returns once it manages windows. Without it Xvfb runs bare and no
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

here=$(dirname "$0")
. "$here/common.sh" session

arguments=("$@")
wm=
scale=1
by_keys=
main_at=
then_wm=
food_goes=
positional=()
# Options anywhere on the line, the four positional arguments in their order.
while [ $# -gt 0 ]; do
    case "$1" in
    --wm | --scale | --by-keys | --main-at | --then-wm | --food-goes)
        [ $# -ge 2 ] || fail "$1 takes a value"
        case "$1" in
        --wm) wm=$2 ;;
        --then-wm) then_wm=$2 ;;
        --scale) scale=$2 ;;
        --by-keys) by_keys=$2 ;;
        --main-at) main_at=$2 ;;
        --food-goes) food_goes=$2 ;;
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
    fail "usage: session.sh [--wm NAME] [--scale FACTOR] exit|food|arrows|focus PROGRAM EDITION LAYOUTS [--by-keys CONTROL] [--food-goes frame|meal]"
mode=${positional[0]} program=${positional[1]} edition=${positional[2]} layouts=${positional[3]}
case "$mode" in exit | food | arrows | focus) ;; *) fail "unknown mode $mode" ;; esac
case "$mode:$food_goes" in focus:frame | focus:meal | exit: | food: | arrows:) ;; *) fail "--food-goes frame|meal belongs to the focus mode, and it takes one" ;; esac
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
if [ "$mode" = focus ]; then
    [ -n "$wm" ] || fail "the focus mode needs a window manager to activate the windows"
    command -v wmctrl >/dev/null || skip "wmctrl is not installed"
fi
[ -z "$wm" ] || [[ " $window_managers " == *" $wm "* ]] || fail "no window manager $wm in this session"
if [ -n "$wm" ] && ! command -v "$wm" >/dev/null; then
    skip "$wm is not installed"
fi
# The accessibility bus's launcher, through which the controls are pressed under weston.
launcher=/usr/libexec/at-spi-bus-launcher
if [ "$wm" = weston ]; then
    [ "$mode" != arrows ] && [ "$mode" != focus ] && [ -z "$by_keys" ] ||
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
bus_pid=
cleanup() {
    stop_pid "$program_pid" "$bus_pid"
    # Each window manager runs in a process group of its own, with the session bus and helpers it
    # started (and XWayland, under mutter): all of them go with it.
    stop_wms
    stop_pid "$server_pid"
    rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

# ---- the layout ----
# In pixels of the screen at the program's scale, and in Qt's own pixels (scale 1), which the
# accessibility bus gives at every scale.
for listing in "pixels --pixels $scale" "qt-pixels --pixels 1"; do
    read -r file options <<<"$listing"
    # shellcheck disable=SC2086 # the option and its scale
    "$layouts" $options "$edition" >"$work/$file" 2>"$work/layouts.log" ||
        fail "no layout for $edition: $(cat "$work/layouts.log")"
done
# The rect of control $2 of window $1: LEFT TOP WIDTH HEIGHT in pixels, in its client area.
rect_of() { rect_in "$work/pixels" "$1" "$2" || fail "the $1 window of $edition has no $2"; }
# The pixel of its client area a click on control $2 of window $1 goes to, in listing $3 (the
# screen's pixels unless it says otherwise).
centre_of() { centre_in "${3:-$work/pixels}" "$1" "$2" || fail "the $1 window of $edition has no $2"; }
# The tab index of control $2 of window $1.
tab_of() { awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $7 }' "$work/pixels"; }
place_of() { awk -v w="$1" '$1 == "place" && $2 == w { $1 = $2 = ""; print substr($0, 3) }' "$work/pixels"; }
centre_of main Command1 >/dev/null
main_place=$(place_of main)
if [ "$mode" = food ]; then
    centre_of main B_food >/dev/null
    centre_of food Image1 >/dev/null
    food_place=$(place_of food)
    [ -n "$food_place" ] || fail "$edition has no food window"
fi

# ---- the display, and the window manager ----
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
# Its own settings, and no files of whoever runs the tests.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME"
if [ "$wm" = mutter ] || [ "$wm" = weston ]; then
    # A compositor with an XWayland of its own, in a runtime folder of this session's own. Under
    # mutter the session is a Wayland one, as a GNOME desktop sets it, with an X server answering
    # beside it: the programs choose for themselves.
    start_wm "$wm" "$work" || skip "$wm_problem"
    if [ "$wm" = mutter ]; then
        echo "session: mutter on Wayland $WAYLAND_DISPLAY, XWayland on $DISPLAY"
    else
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
    [ -z "$wm" ] || start_wm "$wm" "$work" || skip "$wm_problem"
fi
[ -z "$wm" ] || echo "session: $wm manages the windows"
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

# Clicks control $4 of window $3 (main or food) in window $1, named $2; under weston presses it
# through the accessibility bus instead.
activate() {
    local window=$1 name=$2 form=$3 control=$4 x y
    if [ "$wm" = weston ]; then
        read -r x y <<<"$(centre_of "$form" "$control" "$work/qt-pixels")"
        /usr/bin/python3 "$here/press_at.py" "$program_pid" "$name" "$x" "$y" || fail "no press at $x,$y in $name"
    else
        read -r x y <<<"$(centre_of "$form" "$control")"
        click_at "$window" "$x" "$y"
    fi
}

# A window the program moved, or opened at a place of its own, tells the window manager so.
placed_by_program() {
    xprop -id "$1" -notype WM_NORMAL_HINTS | grep -q 'specified location'
}

# Whether "$@" holds, a command that reads the frame of window $window, read into fx fy fw fh.
frame_holds() {
    read -r fx fy fw fh < <(frame_of "$window")
    "$@"
}
# Waits until it does; false if it never does.
frame_settles() { wait_for frame_holds "$@"; }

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
        want_x=$(clamp $((left - l)) "$fw" "$ax" "$aw")
        want_y=$(clamp $((top - t)) "$fh" "$ay" "$ah")
        # weston's window manager takes a window that asks for the screen's corner for one that
        # asks for no place, so the game asks one of its pixels aside.
        if [ "$wm" = weston ] && [ "$want_x" = 0 ] && [ "$want_y" = 0 ]; then
            want_x=$(awk -v s="$scale" 'BEGIN { printf "%d\n", s }')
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
    activate "$main" Mimzel main B_food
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
        start_wm --replace "$then_wm" "$work" || fail "$then_wm did not take over from $wm: $wm_problem"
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
        first=$(awk '$1 == "food" && $7 >= 0 { print $7 }' "$work/pixels" | sort -n | head -n1)
        press_tabs $(($(tab_of food "$by_keys") - first))
        xdotool key Return
    else
        activate "$food" Food food Image1
    fi
    window_gone Food || fail "window 'Food' is still visible"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the meal: $(cat "$work/program.log")"
fi

# Whether window $1 is the active one, as the window manager says.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

if [ "$mode" = arrows ] || [ "$mode" = focus ]; then
    play_at=$(centre_of main B_play)
    pet=$(rect_of main Image1)
    left_tree=$(rect_of main Image3)
    right_tree=$(rect_of main Image2)
    read -r -a pet <<<"$pet"
    read -r -a left_tree <<<"$left_tree"
    read -r -a right_tree <<<"$right_tree"
    band_top=${pet[1]} band_height=${pet[3]}
    walk_from=$((left_tree[0] + left_tree[2])) walk_to=${right_tree[0]}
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
    pet_walking() { [ "$(pet_walks)" -ne 0 ]; }
    if [ "$mode" = focus ]; then
        # "Кормить" first: the food window opens, and the button the mouse pressed holds the main
        # window's focus, until "Играть", pressed next, is disabled by the game it starts.
        activate "$main" Mimzel main B_food
        food=$(window_named Food) || true
        [ -n "$food" ] || fail "no window 'Food' appeared"
        wmctrl -i -a "$main"
        wait_for is_active "$main" || fail "the main window did not become the active one"
    fi
    # shellcheck disable=SC2086 # the centre is two numbers
    click_at "$main" $play_at
    sleep 21.5 # the game's 20 seconds, and the walk it ends in
    walked=$(pet_walks)
    echo "session: after the game the pet walks $walked pixels in 0.6 s"
    [ "$walked" -ne 0 ] || fail "the pet does not walk after the game"
    if [ "$mode" = focus ]; then
        # No control holds the focus now. The food window goes (by its frame, or by the meal
        # chosen in it) and the main window is activated again: still no control may hold the
        # focus, so Space presses nothing unseen.
        if [ "$food_goes" = frame ]; then
            wmctrl -i -c "$food"
        else
            activate "$food" Food food Image1
        fi
        window_gone Food || fail "the food window did not go"
        wmctrl -i -a "$main"
        wait_for is_active "$main" || fail "the main window did not become the active one again"
        echo "session: the food window gone ($food_goes), the main window active again; Space"
        xdotool key space
        sleep 1 # the moment Space would take to press a control
        no_window_named Food || fail "Space pressed 'Кормить': the food window opened again"
        walked=$(pet_walks)
        echo "session: after Space the pet walks $walked pixels in 0.6 s"
        if [ "$food_goes" = frame ]; then
            # Pressed, "Умереть" or "Спать" would stop it.
            [ "$walked" -ne 0 ] || fail "after Space the pet stands: Space pressed a control"
        else
            # At its meal the pet stands; pressed, the pet's picture would send it walking.
            [ "$walked" -eq 0 ] || fail "after Space the pet walks away from its meal: Space pressed the pet"
            wait_for 15 pet_walking || fail "the pet does not walk on after its meal"
        fi
    fi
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

activate "$main" Mimzel main Command1

wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with status $program_status: $(cat "$work/program.log")"
echo "session: the program ended with status 0"
