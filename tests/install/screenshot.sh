#!/usr/bin/env bash
# The game's screenshot for its metainfo: Mimzel10 under an X server of its own, once the egg has
# hatched and the pet walks, grabbed window and all but the frame, then "Выход".
#
#   screenshot.sh PROGRAM GRAB_WINDOW OUT.png
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"

[ $# -eq 3 ] || fail "usage: screenshot.sh PROGRAM GRAB_WINDOW OUT.png"
program=$1 grab=$2 out=$3

work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
start_x "$work"

start_program "$work/program.log" "$program"
main=$(main_window "$work/program.log")
sleep 6 # hatching takes four one-second frames; then the pet walks
eval "$(xdotool getwindowgeometry --shell "$main")"
size=$("$grab" "$main" "$work/shot.png") || fail "could not grab the window"
[ "$size" = "${WIDTH}x$HEIGHT" ] || fail "the picture is $size, the window ${WIDTH}x$HEIGHT"
click_rect "$main" 7200 6000 855 375 # Выход
wait_end || fail "the program did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "the program ended with $program_status: $(cat "$work/program.log")"
mkdir -p "$(dirname "$out")"
mv "$work/shot.png" "$out"
echo "screenshot: $out, $size"
