# Shared by the scripts here: an X server of their own and a player's clicks. Sourced, not run.
#
#   start_x WORK        starts Xvfb on the first free display and exports DISPLAY
#   start_program LOG PROGRAM...   starts a program on it; its pid in $program_pid
#   window_named NAME   the id of the visible window named exactly NAME, waiting for it
#   click_rect WINDOW LEFT TOP WIDTH HEIGHT   clicks the centre of a rect of the client area, in twips
#   click_control WINDOW LAYOUTS EDITION FORM NAME   clicks a control where its layout table puts it;
#                       LAYOUTS is the program that prints an edition's tables, FORM is main or food
#   wait_end            waits for the program to end; its status in $program_status
#
# A caller sets a trap calling stop_x on exit.

. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

WAIT_S=20 # for the server, a window to appear, the program to end

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

program_pid=
program_status=

stop_x() {
    stop_pid "$program_pid" "$server_pid"
}

start_x() {
    start_xvfb "$1"
    unset WAYLAND_DISPLAY
}

start_program() {
    local log=$1
    shift
    QT_QPA_PLATFORM=xcb "$@" >"$log" 2>&1 &
    program_pid=$!
    program_status=
}

window_named() {
    timeout "$WAIT_S" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

click_rect() {
    local window=$1 left=$2 top=$3 width=$4 height=$5 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync $((X + (2 * left + width) / 30)) $((Y + (2 * top + height) / 30))
    xdotool click 1
}

click_control() {
    local window=$1 layouts=$2 edition=$3 form=$4 name=$5 rect
    rect=$("$layouts" "$edition" 2>/dev/null | awk -v w="$form" -v n="$name" '$1 == w && $2 == n { print $3, $4, $5, $6 }')
    [ -n "$rect" ] || fail "no $name in the $form window of $edition's layout"
    # shellcheck disable=SC2086 # the rect is four numbers
    click_rect "$window" $rect
}

wait_end() {
    for _ in $(seq $((WAIT_S * 10))); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && return 1
    program_status=0
    wait "$program_pid" || program_status=$?
    program_pid=
}

# The main window of the program just started, drawn and taking clicks.
main_window() {
    local log=$1 main
    main=$(window_named Mimzel) || true
    [ -n "$main" ] || fail "no window 'Mimzel' appeared; the program said: $(cat "$log")"
    sleep 0.5 # mapped is not yet drawn
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before any click: $(cat "$log")"
    echo "$main"
}
