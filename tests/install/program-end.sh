#!/usr/bin/env bash
# How a program ends in a real window of its own X server, and what it leaves:
#
#   program-end.sh leaves-nothing LAYOUTS PROGRAM EDITION
#       started where no session bus is set (nor an accessibility bus), "Выход" clicked: status 0,
#       and no process started from the program is left running
#   program-end.sh x-lost PROGRAM
#       the X server killed under the running program: status 1 and one line of output
#
# LAYOUTS is the program that prints an edition's controls and placements from its layout tables.
# XDG_RUNTIME_DIR is a fresh folder, so no bus of the machine's is found there and Qt has nothing
# to say about it. Every process the program starts inherits its environment, so a process still
# carrying the mark given to the program alone, after the program has ended, is one it left.
set -euo pipefail

. "$(dirname "$0")/x.sh"

work=$(mktemp -d)
cleanup() {
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT

mode=${1:-}
case "$mode" in
leaves-nothing) [ $# -eq 4 ] || fail "usage: program-end.sh leaves-nothing LAYOUTS PROGRAM EDITION" ;;
x-lost) [ $# -eq 2 ] || fail "usage: program-end.sh x-lost PROGRAM" ;;
*) fail "usage: program-end.sh leaves-nothing|x-lost ..." ;;
esac

runtime_dir "$work/runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
start_x "$work"

# The processes, other than the program itself, whose environment holds MARK.
marked() {
    local mark=$1 proc
    for proc in /proc/[0-9]*; do
        [ "${proc#/proc/}" != "${program_pid:-}" ] || continue
        if grep -qsF -- "$mark" "$proc/environ"; then
            echo "${proc#/proc/} $(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null)"
        fi
    done
}

case "$mode" in
leaves-nothing)
    layouts=$2 program=$3 edition=$4
    mark=MIMZEL_END_TEST=$$-$RANDOM-$(date +%s%N)
    start_program "$work/log" env "$mark" "$program"
    main=$(main_window "$work/log")
    # Qt's accessibility bridge and platform theme look for the bus while the window comes up;
    # a bus of their own would have been started by now.
    sleep 1
    click_control "$main" "$layouts" "$edition" main Command1 # Выход
    wait_end || fail "\"Выход\" did not end the program; it said: $(cat "$work/log")"
    [ "$program_status" -eq 0 ] || fail "status $program_status after \"Выход\"; it said: $(cat "$work/log")"
    sleep 0.5 # a process it started may take a moment to go by itself
    left=$(marked "$mark")
    [ -z "$left" ] || fail "processes left after the program ended: $left"
    echo "$edition ended with status 0 and left no process behind"
    ;;
x-lost)
    program=$2
    start_program "$work/log" "$program"
    main_window "$work/log" >/dev/null
    stop_pid "$server_pid"
    server_pid=
    wait_end || fail "the program did not end when its X server went; it said: $(cat "$work/log")"
    [ "$program_status" -eq 1 ] || fail "status $program_status, not 1, when the X server went; it said: $(cat "$work/log")"
    lines=$(wc -l <"$work/log")
    [ "$lines" -eq 1 ] || fail "$lines lines of output, not one, when the X server went: $(cat "$work/log")"
    echo "the X server gone: status 1, and one line: $(cat "$work/log")"
    ;;
esac
