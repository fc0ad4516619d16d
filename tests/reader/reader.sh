#!/usr/bin/env bash
# Mimzel10 as a screen reader meets it, on a session bus of its own (run under dbus-run-session):
# an X server, the accessibility bus launched on that session, the program with Qt's
# accessibility on, and walk.py walking and pressing its tree.
#
#   dbus-run-session -- reader.sh PROGRAM AT_SPI_BUS_LAUNCHER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../install/x.sh"
. "$here/bus.sh"

[ $# -eq 2 ] || fail "usage: dbus-run-session -- reader.sh PROGRAM AT_SPI_BUS_LAUNCHER"
program=$1 launcher=$2

work=$(mktemp -d)
trap 'stop_pid "$bus_pid"; stop_x; rm -rf "$work"' EXIT
start_x "$work"
runtime_dir "$work/runtime"

start_a11y_bus "$launcher" "$work/bus.log"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$work/program.log" "$program"
main_window "$work/program.log" >/dev/null
/usr/bin/python3 "$here/walk.py" "$program_pid" || fail "the program said: $(cat "$work/program.log")"
stop_pid "$program_pid"
program_pid=
