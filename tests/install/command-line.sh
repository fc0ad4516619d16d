#!/usr/bin/env bash
# What a program does with its command line and without a desktop, before any game starts:
#   --help      usage on stdout, status 0        --version   "<Edition> <version>", status 0
#   either, when stdout cannot be written (a full disk, stdout closed): status 1
#   Qt's own options: left to Qt (so --help after them still helps)
#   anything else: one line naming the argument, escaped and cut to a readable length, status 2
#   a Qt option with an empty value, an option naming a file that is no regular file it can
#   read, a scale factor it cannot show: one line naming the option or the variable, status 2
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

# What the game would start with is checked before any display is looked for.
# ROW: name | the environment | the arguments (as the shell reads them) | the status | what the
# one line on stderr says.
mkfifo "$work/fifo"
printf 'QPushButton { }\n' >"$work/style.qss"
for row in \
    "empty-platform||-platform ''|2|Qt's option '-platform' needs a value, not an empty one" \
    "empty-display||-display ''|2|Qt's option '-display' needs a value, not an empty one" \
    "empty-joined||-style=|2|Qt's option '-style' needs a value, not an empty one" \
    "empty-title||--qwindowtitle ''|2|Qt's option '--qwindowtitle' needs a value, not an empty one" \
    "stylesheet-device||-stylesheet /dev/urandom|2|Qt's option '-stylesheet' names '/dev/urandom', which is a character device, not a regular file" \
    "stylesheet-fifo||-stylesheet=$work/fifo|2|names '$work/fifo', which is a FIFO, not a regular file" \
    "stylesheet-folder||-stylesheet $work|2|names '$work', which is a folder, not a regular file" \
    "stylesheet-missing||-stylesheet $work/none.qss|2|names '$work/none.qss', which cannot be read (No such file or directory)" \
    "icon-folder||-qwindowicon /|2|Qt's option '-qwindowicon' names '/', which is a folder, not a regular file" \
    "x11-icon-device||-icon /dev/zero|2|Qt's option '-icon' names '/dev/zero', which is a character device" \
    "stylesheet-file||-stylesheet $work/style.qss|1|needs a graphical desktop" \
    "scale-zero|QT_SCALE_FACTOR=0||2|QT_SCALE_FACTOR=0 is not a scale the game can show: it takes a number above 0 and at most 50" \
    "scale-negative|QT_SCALE_FACTOR=-1||2|QT_SCALE_FACTOR=-1 is not a scale" \
    "scale-nan|QT_SCALE_FACTOR=nan||2|QT_SCALE_FACTOR=nan is not a scale" \
    "scale-inf|QT_SCALE_FACTOR=inf||2|QT_SCALE_FACTOR=inf is not a scale" \
    "scale-huge|QT_SCALE_FACTOR=1e30||2|QT_SCALE_FACTOR=1e30 is not a scale" \
    "scale-100|QT_SCALE_FACTOR=100||2|QT_SCALE_FACTOR=100 is not a scale" \
    "scale-largest|QT_SCALE_FACTOR=50||1|needs a graphical desktop" \
    "scale-not-a-number|QT_SCALE_FACTOR=large||1|needs a graphical desktop" \
    "screens-inf|'QT_SCREEN_SCALE_FACTORS=1;inf'||2|QT_SCREEN_SCALE_FACTORS=1;inf is not a scale the game can show: its entry 'inf' is not a number above 0 and at most 50" \
    "screens-named-zero|QT_SCREEN_SCALE_FACTORS=VGA-1=0||2|QT_SCREEN_SCALE_FACTORS=VGA-1=0 is not a scale the game can show: its entry 'VGA-1=0'" \
    "screens-times-scale|QT_SCALE_FACTOR=8 'QT_SCREEN_SCALE_FACTORS=2;8'||2|QT_SCALE_FACTOR=8 with QT_SCREEN_SCALE_FACTORS=2;8 is not a scale the game can show: the two multiplied" \
    "screens-fit|QT_SCALE_FACTOR=5 'QT_SCREEN_SCALE_FACTORS=2;10'||1|needs a graphical desktop" \
    "escaped-scale|QT_SCALE_FACTOR=$'\t0\n'||2|QT_SCALE_FACTOR=\x090\x0A is not a scale"; do
    IFS='|' read -r name environment arguments expected said <<<"$row"
    settings=() words=()
    eval "settings=($environment) words=($arguments)" || problem "$name: the row does not read"
    run "$name" "$expected" "${bare[@]}" "${settings[@]}" "$program" "${words[@]}"
    one_line "$name" err "$said"
    [ ! -s "$work/$name.out" ] || problem "$name wrote to stdout"
done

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
