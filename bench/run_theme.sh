#!/usr/bin/env bash
# The memory of a program's start under GNOME's settings beside the plain start, in one run: on a
# private Xvfb display, Mimzel10 started by turns plain (no desktop named, no platform theme) and
# under GNOME's (XDG_CURRENT_DESKTOP=GNOME, QT_QPA_PLATFORMTHEME=gtk3, with Debian's
# qt6-gtk-platformtheme installed), and for reference with the GTK theme named on the command
# line (-platformtheme gtk3), which loads it. Each start is measured once its window is up and the
# pet has walked a while: peak RSS (VmHWM) and private memory (Private_Clean + Private_Dirty of
# smaps_rollup), the median of the rounds. Status 3 when GNOME's start takes more than 1.05 times
# the plain start's peak RSS.
#
#   bench/run_theme.sh [path/to/Mimzel10] [ROUNDS]     five rounds by default
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-$root/build/dist/Mimzel10/Mimzel10}
rounds=${2:-5}
fail() {
    echo "run_theme.sh: $*" >&2
    exit 2
}
[ -x "$program" ] || fail "no program at $program; build first or pass its path"
[ -e /usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)"/qt6/plugins/platformthemes/libqgtk3.so ] ||
    fail "Qt's GTK platform theme is not installed (Debian's qt6-gtk-platformtheme)"
. "$root/tests/support/xvfb.sh"
work="$(mktemp -d)"
trap 'stop_pid "${pid:-}" "$server_pid"; rm -rf "$work"' EXIT
start_xvfb "$work"
mkdir -m 700 "$work/runtime"

# measure NAME ENV... -- ARGS...: one start; prints "peak-kB private-kB gtk-loaded".
measure() {
    local environment=() arguments=() seen=0 word
    for word in "$@"; do
        if [ "$word" = -- ]; then seen=1; elif [ $seen -eq 0 ]; then environment+=("$word"); else arguments+=("$word"); fi
    done
    env -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP -u GTK_THEME "${environment[@]}" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work/runtime" "$program" "${arguments[@]}" >"$work/log" 2>&1 &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name '^Mimzel$' >/dev/null 2>&1 || fail "no window: $(cat "$work/log")"
    sleep 3 # hatched and walking
    local peak private gtk
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    private=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup")
    gtk=$(grep -c 'libgtk-3' "/proc/$pid/maps")
    stop_pid "$pid"
    pid=
    echo "$peak $private $([ "$gtk" -gt 0 ] && echo yes || echo no)"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A peaks privates loaded
starts=(plain gnome named)
for round in $(seq "$rounds"); do
    for start in "${starts[@]}"; do
        case $start in
        plain) read -r p v g < <(measure --) ;;
        gnome) read -r p v g < <(measure XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 --) ;;
        named) read -r p v g < <(measure XDG_CURRENT_DESKTOP=GNOME -- -platformtheme gtk3) ;;
        esac
        peaks[$start]+="$p "
        privates[$start]+="$v "
        loaded[$start]=$g
    done
done

echo "Mimzel10, $rounds rounds, medians (MiB)"
printf '%-52s %10s %12s %6s\n' start "peak RSS" "private" GTK
declare -A peak
for start in "${starts[@]}"; do
    peak[$start]=$(tr ' ' '\n' <<<"${peaks[$start]}" | grep . | median)
    private=$(tr ' ' '\n' <<<"${privates[$start]}" | grep . | median)
    case $start in
    plain) label="plain" ;;
    gnome) label="GNOME's settings (QT_QPA_PLATFORMTHEME=gtk3)" ;;
    named) label="-platformtheme gtk3, the player's choice" ;;
    esac
    awk -v label="$label" -v peak="${peak[$start]}" -v private="$private" -v gtk="${loaded[$start]}" \
        'BEGIN {printf "%-52s %10.1f %12.1f %6s\n", label, peak / 1024, private / 1024, gtk}'
done
awk -v gnome="${peak[gnome]}" -v plain="${peak[plain]}" 'BEGIN {
    printf "peak RSS under GNOME'"'"'s settings against the plain start: %.3f (target at most 1.05)\n", gnome / plain
    exit gnome / plain <= 1.05 ? 0 : 3
}'
