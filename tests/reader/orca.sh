#!/usr/bin/env bash
# Mimzel10 as a blind player hears it: Debian's screen reader, Orca, on the accessibility bus of a
# session of its own (run under dbus-run-session), under Xvfb and openbox, switched on as a
# desktop switches it on (the screen-reader-enabled setting), the program started as a player
# starts it. The player's keys are pressed, and the words Orca says are checked in order: the main
# window, the buttons as Tab reaches them, the food window and its foods, the lives and the pet.
#
# Orca writes every utterance to its debug file ("SPEECH OUTPUT: '...'") whether a synthesiser
# speaks it or not. Here none does: SPEECHD_CMD names a program that starts no speech-dispatcher,
# so Orca finds no speech server and none outlives the test. Orca speaks its own words in English
# (LC_ALL=C.UTF-8); the game's words are its own.
#
#   dbus-run-session -- orca.sh PROGRAM AT_SPI_BUS_LAUNCHER
#
# ORCA_KEEP=FILE keeps what Orca said in FILE, to read. Orca runs once per user: where another
# Orca of this user runs already (another session's, another run of this test), it refuses to
# start, and the test is skipped (status 77) saying so.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../install/x.sh"
. "$here/bus.sh"

[ $# -eq 2 ] || fail "usage: dbus-run-session -- orca.sh PROGRAM AT_SPI_BUS_LAUNCHER"
program=$1 launcher=$2

work=$(mktemp -d)
orca_pid=
spoken="$work/orca.out"
cleanup() {
    if [ -n "${ORCA_KEEP:-}" ]; then grep -a "SPEECH OUTPUT" "$spoken" >"$ORCA_KEEP" 2>/dev/null || true; fi
    stop_pid "$program_pid" "$orca_pid"
    program_pid=
    stop_wms
    stop_pid "$bus_pid"
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT
# Orca's and the desktop settings' files go to a home of the test's own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
start_x "$work"
runtime_dir "$work/runtime"

start_wm openbox "$work" || fail "$wm_problem"

start_a11y_bus "$launcher" "$work/bus.log"
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true ||
    fail "the screen reader could not be switched on in the desktop's settings"

# Orca writes a debug file a block at a time, so its last words would wait unwritten for more to
# follow; on a terminal it writes each line as it goes, so it runs on one of script's, writing to
# it, and script keeps every line as it comes.
LC_ALL=C.UTF-8 SPEECHD_CMD=/bin/false script --quiet --flush --return --command \
    "orca --user-prefs '$work/orca' --disable braille --debug-file /dev/tty" "$spoken" >"$work/orca.log" 2>&1 &
orca_pid=$!

# heard_next WORDS: whether Orca has said an utterance that begins with WORDS after the last one
# found so far, which it then is.
heard=0
heard_next() {
    local at
    at=$(grep -an "SPEECH OUTPUT: '" "$spoken" 2>/dev/null | awk -F: -v from="$heard" -v w="SPEECH OUTPUT: '$1" \
        '$1 > from && index($0, w) { print $1; exit }') || true
    [ -n "$at" ] && heard=$at
}
# said WORDS: waits until Orca has said an utterance that begins with WORDS, after the last one
# found so far.
said() {
    local words=$1
    if wait_for --while "$orca_pid" heard_next "$words"; then
        echo "orca: said '$words'"
        return 0
    fi
    if gone "$orca_pid"; then
        if grep -aq "Another screen reader process is already running" "$spoken"; then
            echo "orca: skipped: another Orca of this user runs already, and Orca runs once per user"
            exit 77
        fi
        fail "Orca ended: $(tail -n5 "$spoken")"
    fi
    fail "Orca never said '$words'; it said, last: $(grep -a "SPEECH OUTPUT" "$spoken" | tail -n8 | sed 's/.*SPEECH OUTPUT: //')"
}
said "Screen reader on"

start_program "$work/program.log" "$program"
main_window "$work/program.log" >/dev/null
# The main window, and the button that holds the focus at the start.
said "Mimzel frame"
said "Умереть push button"
# tab WORDS...: presses Tab for each, and Orca says each in turn.
tab() {
    local words
    for words in "$@"; do
        xdotool key Tab
        said "$words push button"
    done
}
tab Спать Ходить Играть Робот Кормить
# "Кормить" by the keyboard: the food window, its first food, and the others as Tab reaches them.
xdotool key space
said "Food frame"
said "Кастрюля push button"
tab Десерт Бутылка Кастрюля
# The pot is chosen; the food window closes and the focus is back in the main window.
xdotool key Return
said "Mimzel frame"
# On to the last buttons, then the pictures that answer a click: the lives and the pet.
tab Выход Лечить "Первая жизнь" "Вторая жизнь" "Третья жизнь" Питомец
kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
echo "orca: the windows, the buttons, the foods, the lives and the pet are said with their roles"
