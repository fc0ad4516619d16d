#!/usr/bin/env bash
# Fuzzes the picture loader: run.sh BUILD_DIR bmp|ico SECONDS. The seeds are this folder's crafted
# files (seeds/<kind>/, the rows of toolkit/PictureFuzzTest) and every shipped picture of that kind
# (BUILD_DIR/dist/ and the layout pictures, as built by pixc); SECONDS 0 runs each seed once.
# What the fuzzer adds to the corpus stays in BUILD_DIR/tests/fuzz/corpus-<kind>/ for the next
# run; a crash is written to BUILD_DIR/tests/fuzz/crashes-<kind>/, and becomes a row of the table.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: run.sh BUILD_DIR bmp|ico SECONDS" >&2; exit 2; }
build=$(cd "$1" && pwd) kind=$2 seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
target=$build/tests/fuzz/targets/picture-fuzz-$kind
if [ ! -x "$target" ]; then
    echo "fuzz: $target is not built (it needs clang and libclang-rt-14-dev)" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shipped/folder" "$work/shipped/layout" "$work/tmp"
cp "$build"/dist/*."$kind" "$work/shipped/folder/"
cp "$build"/assets/layout/*."$kind" "$work/shipped/layout/"
corpus=$build/tests/fuzz/corpus-$kind crashes=$build/tests/fuzz/crashes-$kind
mkdir -p "$corpus" "$crashes"

# Any report ends the run; LeakSanitizer leaves alone what .ci/lsan.supp names.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../../.ci/lsan.supp:print_suppressions=0}
export TMPDIR=$work/tmp
if [ "$seconds" -eq 0 ]; then
    limit=(-runs=0)
else
    limit=(-max_total_time="$seconds")
fi
# Each input is decoded whole, at most 128 MiB of pixels; the limits leave room for that.
status=0
"$target" "${limit[@]}" -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "$here/seeds/$kind" "$work/shipped" >"$work/log" 2>&1 || status=$?
grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|Done )' "$work/log" || true
if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/log" >&2
    echo "fuzz: $kind: the fuzzer found a fault; the input is in $crashes/" >&2
    exit 1
fi
echo "fuzz: $kind: nothing found in ${seconds} s ($(ls "$corpus" | wc -l) inputs in the corpus)"
