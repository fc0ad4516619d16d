#!/usr/bin/env bash
# Checks an installed game against the layout it is meant to have, below PREFIX (the folders as
# configured, shown here with their defaults):
#
#   games/<command>                 a relative link to lib/mimzel/<Edition>/<Edition>, which
#                                   answers --version with the game's version
#   lib/mimzel/<picture>            the asset folder: a relative link to share/mimzel/<picture>
#   share/mimzel/icons/             the seventh edition's sun and moon: the files, or (as the
#                                   Debian package has them) relative links to share/mimzel/'s
#   no translation file anywhere: the translations are compiled into the programs
#   share/applications, metainfo, icons/hicolor/<size>/apps, man/man6, man/ru/man6, doc/mimzel
#
#   layout.sh LAYOUT.conf PREFIX
#
# Every problem found is named; the status is 1 if there was any.
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: layout.sh LAYOUT.conf PREFIX" >&2; exit 2; }
. "$1"
prefix=$2
problems=0

problem() {
    echo "layout: $*" >&2
    problems=$((problems + 1))
}

# A relative link at $1 that leads to the regular file $2.
linked() {
    local link=$1 target=$2
    if [ ! -L "$link" ]; then
        problem "$link is not a link"
    elif [[ "$(readlink "$link")" = /* ]]; then
        problem "$link links to an absolute path, $(readlink "$link")"
    elif [ "$(readlink -f "$link")" != "$(readlink -f "$target")" ] || [ ! -f "$target" ]; then
        problem "$link leads to $(readlink -f "$link"), not to the file $target"
    fi
}

file_at() {
    [ -f "$1" ] && [ ! -L "$1" ] || problem "no file $1"
}

for edition in "${editions[@]}"; do
    command=${edition,,}
    program="$prefix/$gamedir/$edition/$edition"
    [ -x "$program" ] || problem "no program $program"
    linked "$prefix/$commanddir/$command" "$program"
    said=$("$prefix/$commanddir/$command" --version 2>&1) || problem "$command --version failed: $said"
    [ "$said" = "$edition $version" ] || problem "$command --version says '$said', not '$edition $version'"
    [ -e "$prefix/$mandir/man6/$command.6.gz" ] || problem "no manual page for $command"
    [ -e "$prefix/$mandir/ru/man6/$command.6.gz" ] || problem "no Russian manual page for $command"
done
zcat "$prefix/$mandir/man6/mimzel10.6.gz" 2>/dev/null | grep -q "^\.TH MIMZEL10 6" || problem "mimzel10.6.gz is no manual page"
zcat "$prefix/$mandir/ru/man6/mimzel10.6.gz" 2>/dev/null | grep -q "^\.SH ОПИСАНИЕ" || problem "ru/man6/mimzel10.6.gz is no Russian manual page"

for picture in "${pictures[@]}"; do
    file_at "$prefix/$picturedir/$picture"
    linked "$prefix/$gamedir/$picture" "$prefix/$picturedir/$picture"
done
if [[ "$icondir" != /* ]]; then
    for icon in sun.ico moon02.ico; do
        if [ -L "$prefix/$icondir/$icon" ]; then
            linked "$prefix/$icondir/$icon" "$prefix/$picturedir/$icon"
        else
            file_at "$prefix/$icondir/$icon"
        fi
    done
fi

# The translations are inside the programs: no file of them, nor a folder where they once were.
[ "${#languages[@]}" -gt 0 ] || problem "the layout names no translation to look for"
translation_files=$(find "$prefix" -name "*.qm" -o -name translations)
[ -z "$translation_files" ] || problem "translation files installed: $translation_files"

file_at "$prefix/$datadir/applications/$desktop_id.desktop"
file_at "$prefix/$datadir/metainfo/$desktop_id.metainfo.xml"
for size in "${icon_sizes[@]}"; do
    icon="$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$desktop_id.png"
    file_at "$icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r -a header < <(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null)
    if [ ${#header[@]} -eq 8 ]; then
        width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
        height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
        [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || problem "$icon is ${width}x$height"
    fi
done
file_at "$prefix/$docdir/copyright"
file_at "$prefix/$docdir/changelog.gz"

# Nothing else at the top, and nothing of the build tree.
others=$(find "$prefix" -mindepth 1 -maxdepth 1 ! -name "${commanddir%%/*}" ! -name "${gamedir%%/*}" \
    ! -name "${datadir%%/*}" ! -name "${mandir%%/*}")
[ -z "$others" ] || problem "unexpected at the top of the prefix: $others"
strays=$(find "$prefix" -path "*CMakeFiles*" -o -path "*/dist/*" -o -name "*.txt")
[ -z "$strays" ] || problem "files of the build tree installed: $strays"

[ "$problems" -eq 0 ] || exit 1
echo "layout: $prefix is as expected"
