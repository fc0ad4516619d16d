#!/usr/bin/env bash
# The game's screenshot for its metainfo: Mimzel10 under an X server of its own, once the egg has
# hatched and the pet walks, grabbed window and all but the frame, then "Выход".
#
#   screenshot.sh LAYOUTS PROGRAM GRAB_WINDOW OUT.png
#
# LAYOUTS is the program that prints an edition's controls from its layout tables.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"

[ $# -eq 4 ] || fail "usage: screenshot.sh LAYOUTS PROGRAM GRAB_WINDOW OUT.png"
layouts=$1 program=$2 grab=$3 out=$4

work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
start_x "$work"

start_program "$work/program.log" "$program"
main=$(main_window "$work/program.log")
sleep 6 # hatching takes four one-second frames; then the pet walks
eval "$(xdotool getwindowgeometry --shell "$main")"
size=$("$grab" "$main" "$work/shot.png") || fail "could not grab the window"
[ "$size" = "${WIDTH}x$HEIGHT" ] || fail "the picture is $size, the window ${WIDTH}x$HEIGHT"
click_control "$main" "$layouts" Mimzel10 main Command1 # Выход
wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with $program_status: $(cat "$work/program.log")"
mkdir -p "$(dirname "$out")"
mv "$work/shot.png" "$out"
echo "screenshot: $out, $size"
