#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zorvane-cli writes values as they are drawn: its peak memory stays flat however many values are asked
# for. Times two big requests against peers in one run (median wall time) and prints each side's peak
# resident memory. Build first (./test.sh). Usage: bench/stream.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=${1:-build}/bin/zorvane-cli
BENCH_RUNS=${BENCH_RUNS:-3}
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# peak_mb CMD...: the largest resident set of CMD (or of its biggest child), in MB.
peak_mb() {
    /usr/bin/time -f '%M' "$@" 2>&1 > /dev/null | tail -n 1 | awk '{printf "%.1f", $1 / 1024}'
}

passwords_by_tr() {
    head -c 70M /dev/urandom | tr -dc A-Za-z0-9 | fold -w 16 | head -n 1000000
}
export -f passwords_by_tr

compare "1e7 values of 1..1e9 (repeats) vs shuf -r" \
    "$cli" range --min 1 --max 1000000000 --count 10000000 -- \
    shuf -r -i 1-1000000000 -n 10000000
echo "  peak: zorvane $(peak_mb "$cli" range --min 1 --max 1000000000 --count 10000000) MB" \
    " shuf $(peak_mb shuf -r -i 1-1000000000 -n 10000000) MB   (target: zorvane under 20 MB, ratio <= 0.5)"

compare "1e6 passwords of 16 vs head|tr -dc|fold|head" \
    "$cli" password --length 16 --classes lower,upper,digits --count 1000000 -- \
    bash -c passwords_by_tr
echo "  peak: zorvane $(peak_mb "$cli" password --length 16 --classes lower,upper,digits --count 1000000) MB" \
    "  (target: under 20 MB, ratio <= 0.5)"
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
