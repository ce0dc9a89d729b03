#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times zorvane-cli against peers in one run on this machine; prints medians and ratios (ours / peer).
# With BENCH_CPU=1 also the medians of the CPU time (user + sys). Build first (./test.sh).
# Usage: bench/run.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=${1:-build}/bin/zorvane-cli
exclusion=$(seq 1 1000 | tr '\n' ' ' | sed 's/ $//')

compare "1e6 distinct of 1..1e7 vs shuf" \
    "$cli" range --min 1 --max 10000000 --count 1000000 --no-repeat -- \
    shuf -i 1-10000000 -n 1000000
compare "same, excluding 1,000 listed values vs shuf" \
    "$cli" range --min 1 --max 10000000 --count 1000000 --no-repeat --exclude-form 3 --exclude "$exclusion" -- \
    shuf -i 1-10000000 -n 1000000
if command -v pwgen > /dev/null; then
    # pwgen -s takes about a minute for this: three runs are enough.
    BENCH_RUNS=3 compare "1e6 passwords of 16 (lower,upper,digits) vs pwgen -s" \
        "$cli" password --length 16 --classes lower,upper,digits --count 1000000 -- \
        pwgen -s -1 16 1000000
else
    echo "pwgen not installed (apt-get install pwgen): password comparison skipped"
fi
