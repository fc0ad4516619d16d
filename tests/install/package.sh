#!/usr/bin/env bash
# The package for any Linux as a packager makes it: CPack's .tar.gz from the build, which unpacks
# into the installed layout, anywhere. (The .deb is debian/'s; debian-package.sh checks it.)
#
#   package.sh BUILD_DIR LAYOUT.conf          (LAYOUT.conf: see layout.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "package: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: package.sh BUILD_DIR LAYOUT.conf"
build=$1 conf=$2
. "$conf"

command -v cpack >/dev/null || fail "cpack is not installed (./mimzel test installs it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
made=$(ls "$work/out" | grep -vx _CPack_Packages || true)
tgz="$work/out/mimzel-${version}-Linux.tar.gz"
[ "$made" = "$(basename "$tgz")" ] || fail "cpack made $made, not $(basename "$tgz") alone"

mkdir "$work/unpacked"
tar -xzf "$tgz" -C "$work/unpacked"
top=$(find "$work/unpacked" -mindepth 1 -maxdepth 1)
[ "$(wc -l <<<"$top")" -eq 1 ] || fail "the .tar.gz has more than one top folder: $top"
"$here/layout.sh" "$conf" "$top"
echo "package: $(basename "$tgz") is as expected"
