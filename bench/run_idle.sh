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
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
display="$(head -n1 "$work/display" 2>/dev/null)"
if [ -z "$display" ]; then
    echo "run_idle.sh: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 2
fi
echo "Xvfb on :$display, pid $xvfb"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XAUTHORITY= "$bench" --xserver="$xvfb" "$@"
# 0: every target met; 3: a target missed; anything else: a run that broke.
