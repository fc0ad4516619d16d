# Shared by the scripts here: an X server of their own and a player's clicks. Sourced, not run.
#
#   start_x WORK        starts Xvfb on the first free display and exports DISPLAY
#   start_program LOG PROGRAM...   starts a program on it; its pid in $program_pid
#   click_control WINDOW LAYOUTS EDITION FORM NAME   clicks a control where its layout table puts it,
#                       at Qt's scale $scale (1 unless the caller sets it); LAYOUTS is the program
#                       that prints an edition's tables, FORM is main or food
#   main_window LOG     the main window of the program just started, drawn and taking clicks
#
# and what ../support/xvfb.sh has (wait_for, window_named, click_at, wait_end among them). A
# caller sets a trap calling stop_x on exit.

. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

WAIT_S=20 # for the server, a window to appear, the program to end

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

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

click_control() {
    local window=$1 layouts=$2 edition=$3 form=$4 name=$5 centre
    centre=$(centre_in <("$layouts" --pixels "${scale:-1}" "$edition" 2>/dev/null) "$form" "$name") ||
        fail "no $name in the $form window of $edition's layout"
    # shellcheck disable=SC2086 # the centre is two numbers
    click_at "$window" $centre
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
