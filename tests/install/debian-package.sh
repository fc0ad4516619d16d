#!/usr/bin/env bash
# The Debian package as a packager makes it: the source package of the commit checked out (a
# clean `git archive` of HEAD, so nothing of a build tree or of uncommitted work gets in), built
# with dpkg-buildpackage as a build machine builds it, its offscreen tests included. lintian
# --pedantic must find no error and no warning and none of the tags of a build without Debian's
# flags; the .deb must depend on the fonts, unpack into the installed layout the build tree
# describes, and pass its own autopkgtest where an X server and openbox are at hand.
#
#   debian-package.sh SOURCE JOBS
set -euo pipefail

fail() {
    echo "debian-package: $*" >&2
    exit 1
}

[ $# -eq 2 ] || fail "usage: debian-package.sh SOURCE JOBS"
source=$1 jobs=$2
git -C "$source" rev-parse --verify -q HEAD >/dev/null || { echo "debian-package: $source is no git checkout"; exit 77; }
for tool in dpkg-buildpackage dh lintian dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (./mimzel test installs it)"
done

# Tags that mean the build went round Debian's flags or its stripping.
UNWANTED_TAGS=(hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro hardening-no-pie
               binary-has-unneeded-section)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/mimzel"
git -C "$source" archive HEAD | tar -x -C "$work/mimzel"
(cd "$work/mimzel" && dpkg-buildpackage -us -uc -j"$jobs") >"$work/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 60 "$work/build.log")"
changes=$(find "$work" -maxdepth 1 -name 'mimzel_*.changes')
deb=$(find "$work" -maxdepth 1 -name 'mimzel_*.deb')
[ -f "$changes" ] && [ -f "$deb" ] || fail "no .changes or .deb among: $(ls "$work")"
grep -q ' mimzel_[^ ]*\.dsc$' <(sed -n '/^Files:/,$p' "$changes") || fail "the source package was not built"

lintian --pedantic --info --tag-display-limit 0 "$changes" >"$work/lintian.log" 2>&1 || true
bad=$(grep -E '^[EW]: ' "$work/lintian.log" || true)
for tag in "${UNWANTED_TAGS[@]}"; do
    bad+=$(grep -E "^.: [^ ]+: $tag( |$)" "$work/lintian.log" || true)
done
[ -z "$bad" ] || fail "lintian: $bad"

# Stack clash and control-flow protection on every compile: debian/rules adds them where Debian
# 12's flags lack them. hardening-check cannot tell either there (packaging/README.md), so the
# compiler's command lines are read instead.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
    compiles=$(grep -cE -- ' -o [^ ]*\.o -c /' "$work/build.log" || true)
    unprotected=$(awk '/ -o [^ ]*\.o -c \// && !(/-fstack-clash-protection/ && /-fcf-protection/)' "$work/build.log")
    [ "${compiles:-0}" -gt 0 ] || fail "the package build log shows no compiler command line"
    [ -z "$unprotected" ] ||
        fail "compiled without stack clash or control-flow protection: $(head -c 600 <<<"$unprotected")"
fi

depends=$(dpkg-deb -f "$deb" Depends)
# The fonts as Debian 12 has them (fonts-liberation2) and as later releases do (fonts-liberation 2).
[[ ",$depends," =~ [,\ ]"fonts-liberation (>= 1:2) | fonts-liberation2"[\ ,] ]] ||
    fail "the .deb does not depend on fonts-liberation (>= 1:2) | fonts-liberation2: $depends"
for needed in libqt6widgets6 libc6; do
    [[ ",$depends," =~ [,\ ]$needed[\ ,] ]] || fail "the .deb does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the .deb is not in section games"

# The layout the package build configured, with Debian's folders.
conf=$(find "$work/mimzel" -path '*/tests/install/layout.conf' | head -n1)
[ -f "$conf" ] || fail "the package build wrote no layout.conf"
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
"$source/tests/install/layout.sh" "$conf" "$work/root/usr"
[ -z "$(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the .deb installs outside /usr"
# One copy of each file: a second place for the same bytes is a link.
twice=$(cd "$work/root" && find . -type f -exec sha256sum {} + | sort | uniq -w64 -D | sed 's/^[0-9a-f]* *//')
[ -z "$twice" ] || fail "the .deb holds the same file more than once: $(tr '\n' ' ' <<<"$twice")"

if command -v Xvfb openbox wmctrl >/dev/null; then
    "$work/mimzel/debian/tests/windows" "$work/root" || fail "the autopkgtest failed on the unpacked package"
else
    echo "debian-package: no Xvfb, openbox or wmctrl; the autopkgtest is not run"
fi
echo "debian-package: $(basename "$deb") built from HEAD, lintian-clean and as installed"
