#!/usr/bin/env bash
# The scale however it is set, on a real X server: an Xft.dpi in the X resources that would show
# the game at a scale it cannot show (9600: a 32767 x 32767 window; 1: no captions) is refused
# before any window is shown, with one line naming the resource and its value, status 2; a DPI
# the game can show (192, scale 2) opens the main window.
#
#   scale.sh PROGRAM
#
# Exits 77 (skipped), saying so, where xrdb (Debian's x11-xserver-utils) is not installed.
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: scale.sh PROGRAM" >&2; exit 2; }
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"
if ! command -v xrdb >/dev/null; then
    echo "scale: skipped: xrdb is not installed (x11-xserver-utils)"
    exit 77
fi
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
problems=0
problem() {
    echo "scale: $*" >&2
    problems=$((problems + 1))
}

start_x "$work"
for row in "9600|2|Mimzel10: Xft.dpi: 9600 makes the screen 'screen' show the game at a scale of 100, which it cannot show" \
    "1|2|Mimzel10: Xft.dpi: 1 makes the screen 'screen' show the game at a scale of 0.0104167, which it cannot show" \
    "192|running|"; do
    IFS='|' read -r dpi expected said <<<"$row"
    printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -load - || problem "xrdb did not take Xft.dpi: $dpi"
    if [ "$expected" = running ]; then
        start_program "$work/$dpi.log" env -u QT_FONT_DPI -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS "$program"
        [ -n "$(window_named Mimzel)" ] || problem "Xft.dpi: $dpi: no window; said: $(cat "$work/$dpi.log")"
        stop_pid "$program_pid"
        program_pid=
        continue
    fi
    status=0
    env -u QT_FONT_DPI -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb timeout 30 "$program" \
        >"$work/$dpi.out" 2>"$work/$dpi.err" || status=$?
    [ "$status" = "$expected" ] || problem "Xft.dpi: $dpi: status $status, not $expected; said: $(cat "$work/$dpi.err")"
    [ "$(wc -l <"$work/$dpi.err")" -eq 1 ] && grep -qF -- "$said" "$work/$dpi.err" ||
        problem "Xft.dpi: $dpi: wanted one line with '$said', got: $(cat "$work/$dpi.err")"
done

[ "$problems" -eq 0 ] || exit 1
echo "scale: Xft.dpi is bounded as every other setting of the scale"
