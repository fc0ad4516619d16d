#!/usr/bin/env bash
# What a program does with its command line and without a desktop, before any game starts:
#   --help      usage on stdout, status 0        --version   "<Edition> <version>", status 0
#   either, when stdout cannot be written (a full disk, stdout closed): status 1
#   Qt's own options: left to Qt (so --help after them still helps)
#   anything else: one line naming the argument, escaped and cut to a readable length, status 2
#   no DISPLAY, no WAYLAND_DISPLAY, a display that cannot be opened, or a platform Qt does not
#   have: one line naming what was tried and what is missing, status 1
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
grep -q "^Usage: $command \[--help | --version\] \[Qt's options\]" "$work/help.out" ||
    problem "--help: no usage line: $(cat "$work/help.out")"
[ ! -s "$work/help.err" ] || problem "--help wrote to stderr: $(cat "$work/help.err")"

run version 0 "${bare[@]}" "$program" --version
[ "$(cat "$work/version.out")" = "$edition $version" ] || problem "--version said: $(cat "$work/version.out")"

# Qt takes its options anywhere on the line, with one dash or two, and a value after or joined.
run qt-options-help 0 "${bare[@]}" "$program" -style fusion -reverse --qwindowtitle "a title" -stylesheet=none.qss \
    -display :0 -platformtheme none --help -widgetcount
cmp -s "$work/help.out" "$work/qt-options-help.out" || problem "--help after Qt's options: $(cat "$work/qt-options-help.out")"

# An answer that cannot be written is no answer: status 1 and a line on stderr.
for row in "help-full:--help:/dev/full" "version-full:--version:/dev/full" "help-closed:--help:-" \
    "version-closed:--version:-"; do
    IFS=: read -r name argument out <<<"$row"
    status=0
    if [ "$out" = - ]; then
        "${bare[@]}" "$program" "$argument" >&- 2>"$work/$name.err" || status=$?
    else
        "${bare[@]}" "$program" "$argument" >"$out" 2>"$work/$name.err" || status=$?
    fi
    [ "$status" -eq 1 ] || problem "$name: status $status, not 1"
    one_line "$name" err "cannot write to standard output"
done

# ROW: name, arguments, what the one line on stderr names.
for row in "unknown:--fullscreen:'--fullscreen'" "word:play:'play'" "after-help:--help extra:'extra'" \
    "both:--version --help:'--help'" "qt-option-alone:-platform:Qt's option '-platform' needs a value" \
    "qt-option-last:-style fusion --qwindowtitle:Qt's option '--qwindowtitle' needs a value" \
    "not-qt-option:-graphicssystem raster:'-graphicssystem'"; do
    IFS=: read -r name arguments named <<<"$row"
    read -r -a words <<<"$arguments"
    run "$name" 2 "${bare[@]}" "$program" "${words[@]}"
    one_line "$name" err "$named"
    [ ! -s "$work/$name.out" ] || problem "$name wrote to stdout"
done

# A refused argument is shown as a failure message shows a path: a byte that is not UTF-8 as \xE9,
# and a control character (an escape sequence, a new line) the same way, so the terminal shows it
# and takes no orders from it; a very long one cut, with its length.
run escaped 2 "${bare[@]}" "$program" $'caf\xe9 \e[31mred\e[0m\nline\x7f\xc2\x9b'
one_line escaped err "'caf\xE9 \x1B[31mred\x1B[0m\x0Aline\x7F\xC2\x9B'"
if grep -q $'\e' "$work/escaped.err"; then problem "escaped: an escape byte reached stderr"; fi
run long 2 "${bare[@]}" "$program" "$(printf 'x%.0s' $(seq 100000))"
one_line long err "'xxxxxxxxxx"
one_line long err "...' of 100000 bytes"
[ "$(wc -c <"$work/long.err")" -lt 200 ] || problem "long: $(wc -c <"$work/long.err") bytes on stderr"

run no-display 1 "${bare[@]}" "$program"
one_line no-display err "needs a graphical desktop, and none could be opened: DISPLAY is not set; WAYLAND_DISPLAY is not set"

# A display that is named but not there: said before Qt is asked.
number=$((RANDOM + 20000))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
run display-gone 1 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$number" "$program"
one_line display-gone err "needs a graphical desktop, and none could be opened: no X server answers at DISPLAY=:$number"
run display-option-gone 1 "${bare[@]}" "$program" -display ":$number"
one_line display-option-gone err "no X server answers at -display :$number"

# A platform Qt does not have is named as such, whether or not a display is at hand (platform.sh
# tries it with one); Qt's abort becomes this one line.
run unknown-platform 1 env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=bogus "$program"
one_line unknown-platform err "cannot open its windows on the platform QT_QPA_PLATFORM names: Qt has no platform 'bogus' (it has "
if grep -q "graphical desktop" "$work/unknown-platform.err"; then problem "unknown-platform: spoke of a desktop"; fi
run unknown-platform-option 1 "${bare[@]}" "$program" -platform bogus
one_line unknown-platform-option err "on the platform -platform names: Qt has no platform 'bogus'"

[ "$problems" -eq 0 ] || exit 1
echo "command-line: $edition answers as it should"
