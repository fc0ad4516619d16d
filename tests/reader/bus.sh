# The accessibility bus of a test session, for the scripts here. Sourced, not run, after
# ../install/x.sh, under dbus-run-session.
#
#   start_a11y_bus LAUNCHER LOG   starts at-spi2-core's bus launcher on the session bus, which
#                                 starts the accessibility bus and its registry at once; its pid in
#                                 $bus_pid; returns once the bus answers, or fails saying why

bus_pid=

a11y_bus_answers() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

start_a11y_bus() {
    local launcher=$1 log=$2
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"
    "$launcher" --launch-immediately >"$log" 2>&1 &
    bus_pid=$!
    # Asked before the launcher has its name, the session bus would start a launcher of its own, in
    # the environment the session bus began with: its socket in the tester's ~/.cache/at-spi/, one
    # for every test running beside this one, each taking it from the others. So the name is
    # awaited without being asked for, and the bus's address only then (a11y_bus_answers).
    wait_for a11y_bus_answers || fail "the accessibility bus did not start: $(cat "$log")"
}
