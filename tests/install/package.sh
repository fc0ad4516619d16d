#!/usr/bin/env bash
# The packages as a packager makes them: CPack's .deb and .tar.gz from the build. The .deb must
# give lintian nothing worse than the kept warnings (README.md, "Installing and packaging"),
# depend on the fonts, and unpack into the installed layout; the .tar.gz unpacks into the same
# layout, anywhere.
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

# Warnings of lintian that were looked at and kept; see README.md.
KEPT_WARNINGS=()

for tool in cpack lintian dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (./mimzel test installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name "mimzel_${version}_*.deb")
tgz=$(find "$work/out" -maxdepth 1 -name "mimzel-${version}-*.tar.gz")
[ -f "$deb" ] || fail "no .deb among: $(ls "$work/out")"
[ -f "$tgz" ] || fail "no .tar.gz among: $(ls "$work/out")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 libqt6widgets6 libc6; do
    [[ ",$depends," =~ [,\ ]$needed[\ ,] ]] || fail "the .deb does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the .deb is not in section games"

lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
bad=$(grep -E '^[EW]: ' "$work/lintian.log" || true)
for kept in "${KEPT_WARNINGS[@]}"; do
    bad=$(grep -vF "W: mimzel: $kept" <<<"$bad" || true)
done
[ -z "$bad" ] || fail "lintian: $bad"

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
"$here/layout.sh" "$conf" "$work/root/usr"
[ -z "$(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the .deb installs outside /usr"

mkdir "$work/unpacked"
tar -xzf "$tgz" -C "$work/unpacked"
top=$(find "$work/unpacked" -mindepth 1 -maxdepth 1)
[ "$(wc -l <<<"$top")" -eq 1 ] || fail "the .tar.gz has more than one top folder: $top"
"$here/layout.sh" "$conf" "$top"
echo "package: $(basename "$deb") and $(basename "$tgz") are as expected"
