#!/usr/bin/env bash
# Runs the rhythm benchmark twice, on a private Xvfb display and on the offscreen platform, and
# prints one table for each. Usage: bench/run_rhythm.sh [path/to/RhythmBench]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/RhythmBench}"
if [ ! -x "$bench" ]; then
    echo "run_rhythm.sh: no benchmark at $bench; build first or pass its path" >&2
    exit 2
fi

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
worst=0
run() {
    local label="$1"
    shift
    echo
    echo "== $label"
    "$@" "$bench"
    local status=$?
    [ "$status" -gt "$worst" ] && worst=$status
}
run "Xvfb" xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb
run "offscreen" env QT_QPA_PLATFORM=offscreen
# 0: every target met; 3: a target missed; anything else: a run that broke.
exit "$worst"
