#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into an empty prefix, the prefix then moved
# somewhere else (so nothing can lean on where it was built or installed), its layout checked,
# and two editions started from their commands under an X server of their own: Mimzel10 to
# "Выход", and Mimzel7 through "Спать", which reads its moon from the installed icon folder.
# With that moon gone, the same click must end Mimzel7 naming the installed file. Before that,
# every edition's windows are checked against the desktop entry (their class and icon).
#
#   installed.sh BUILD_DIR LAYOUT.conf LAYOUTS  (LAYOUT.conf: see layout.sh)
#
# LAYOUTS is the build tree's program that prints an edition's controls from its layout tables:
# the installed programs are clicked where their own tables put the buttons.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"

[ $# -eq 3 ] || fail "usage: installed.sh BUILD_DIR LAYOUT.conf LAYOUTS"
build=$1 conf=$2 layouts=$3
. "$conf"

work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
mv "$work/prefix" "$work/moved"
game="$work/moved"
"$here/layout.sh" "$conf" "$game"

start_x "$work"
echo "installed: Xvfb on $DISPLAY"

# Every edition's windows belong to the installed desktop entry: their class is the one it names,
# so a dock shows a running edition under the game's entry and icon. The food window carries the
# pet's icon, as the main window does.
entry="$game/$datadir/applications/$desktop_id.desktop"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$entry_class" ] || fail "$entry names no StartupWMClass"
class_of() { xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p'; }
for edition in "${editions[@]}"; do
    command=$(tr '[:upper:]' '[:lower:]' <<<"$edition")
    start_program "$work/$command.log" "$game/$commanddir/$command"
    main=$(main_window "$work/$command.log")
    [ "$(class_of "$main")" = "$entry_class" ] ||
        fail "$command's window has $(xprop -id "$main" WM_CLASS); the desktop entry names $entry_class"
    if [ "$edition" = Mimzel10 ]; then
        click_control "$main" "$layouts" Mimzel10 main B_food # Кормить
        food=$(window_named Food) || true
        [ -n "$food" ] || fail "no food window appeared"
        [ "$(class_of "$food")" = "$entry_class" ] ||
            fail "the food window has $(xprop -id "$food" WM_CLASS); the desktop entry names $entry_class"
        [ "$(xprop -id "$food" _NET_WM_ICON)" = "$(xprop -id "$main" _NET_WM_ICON)" ] ||
            fail "the food window's icon is not the pet's: $(xprop -id "$food" _NET_WM_ICON | head -n1)"
    fi
    stop_pid "$program_pid"
    program_pid=
done
echo "installed: every edition's windows have the class $entry_class"

# Mimzel10, from its command, to "Выход".
start_program "$work/mimzel10.log" "$game/$commanddir/mimzel10"
main=$(main_window "$work/mimzel10.log")
click_control "$main" "$layouts" Mimzel10 main Command1 # Выход
wait_end || fail "mimzel10 did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "mimzel10 ended with $program_status: $(cat "$work/mimzel10.log")"

# Mimzel7: "Спать" shows the moon from the icon folder, then "Выход".
start_program "$work/mimzel7.log" "$game/$commanddir/mimzel7"
main=$(main_window "$work/mimzel7.log")
click_control "$main" "$layouts" Mimzel7 main B_Sleep # Спать
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "mimzel7 ended after 'Спать': $(cat "$work/mimzel7.log")"
click_control "$main" "$layouts" Mimzel7 main Command1 # Выход
wait_end || fail "mimzel7 did not end after 'Выход'"
[ "$program_status" -eq 0 ] || fail "mimzel7 ended with $program_status: $(cat "$work/mimzel7.log")"

# Without the installed moon, "Спать" is a failure that names it: the moon is read from there.
[[ "$icondir" != /* ]] || { echo "installed: Mimzel7's icon folder $icondir is outside the prefix"; exit 0; }
moon="$game/$icondir/moon02.ico"
rm "$moon"
start_program "$work/nomoon.log" "$game/$commanddir/mimzel7"
main=$(main_window "$work/nomoon.log")
click_control "$main" "$layouts" Mimzel7 main B_Sleep # Спать
wait_for grep -qF "$moon" "$work/nomoon.log" || true
grep -qF "$moon" "$work/nomoon.log" || fail "without $moon, mimzel7 said: $(cat "$work/nomoon.log")"
echo "installed: both editions ran from $game"
