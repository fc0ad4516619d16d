#!/usr/bin/env bash
# Which platform a program opens, tried on real servers: Xvfb beside a headless weston (a desktop
# with both, as a Wayland session with XWayland is), weston alone, GNOME's mutter with its own
# XWayland, and a copy of the program whose qt.conf shows Qt no Wayland plugin. The game places its
# windows, so it takes X11 wherever an X server answers, Wayland only where none does, and the
# player's QT_QPA_PLATFORM or -platform before either; where nothing opens, one line says why.
# On Wayland the compositor knows the window by the desktop entry's id (its app_id), as an X11
# desktop knows it by its class.
#
#   platform.sh PROGRAM DESKTOP_ID
#
# Exits 77 (skipped), saying so, where weston is not installed; without mutter only its case is
# skipped, with a line saying so.
set -uo pipefail

[ $# -eq 2 ] || { echo "usage: platform.sh PROGRAM DESKTOP_ID" >&2; exit 2; }
program=$1 desktop_id=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/xvfb.sh"
WAIT_S=20
problems=0
work=$(mktemp -d)
weston_pid=
cleanup() {
    stop_pid "$weston_pid" "$server_pid"
    # mutter runs in a session bus of its own, in a process group of its own
    stop_group "$mutter_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "platform: $*" >&2
    exit 1
}
problem() {
    echo "platform: $*" >&2
    problems=$((problems + 1))
}

if ! command -v weston >/dev/null; then
    echo "platform: skipped: weston is not installed, so there is no Wayland compositor to try"
    exit 77
fi

start_xvfb "$work"
x_display=$DISPLAY
unset DISPLAY

runtime="$work/runtime"
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-game --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
if ! wait_for --while "$weston_pid" test -S "$runtime/wayland-game"; then
    gone "$weston_pid" && fail "weston did not start: $(cat "$work/weston.log")"
    fail "weston made no socket"
fi

pid=
# start NAME VARIABLE=VALUE... -- ARGUMENTS...: starts the program in a clean environment with
# these variables, logging its Wayland requests; its output in $work/NAME.log.
start() {
    local name=$1 variables=()
    shift
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY XDG_RUNTIME_DIR="$runtime" \
        WAYLAND_DEBUG=client "${variables[@]}" "$program" "$@" >"$work/$name.log" 2>&1 &
    pid=$!
}

# opened NAME TITLE [DISPLAY [XAUTHORITY]]: sets $where to where the started program's window
# named TITLE showed: "x11" (on that X display), "wayland" (a toplevel of that title asked for),
# or "ended", with the program's status in $status; the program is ended once seen.
where=
status=
# showed NAME TITLE DISPLAY XAUTHORITY: whether the window has shown, or the program has ended,
# setting $where (and $status).
showed() {
    local name=$1 title=$2 display=$3 authority=$4
    if grep -qF "set_title(\"$title\")" "$work/$name.log"; then
        where=wayland
    elif DISPLAY=$display XAUTHORITY=$authority xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
        where=x11
    elif gone "$pid"; then
        status=0
        wait "$pid" || status=$?
        pid=
        where=ended
    fi
    [ "$where" != none ]
}
opened() {
    where=none
    wait_for showed "$1" "$2" "${3:-$x_display}" "${4:-}"
    stop_pid "$pid"
    pid=
}

# expect NAME TITLE WHERE VARIABLE=VALUE... -- ARGUMENTS...
expect() {
    local name=$1 title=$2 want=$3
    shift 3
    start "$name" "$@"
    opened "$name" "$title"
    [ "$where" = "$want" ] || problem "$name: the window showed on $where, not $want; said: $(grep -v '^\[' "$work/$name.log")"
}

# expect_line NAME TEXT...: the program ended with status 1 and one line containing each TEXT.
expect_line() {
    local name=$1
    shift
    opened "$name" Mimzel
    [ "$where" = ended ] || { problem "$name: the program did not end at once (its window: $where)"; return; }
    [ "$status" -eq 1 ] || problem "$name: status $status, not 1"
    [ "$(wc -l <"$work/$name.log")" -eq 1 ] || problem "$name: not one line: $(cat "$work/$name.log")"
    local text
    for text in "$@"; do
        grep -qF -- "$text" "$work/$name.log" || problem "$name: no '$text' in: $(cat "$work/$name.log")"
    done
}

both=(DISPLAY="$x_display" WAYLAND_DISPLAY=wayland-game XDG_SESSION_TYPE=wayland)
expect both Mimzel x11 "${both[@]}" --
expect wayland-only Mimzel wayland WAYLAND_DISPLAY=wayland-game --
start app-id WAYLAND_DISPLAY=wayland-game --
wait_for grep -q 'set_app_id(' "$work/app-id.log"
stop_pid "$pid"
pid=
grep -qF "set_app_id(\"$desktop_id\")" "$work/app-id.log" ||
    problem "app-id: not $desktop_id but $(grep -o 'set_app_id([^)]*)' "$work/app-id.log" || echo none)"
number=$((RANDOM + 20000))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
expect x-gone Mimzel wayland DISPLAY=":$number" WAYLAND_DISPLAY=wayland-game --
expect variable-wins Mimzel wayland "${both[@]}" QT_QPA_PLATFORM=wayland --
expect option-wins Mimzel wayland "${both[@]}" QT_QPA_PLATFORM=xcb -- -platform wayland
expect option-list Mimzel x11 "${both[@]}" -- --platform "bogus;xcb"
expect display-option Mimzel x11 WAYLAND_DISPLAY=wayland-game -- -display "$x_display"
# Qt's own options are Qt's: the title it gives the first window shows.
expect qt-options "Питомец" x11 DISPLAY="$x_display" -- -qwindowtitle "Питомец" -style fusion -reverse

start bogus DISPLAY="$x_display" QT_QPA_PLATFORM=bogus --
expect_line bogus "cannot open its windows on the platform QT_QPA_PLATFORM names: Qt has no platform 'bogus' (it has " \
    "xcb"
if grep -q "graphical desktop" "$work/bogus.log"; then problem "bogus: spoke of a graphical desktop"; fi
start wayland-gone WAYLAND_DISPLAY=wayland-none --
expect_line wayland-gone "needs a graphical desktop, and none could be opened: DISPLAY is not set; no Wayland compositor answers at WAYLAND_DISPLAY=wayland-none"

# Without Qt's Wayland plugin: a copy of the game whose qt.conf shows Qt a plugin folder with the
# X11 and offscreen platforms only, as on a desktop without qt6-wayland.
dist=$(dirname "$(dirname "$program")")
edition=$(basename "$program")
copy="$work/without-wayland"
mkdir -p "$copy/$edition" "$copy/plugins/platforms"
find "$dist" -maxdepth 1 -type f -exec cp {} "$copy/" \;
cp "$program" "$copy/$edition/"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ln -s "$plugins/platforms/libqxcb.so" "$plugins/platforms/libqoffscreen.so" "$copy/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$copy/plugins" >"$copy/$edition/qt.conf"
program="$copy/$edition/$edition"
start no-plugin WAYLAND_DISPLAY=wayland-game --
expect_line no-plugin "needs a graphical desktop, and none could be opened: DISPLAY is not set; a Wayland compositor answers at WAYLAND_DISPLAY=wayland-game, but Qt's Wayland plugin is missing (Debian's qt6-wayland)"
expect no-plugin-x Mimzel x11 "${both[@]}" --
program=$1

# GNOME's compositor, headless, with the XWayland it starts on a display it names in its log and
# an Xauthority file in its runtime folder: the session a GNOME user has.
if command -v mutter >/dev/null && command -v dbus-run-session >/dev/null; then
    gnome="$work/gnome"
    mkdir -m 700 "$gnome"
    start_mutter "$gnome" "$work/mutter.log" --wayland-display=wayland-gnome
    gnome_display=$mutter_x_display authority=$mutter_xauthority
    if [ -n "$gnome_display" ] && [ -n "$authority" ]; then
        runtime_before=$runtime
        runtime=$gnome
        start gnome DISPLAY="$gnome_display" XAUTHORITY="$authority" WAYLAND_DISPLAY=wayland-gnome \
            XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE --
        opened gnome Mimzel "$gnome_display" "$authority"
        [ "$where" = x11 ] || problem "gnome: the window showed on $where, not XWayland's X11; said: $(grep -v '^\[' "$work/gnome.log")"
        runtime=$runtime_before
    else
        echo "platform: skipped the GNOME case: mutter gave no XWayland display: $(tail -n3 "$work/mutter.log")"
    fi
else
    echo "platform: skipped the GNOME case: mutter or dbus-run-session is not installed"
fi

[ "$problems" -eq 0 ] || exit 1
echo "platform: $(basename "$program") opens X11 where it can, Wayland where it must, and says why where neither"
