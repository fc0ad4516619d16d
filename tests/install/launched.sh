#!/usr/bin/env bash
# The game started from its menu entry as a desktop starts it: installed into a prefix whose
# commands are not on PATH, with XDG_DATA_DIRS leading to the prefix's share/, `gtk-launch`
# finds the entry and starts Mimzel10, and GIO starts each earlier edition from its desktop
# action. Each edition's window must open, and its process must be the installed program.
#
#   launched.sh BUILD_DIR LAYOUT.conf     (LAYOUT.conf: see layout.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x.sh"

[ $# -eq 2 ] || fail "usage: launched.sh BUILD_DIR LAYOUT.conf"
build=$1 conf=$2
. "$conf"

work=$(mktemp -d)
launched_pid=
trap 'stop_pid "$launched_pid"; stop_x; rm -rf "$work"' EXIT

game="$work/prefix"
cmake --install "$build" --prefix "$game" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
entry="$game/$datadir/applications/$desktop_id.desktop"
desktop-file-validate "$entry" || fail "the installed entry is not valid"
! command -v mimzel10 >/dev/null || fail "mimzel10 is on PATH ($(command -v mimzel10)): nothing would be shown"

start_x "$work"
# The entry is found through the prefix only: no entries of the tester's own, no session bus.
export HOME="$work/home" XDG_DATA_HOME="$work/home/share" XDG_DATA_DIRS="$game/$datadir:/usr/share"
mkdir -p "$XDG_DATA_HOME"
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

# launched EDITION: the window that opened belongs to EDITION's installed program; it is then ended.
launched() {
    local edition=$1 window pid
    window=$(window_named Mimzel) || true
    [ -n "$window" ] || fail "no window of $edition appeared: $(cat "$work/launch.log")"
    pid=$(xdotool getwindowpid "$window")
    [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$game/$gamedir/$edition/$edition")" ] ||
        fail "the window of $edition is $(readlink -f "/proc/$pid/exe")'s"
    launched_pid=$pid
    stop_pid "$launched_pid"
    # Not a child of this shell: waited for by hand.
    wait_for gone "$pid" || true
    launched_pid=
    echo "launched: $edition from the menu entry"
}

gtk-launch "$desktop_id" >"$work/launch.log" 2>&1 || fail "gtk-launch failed: $(cat "$work/launch.log")"
launched "${editions[0]}"
for edition in "${editions[@]:1}"; do
    /usr/bin/python3 - "$desktop_id.desktop" "$edition" >"$work/launch.log" 2>&1 <<'PY' || fail "GIO did not start the action $edition: $(cat "$work/launch.log")"
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio

info = Gio.DesktopAppInfo.new(sys.argv[1])
if info is None:
    sys.exit("no desktop entry %s is shown" % sys.argv[1])
if sys.argv[2] not in info.list_actions():
    sys.exit("the entry has no action %s, only %s" % (sys.argv[2], info.list_actions()))
info.launch_action(sys.argv[2], None)
PY
    launched "$edition"
done
