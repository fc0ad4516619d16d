#!/usr/bin/env bash
# Runs the idle benchmark on a private Xvfb display, the X server's CPU included, and prints its
# table. Usage: bench/run_idle.sh [path/to/IdleBench] [--rounds=N]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="$root/build/bench/IdleBench"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    bench="$1"
    shift
fi
if [ ! -x "$bench" ]; then
    echo "run_idle.sh: no benchmark at $bench; build first or pass its path" >&2
    exit 2
fi

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
# The X server picks a free display and writes its number, since other servers may be running.
fail() {
    echo "run_idle.sh: $*" >&2
    exit 2
}
. "$root/tests/support/xvfb.sh"
work="$(mktemp -d)"
trap 'stop_pid "$server_pid"; rm -rf "$work"' EXIT
start_xvfb "$work" 1024x768x24
echo "Xvfb on $DISPLAY, pid $server_pid"
QT_QPA_PLATFORM=xcb "$bench" --xserver="$server_pid" "$@"
# 0: every target met; 3: a target missed; anything else: a run that broke.
