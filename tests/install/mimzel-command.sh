#!/usr/bin/env bash
# ./mimzel refuses before it installs or builds anything: "play" without a graphical desktop
# (one line, status 1), an edition it does not know and a command it does not have (status 2).
# It takes an edition spelled as its installed command (mimzel6: the refusal is then the
# desktop's), and --help and -h print the usage on standard output with status 0.
#
#   mimzel-command.sh SOURCE_DIR
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: mimzel-command.sh SOURCE_DIR" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0

# check NAME EXPECTED-STATUS TEXT ARGUMENTS...: ./mimzel ARGUMENTS, without a desktop, in a build
# folder that must stay unmade.
check() {
    local name=$1 expected=$2 text=$3 status=0
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM MIMZEL_BUILD_DIR="$work/build" \
        timeout 20 "$1/mimzel" "${@:2}" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne "$expected" ] || ! head -n1 "$work/err" | grep -qF -- "$text" || [ -e "$work/build" ]; then
        echo "mimzel-command: $name: status $status (wanted $expected), said: $(cat "$work/out" "$work/err")" >&2
        problems=$((problems + 1))
    fi
}

source_dir=$1
check no-desktop 1 "needs a graphical desktop" "$source_dir" play
[ "$(wc -l <"$work/err")" -eq 1 ] || { echo "mimzel-command: no-desktop said more than one line" >&2; problems=$((problems + 1)); }
check unknown-edition 2 "no edition called 'Mimzel11'" "$source_dir" play Mimzel11
check unknown-command 2 "usage: ./mimzel" "$source_dir" build
check command-spelling 1 "needs a graphical desktop" "$source_dir" play mimzel6
for help in --help -h; do
    status=0
    MIMZEL_BUILD_DIR="$work/build" timeout 20 "$source_dir/mimzel" "$help" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -ne 0 ] || ! head -n1 "$work/out" | grep -qF "usage: ./mimzel" || [ -s "$work/err" ] ||
        ! grep -qw Mimzel6 "$work/out" || [ -e "$work/build" ]; then
        echo "mimzel-command: $help: status $status, said on stdout: $(cat "$work/out"), on stderr: $(cat "$work/err")" >&2
        problems=$((problems + 1))
    fi
done
[ "$problems" -eq 0 ] || exit 1
echo "mimzel-command: ./mimzel refuses as it should"
