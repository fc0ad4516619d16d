#!/usr/bin/env bash
# Every translation is complete and up to date: lupdate, run over the sources as the build's
# options say, changes nothing in any .ts (no message is new, none has gone, no text moved), and
# lrelease finds every message finished. A message written in English and not yet translated
# fails here.
#
#   complete.sh SOURCE_DIR LUPDATE LRELEASE -- LUPDATE_OPTION... -- FOLDER... -- TS...
set -euo pipefail

fail() {
    echo "complete: $*" >&2
    exit 1
}

[ $# -ge 6 ] && [ "$4" = -- ] || fail "usage: complete.sh SOURCE_DIR LUPDATE LRELEASE -- OPTION... -- FOLDER... -- TS..."
source=$1 lupdate=$2 lrelease=$3
shift 4
options=() folders=() translations=()
while [ "$1" != -- ]; do options+=("$1"); shift; done
shift
while [ "$1" != -- ]; do folders+=("$1"); shift; done
shift
translations=("$@")
[ ${#translations[@]} -gt 0 ] || fail "no translation given"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source"
for ts in "${translations[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" "${options[@]}" "${folders[@]}" -ts "$work/$name" >"$work/lupdate.log" 2>&1 ||
        fail "lupdate failed: $(cat "$work/lupdate.log")"
    # lupdate warns of a call it cannot read (a text that is no literal): that message would be lost.
    ! grep -qi "warning\|cannot" "$work/lupdate.log" || fail "lupdate: $(cat "$work/lupdate.log")"
    diff -u "$ts" "$work/$name" >"$work/diff" ||
        fail "$name is not what lupdate makes of the sources (run lupdate and translate what is new): $(cat "$work/diff")"
    "$lrelease" "$ts" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1 || fail "lrelease failed: $(cat "$work/lrelease.log")"
    grep -q "(\([0-9]*\) finished and 0 unfinished)" "$work/lrelease.log" ||
        fail "$name has messages unfinished: $(cat "$work/lrelease.log")"
    ! grep -q "untranslated" "$work/lrelease.log" || fail "$name: $(cat "$work/lrelease.log")"
    echo "complete: $name: $(grep -o 'Generated .*' "$work/lrelease.log")"
done
