#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record window with big results, under Xvfb: click-to-idle time, the largest stall of the UI thread
# (a 10 ms timer's largest lateness) and the peak memory, each against its yardstick in the same run.
# First run: placing a range result (against zorvane-cli on the same request: at most 3x), scrolling,
# typing, searching and sorting it, appending a second result and pasting 50 MB (no stall over 100 and
# 250 ms). Second run: a record file of 10,000,000 items (about 100 MB) opened (first page within 1.5 s,
# peak at most 2x its text in memory), typed into, de-duplicated and sorted (at most 1.5x zorvane-cli
# on the same file).
# Build with -DZORVANE_BENCH=ON first. Usage: bench/window.sh [build-dir] [count] [big-count]
# ZORVANE_BENCH_SLOWEST=1 also names the slowest event of each step; ZORVANE_BENCH_GRAB=<folder> saves
# screenshots of the record window there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-1000000}
bigCount=${3:-10000000}
cli=$build/bin/zorvane-cli
home=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$home" "$work"' EXIT
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# ms CMD...: the wall time of one run of CMD, in ms (its output discarded).
ms() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
# median_ms CMD...: the median of three runs.
median_ms() {
    { ms "$@"; ms "$@"; ms "$@"; } | sort -n | sed -n 2p
}
# step_ms LOG STEP: the milliseconds the bench printed for a step.
step_ms() {
    grep -F "$2" "$1" | head -1 | sed -E 's/^.{52} +([0-9-]+) ms.*/\1/'
}
# step_peak LOG STEP: the peak resident memory (MB) the bench printed after a step.
step_peak() {
    grep -F "$2" "$1" | head -1 | sed -E 's/.*peak +([0-9]+) MB.*/\1/'
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'
}

ZORVANE_HOME=$home xvfb-run -a "$build/bin/zorvane-window-bench" place "$count" | tee "$work/place.log"
placeCli=$(median_ms "$cli" range --min 1 --max 1000000000 --count "$count")
placeWindow=$(step_ms "$work/place.log" "place $count values")
echo "== place $count values: window $placeWindow ms, zorvane-cli $placeCli ms (median of 3):" \
    "$(ratio "$placeWindow" "$placeCli") x (target: at most 3)"

rm -rf "${home:?}"/*
ZORVANE_HOME=$home xvfb-run -a "$build/bin/zorvane-window-bench" big "$bigCount" "$work/big.txt" |
    tee "$work/big.log"
dedupeCli=$(ms sh -c "'$cli' record dedupe < '$work/big.txt'")
sortCli=$(ms sh -c "'$cli' record sort --order asc --key number < '$work/big.txt'")
dedupeWindow=$(step_ms "$work/big.log" "de-duplicate the record: result shown")
sortWindow=$(step_ms "$work/big.log" "sort the record by number: result shown")
textMb=$(sed -nE 's/^record: .*\(([0-9]+) MB as text in memory\).*/\1/p' "$work/big.log")
for step in "open the record file: first page shown" "de-duplicate the record: every row indexed" \
    "sort the record by number: every row indexed"; do
    echo "== $step: $(step_ms "$work/big.log" "$step") ms, peak $(step_peak "$work/big.log" "$step") MB," \
        "$(ratio "$(step_peak "$work/big.log" "$step")" "$textMb") x the text's $textMb MB" \
        "(targets: first page within 1500 ms; peak at most 2x)"
done
echo "== de-duplicate $bigCount items: window $dedupeWindow ms to the result shown, zorvane-cli $dedupeCli ms:" \
    "$(ratio "$dedupeWindow" "$dedupeCli") x (target: at most 1.5)"
echo "== sort $bigCount items by number: window $sortWindow ms to the result shown, zorvane-cli $sortCli ms:" \
    "$(ratio "$sortWindow" "$sortCli") x (target: at most 1.5)"
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
