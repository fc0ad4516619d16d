#!/usr/bin/env bash
# Each program speaks the player's language: under ru_RU.UTF-8 its help, the failure at a missing
# picture and the line without a desktop are Russian, under en_US.UTF-8 English, and the
# captions it names stay as they are in both. Where Xvfb is at hand, Mimzel10's failure under
# ru_RU.UTF-8 also opens its dialog beside the main window.
#
#   languages.sh DIST_DIR EDITION...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"

[ $# -ge 2 ] || fail "usage: languages.sh DIST_DIR EDITION..."
dist=$1
shift
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
problems=0
problem() {
    echo "languages: $*" >&2
    problems=$((problems + 1))
}

# The dist tree with its first hatching picture gone: every edition fails on it as the egg hatches.
cp -rL "$dist" "$work/dist"
missing="$(cd "$work/dist" && pwd -P)/b1.bmp"
rm "$missing"

# under LOCALE COMMAND...: COMMAND under LOCALE alone, no other language variable, no desktop.
under() {
    local locale=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG="$locale" "$@"
}

# expect WHAT TEXT PATTERN: TEXT holds the fixed string PATTERN.
expect() { grep -qF -- "$3" <<<"$2" || problem "$1: no '$3' in: $2"; }

for edition in "$@"; do
    command=${edition,,}
    for locale in ru_RU.UTF-8 en_US.UTF-8; do
        help=$(under "$locale" timeout 30 "$work/dist/$edition/$edition" --help) || problem "$edition --help under $locale failed"
        nodisplay=$(under "$locale" timeout 30 "$work/dist/$edition/$edition" 2>&1) && problem "$edition started without a desktop"
        failed=$(under "$locale" timeout 30 env QT_QPA_PLATFORM=offscreen "$work/dist/$edition/$edition" 2>&1) &&
            problem "$edition ended well without $missing"
        # The help's first paragraph: the edition and what it has.
        about=$(awk 'NR > 2 && /^$/ { exit } NR > 2' <<<"$help")
        if [ "$locale" = ru_RU.UTF-8 ]; then
            expect "$edition --help, $locale" "$help" "Запуск: $command [--help | --version] [параметры Qt]"
            expect "$edition --help, $locale" "$about" "$edition — версия Мимзеля"
            expect "$edition --help, $locale" "$help" "показать эту справку и выйти"
            # Whatever is said of the edition is said in Russian; only its captions are quoted.
            ! grep -qwE 'the|and|of|no|quits' <<<"$about" || problem "$edition --help, $locale: English in: $about"
            expect "$edition --help, $locale" "$about" "«Выход»"
            expect "$edition without a desktop, $locale" "$nodisplay" \
                "$edition: нужен графический рабочий стол, а открыть не удалось ни один: переменная DISPLAY не задана"
            expect "$edition without b1.bmp, $locale" "$failed" "Mimzel: Не удаётся загрузить картинку $missing: файл не найден"
        else
            expect "$edition --help, $locale" "$help" "Usage: $command [--help | --version] [Qt's options]"
            expect "$edition --help, $locale" "$about" "$edition, an edition of Mimzel"
            expect "$edition --help, $locale" "$about" '"Выход"'
            ! LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$(sed 's/"[^"]*"//g' <<<"$help")" ||
                problem "$edition --help, $locale: Russian outside the captions: $help"
            expect "$edition without a desktop, $locale" "$nodisplay" \
                "$edition: needs a graphical desktop, and none could be opened: DISPLAY is not set"
            expect "$edition without b1.bmp, $locale" "$failed" "Mimzel: Cannot load picture $missing: file not found"
        fi
    done
done

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    start_x "$work"
    LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 start_program "$work/dialog.log" "$work/dist/Mimzel10/Mimzel10"
    wait_for grep -q "Не удаётся загрузить картинку" "$work/dialog.log" || true
    expect "Mimzel10's failure on X11, ru_RU.UTF-8" "$(cat "$work/dialog.log")" \
        "Mimzel: Не удаётся загрузить картинку $missing: файл не найден"
    # The dialog, titled with the game's name as in every locale, waits beside the main window.
    shown=0
    two_shown() {
        shown=$(xdotool search --onlyvisible --name '^Mimzel$' 2>/dev/null | wc -l) || true
        [ "$shown" -ge 2 ]
    }
    wait_for two_shown || true
    [ "$shown" -ge 2 ] || problem "no failure dialog beside Mimzel10's window"
    kill -0 "$program_pid" 2>/dev/null || problem "Mimzel10 ended before its failure dialog was answered"
else
    echo "languages: no Xvfb or xdotool; the failure dialog is not looked at"
fi
[ "$problems" -eq 0 ] || exit 1
echo "languages: every edition speaks Russian under ru_RU.UTF-8 and English under en_US.UTF-8"
