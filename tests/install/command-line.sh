#!/usr/bin/env bash
# What a program does with its command line and without a desktop, before any game starts:
#   --help      usage on stdout, status 0        --version   "<Edition> <version>", status 0
#   anything else: one line naming the argument, status 2
#   no DISPLAY, no WAYLAND_DISPLAY, or a display that cannot be opened: one line, status 1
#
#   command-line.sh PROGRAM EDITION VERSION
set -uo pipefail

[ $# -eq 3 ] || { echo "usage: command-line.sh PROGRAM EDITION VERSION" >&2; exit 2; }
program=$1 edition=$2 version=$3
command=${edition,,}
problems=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

problem() {
    echo "command-line: $edition: $*" >&2
    problems=$((problems + 1))
}

# run NAME EXPECTED-STATUS ARGUMENTS...: runs the program with a time limit, as NAME.
run() {
    local name=$1 expected=$2 status=0
    shift 2
    timeout 10 "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    [ "$status" -eq "$expected" ] ||
        problem "$name: status $status, not $expected; said: $(cat "$work/$name.out" "$work/$name.err")"
}

# one_line NAME STREAM TEXT: the stream holds exactly one line, and it contains TEXT.
one_line() {
    local file="$work/$1.$2"
    [ "$(wc -l <"$file")" -eq 1 ] && grep -qF -- "$3" "$file" ||
        problem "$1: wanted one line with '$3' on std$2, got: $(cat "$file")"
}

# The answers to arguments come before Qt is asked for a screen, so no display is needed.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

run help 0 "${bare[@]}" "$program" --help
grep -q "^Usage: $command \[--help | --version\]" "$work/help.out" || problem "--help: no usage line: $(cat "$work/help.out")"
[ ! -s "$work/help.err" ] || problem "--help wrote to stderr: $(cat "$work/help.err")"

run version 0 "${bare[@]}" "$program" --version
[ "$(cat "$work/version.out")" = "$edition $version" ] || problem "--version said: $(cat "$work/version.out")"

for row in "unknown:--fullscreen:--fullscreen" "qt-option:-platform:-platform" "word:play:play" \
    "after-help:--help extra:extra" "both:--version --help:--help"; do
    IFS=: read -r name arguments named <<<"$row"
    read -r -a words <<<"$arguments"
    run "$name" 2 "${bare[@]}" "$program" "${words[@]}"
    one_line "$name" err "'$named'"
    [ ! -s "$work/$name.out" ] || problem "$name wrote to stdout"
done

run no-display 1 "${bare[@]}" "$program"
one_line no-display err "needs a graphical desktop"

# A display that is named but not there: Qt's abort becomes the same line.
number=$((RANDOM + 20000))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
run display-gone 1 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" "$program"
one_line display-gone err "needs a graphical desktop"

[ "$problems" -eq 0 ] || exit 1
echo "command-line: $edition answers as it should"
