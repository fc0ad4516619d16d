#!/usr/bin/env bash
# How a program ends in a real window of its own X server, and what it leaves:
#
#   program-end.sh leaves-nothing LAYOUTS PROGRAM EDITION
#       started where no session bus is set (nor an accessibility bus), with a runtime folder or
#       none, and ended in each way a table lists ("Выход", a failure message, an -icon that is
#       no picture, SIGTERM): the status that ending gives, no process started from the program
#       left running, and no file or folder left in the temporary folder or the runtime folder
#   program-end.sh x-lost PROGRAM
#       the X server killed under the running program: status 1 and one line of output
#
# LAYOUTS is the program that prints an edition's controls and placements from its layout tables.
# XDG_RUNTIME_DIR is a fresh folder, so no bus of the machine's is found there and Qt has nothing
# to say about it, or it is not set, where Qt would make a folder of its own in the temporary
# folder (TMPDIR, a fresh one for each run). Every process the program starts inherits its
# environment, so a process still carrying the mark given to the program alone, after the
# program has ended, is one it left.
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
# Whether no process carries MARK, those that do in $left.
none_left() {
    left=$(marked "$1")
    [ -z "$left" ]
}

# Whether the program's failure dialog shows: a visible window of the game's name, of the dialog
# type (beside the main window, or alone where the failure comes before it).
dialog_shown() {
    local window
    for window in $(xdotool search --onlyvisible --name '^Mimzel$' 2>/dev/null); do
        xprop -id "$window" -notype _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && return 0
    done
    return 1
}

# Whether the failure dialog has gone, Return pressed if not, as a player presses it, to the
# window with the focus: a key pressed as the dialog maps can come before Qt has given it the
# focus, and is lost. Not sent to the dialog's window by name: xdotool then presses the key
# through the server while the dialog has the focus and sends the release to the dialog's
# window, which the press has closed, so the server holds Return down and repeats it into the
# next program's dialog.
dialog_dismissed() {
    dialog_shown || return 0
    xdotool key Return 2>/dev/null || true
    return 1
}

case "$mode" in
leaves-nothing)
    layouts=$2 program=$3 edition=$4
    # A copy of the program with no pictures beside it, for the failure message: the first
    # picture it shows is missing.
    mkdir -p "$work/bare/$edition"
    cp "$program" "$work/bare/$edition/"
    # A file that is no picture, for -icon: it ends the game through the same failure.
    echo "no picture" >"$work/icon.bmp"
    # ROW: how the program ends, whether XDG_RUNTIME_DIR is set, the status it ends with.
    for row in "exit:set:0" "exit:unset:0" "failure:unset:1" "icon:unset:1" "sigterm:unset:143"; do
        IFS=: read -r ending runtime expected <<<"$row"
        name="$ending with XDG_RUNTIME_DIR $runtime"
        temporary="$work/tmp-$ending-$runtime"
        mkdir "$temporary"
        unset=()
        [ "$runtime" = set ] || unset=(-u XDG_RUNTIME_DIR)
        run=("$program")
        [ "$ending" != failure ] || run=("$work/bare/$edition/$edition")
        [ "$ending" != icon ] || run=("$program" -icon "$work/icon.bmp")
        mark=MIMZEL_END_TEST=$$-$RANDOM-$(date +%s%N)
        start_program "$work/log" env "${unset[@]}" TMPDIR="$temporary" "$mark" "${run[@]}"
        case "$ending" in
        exit)
            main=$(main_window "$work/log")
            # Qt's accessibility bridge and platform theme look for the bus while the window
            # comes up; a bus of their own would have been started by now.
            sleep 1
            click_control "$main" "$layouts" "$edition" main Command1 # Выход
            ;;
        failure | icon)
            # Return is its button.
            wait_for dialog_shown || fail "$name: no failure dialog showed; the program said: $(cat "$work/log")"
            said="Mimzel: Qt's option '-icon' names no icon the game can show: Cannot load picture $work/icon.bmp"
            [ "$ending" != icon ] || grep -qF "$said" "$work/log" ||
                fail "$name: the failure's line did not name the icon: $(cat "$work/log")"
            wait_for dialog_dismissed || fail "$name: the failure dialog did not go on Return: $(cat "$work/log")"
            ;;
        sigterm)
            main_window "$work/log" >/dev/null
            kill -TERM "$program_pid"
            ;;
        esac
        wait_end || fail "$name: the program did not end; it said: $(cat "$work/log")"
        [ "$program_status" -eq "$expected" ] ||
            fail "$name: status $program_status, not $expected; it said: $(cat "$work/log")"
        # A process it started may take a moment to go by itself.
        wait_for 0.5 none_left "$mark" || true
        [ -z "$left" ] || fail "$name: processes left after the program ended: $left"
        left=$(find "$temporary" "$XDG_RUNTIME_DIR" -mindepth 1)
        [ -z "$left" ] || fail "$name: files left after the program ended: $left"
        if grep -q "XDG_RUNTIME_DIR" "$work/log"; then fail "$name: Qt spoke of the runtime folder: $(cat "$work/log")"; fi
    done
    echo "$edition ended after \"Выход\", a failure message, an icon's failure and SIGTERM, and left no process or file behind"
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
