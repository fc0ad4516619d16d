#!/usr/bin/env bash
# The game looks the same under a dark GTK theme as under the default one. Under an X server of
# its own: LookTest on the default theme and under GTK's dark Adwaita, each writing the colours of
# every caption and a picture of every window, which must be the same; then Mimzel10 in a real
# window under both themes, its buttons and its food window grabbed from the screen, which must
# be the same too, and GTK not loaded into it. Qt's GTK theme needs a display even for the
# offscreen screen, hence the server. Last, the style the player names wins: -style Windows (or
# QT_STYLE_OVERRIDE=Windows) draws the buttons in Qt's Windows style, -style Fusion as the game
# does by itself, and a style Qt does not have is refused by Qt with its own warning, the game
# keeping its own look.
#
#   look.sh LOOK_TEST LAYOUTS PROGRAM GRAB_WINDOW SAME_PIXELS
#
# PROGRAM is Mimzel10; LAYOUTS is the program that prints an edition's controls from its layout
# tables.
#
# LOOK_KEEP=DIR keeps the real windows' pictures in DIR, to look at.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../install/x.sh"

[ $# -eq 5 ] || fail "usage: look.sh LOOK_TEST LAYOUTS PROGRAM GRAB_WINDOW SAME_PIXELS"
look_test=$1 layouts=$2 program=$3 grab=$4 same=$5

work=$(mktemp -d)
trap 'stop_x; [ -n "${LOOK_KEEP:-}" ] && cp "$work"/*.png "$LOOK_KEEP"/; rm -rf "$work"' EXIT
start_x "$work"

dark=(XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark QT_QPA_PLATFORMTHEME=gtk3)
runtime_dir "$work/runtime"

mkdir "$work/default" "$work/dark"
env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=offscreen MIMZEL_LOOK_OUT="$work/default" "$look_test" \
    >"$work/default.log" 2>&1 || fail "on the default theme: $(grep -E 'FAIL|Loc' "$work/default.log")"
env "${dark[@]}" QT_QPA_PLATFORM=offscreen MIMZEL_LOOK_THEME=dark MIMZEL_LOOK_OUT="$work/dark" "$look_test" \
    >"$work/dark.log" 2>&1 || fail "under the dark theme: $(grep -E 'FAIL|Loc' "$work/dark.log")"
diff -u "$work/default/colours.txt" "$work/dark/colours.txt" >&2 || fail "the captions' colours differ under the dark theme"
for shot in "$work"/default/*.png; do
    name=$(basename "$shot")
    "$same" "$shot" "$work/dark/$name" || fail "$name differs under the dark theme"
done
echo "look: $(wc -l <"$work/default/colours.txt") captions and $(ls "$work"/default/*.png | wc -l) windows the same"

# The real windows: the row of buttons (below the ground line, 5760 twips down) and the food
# window, which stay still while the pet hatches and walks.
# shoot NAME [VARIABLE=VALUE | -u VARIABLE]... [-- ARGUMENT...]: NAME-main.png and NAME-food.png
# of the program started with these variables and arguments.
shoot() {
    local theme=$1 variables=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    pointer_to 1279 1023 # off the windows, so that no button is drawn under the pointer
    start_program "$work/$theme.log" env "${variables[@]}" "$program" "$@"
    local main food
    main=$(main_window "$work/$theme.log")
    "$grab" "$main" "$work/$theme-main.png" >/dev/null || fail "could not grab the main window"
    click_control "$main" "$layouts" Mimzel10 main B_food # Кормить
    food=$(window_named Food) || true
    [ -n "$food" ] || fail "no food window under the $theme theme"
    sleep 0.5
    "$grab" "$food" "$work/$theme-food.png" >/dev/null || fail "could not grab the food window"
    # The desktop's theme is not the game's choice: GTK is never loaded for a look it replaces.
    if grep -q libgtk-3 "/proc/$program_pid/maps"; then fail "GTK was loaded under the $theme theme"; fi
    stop_pid "$program_pid"
    program_pid=
}
shoot default -u QT_QPA_PLATFORMTHEME
shoot dark "${dark[@]}"
"$same" "$work/default-main.png" "$work/dark-main.png" 0 384 10000 10000 ||
    fail "the main window's buttons differ under the dark theme"
"$same" "$work/default-food.png" "$work/dark-food.png" || fail "the food window differs under the dark theme"
echo "look: the real windows are the same under both themes"

# The player's style. The buttons are compared, as above; the pet walks above them.
buttons=(0 384 10000 10000)
shoot windows -u QT_QPA_PLATFORMTHEME -- -style Windows
shoot windows-variable -u QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE=Windows
shoot fusion -u QT_QPA_PLATFORMTHEME -- -style Fusion
shoot bogus -u QT_QPA_PLATFORMTHEME -- -style Bogus
if "$same" "$work/default-main.png" "$work/windows-main.png" "${buttons[@]}" 2>/dev/null; then
    fail "-style Windows draws the buttons as the game's own style does"
fi
"$same" "$work/windows-main.png" "$work/windows-variable-main.png" "${buttons[@]}" ||
    fail "QT_STYLE_OVERRIDE=Windows draws the buttons otherwise than -style Windows"
"$same" "$work/default-main.png" "$work/fusion-main.png" "${buttons[@]}" ||
    fail "-style Fusion draws the buttons otherwise than the game's own style"
"$same" "$work/default-main.png" "$work/bogus-main.png" "${buttons[@]}" ||
    fail "with a style Qt does not have, the buttons are not the game's own"
grep -q "invalid style override 'Bogus'" "$work/bogus.log" ||
    fail "Qt did not refuse the style Bogus; the program said: $(cat "$work/bogus.log")"
echo "look: the style the player names wins, and one Qt does not have leaves the game's own"
