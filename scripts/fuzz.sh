#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses of fuzz/ (clang, at the lowest priority) and runs each for SECONDS
# seconds, one after another, on a temporary copy of its seed corpus in fuzz/corpus/<harness>/ (the
# repository's corpus is never flooded). Prints the executions per harness; exits non-zero when any
# harness finds a crash, a leak, an out-of-memory or a time-out (its reproducer is kept and named).
# With --runs N each harness runs until it has executed N inputs instead (no time limit), or, with
# --max-time SECONDS after it, until the first of the two.
#   scripts/fuzz.sh SECONDS [HARNESS...]          e.g. scripts/fuzz.sh 60 fuzz_ini_file
#   scripts/fuzz.sh --runs N [--max-time SECONDS] [HARNESS...]
#                                                 e.g. scripts/fuzz.sh --runs 10000000 fuzz_rtf
set -euo pipefail
limit=()
if [ "${1:-}" = --runs ] && [[ ${2:-} =~ ^[0-9]+$ ]]; then
    limit=(-runs="$2")
    seconds=
    shift 2
    if [ "${1:-}" = --max-time ] && [[ ${2:-} =~ ^[0-9]+$ ]]; then
        limit+=(-max_total_time="$2")
        shift 2
    fi
elif [ $# -ge 1 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    limit=(-max_total_time="$seconds")
    shift
else
    echo "usage: $0 SECONDS [HARNESS...]  or  $0 --runs N [--max-time SECONDS] [HARNESS...]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
# clang with its sanitizer and libFuzzer runtimes.
ZORVANE_PACKAGES+=(clang libclang-rt-dev)
ensure_packages

build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    nice -n 19 cmake -S fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        "${launcher[@]}" >/dev/null
fi
nice -n 19 cmake --build "$build" -j"$(nproc)"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for corpus in fuzz/corpus/*/; do
        harnesses+=("$(basename "$corpus")")
    done
fi

# In memory when the system has a tmpfs: the settings harness saves a file (with its sync) per input.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    work=$(mktemp -d -p /dev/shm)
else
    work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
# The harnesses' own temporary files go there too.
export TMPDIR=$work
# AddressSanitizer's bookkeeping of every allocation took most of each input's time: the fill of new
# memory (only a pattern that makes reads of uninitialised memory stand out; no check), a quarantine of
# 256 MB of freed memory whose recycling misses every cache, and a 30-frame stack stored per
# allocation. An 8 MB quarantine still holds what one input frees many times over, and a use after free
# or a double free still names the place of the faulty access in full; the allocation's and release's
# stacks are left out (run the kept reproducer without these options for them). Options given in
# ASAN_OPTIONS come after these and win.
export ASAN_OPTIONS="max_malloc_fill_size=0:quarantine_size_mb=8:malloc_context_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
artifacts=$PWD/$build/artifacts
mkdir -p "$artifacts"

failed=0
summary=()
for harness in "${harnesses[@]}"; do
    binary=$build/bin/$harness
    if [ ! -x "$binary" ]; then
        echo "no harness $harness" >&2
        failed=1
        continue
    fi
    mkdir -p "$work/$harness"
    if [ -d "fuzz/corpus/$harness" ]; then
        cp -r "fuzz/corpus/$harness/." "$work/$harness/"
    fi
    log=$work/$harness.log
    echo "== $harness: ${limit[0]#-}"
    # The old-version converters read a file one line or item at a time, and a configuration file is cut
    # to 32 lines by the harness: what they do shows in 1 KB, and longer inputs (libFuzzer grows them to
    # 4 KB) only repeat it at a cost that grows with their length.
    length=()
    if [ "$harness" = fuzz_old_versions ]; then
        length=(-max_len=1024)
    fi
    status=0
    # -timeout: one input taking longer than 10 s is a hang; -rss_limit_mb: an out-of-memory.
    nice -n 19 "$binary" "${limit[@]}" "${length[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$harness-" "$work/$harness" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        result=ok
    else
        result="FAILED (exit $status)"
        failed=1
        grep -E '^==[0-9]+==ERROR|^SUMMARY|deadly signal|Test unit written to|ALARM|out-of-memory' "$log" || tail -n 30 "$log"
    fi
    summary+=("$(printf '%-18s %12s executions %6s s  %s' "$harness" "${runs:-?}" "${took:-${seconds:-?}}" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
