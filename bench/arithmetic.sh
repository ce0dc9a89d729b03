#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times zorvane-cli collecting 100,000 distinct "a+b=(　)" exercises with a and b from 1 to 1000
# (median of several runs; BENCH_RUNS sets how many). Usage: bench/arithmetic.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=${1:-build}/bin/zorvane-cli
request=("$cli" arithmetic --type 加法 --layout 'a+b=(　)' --row 'a;1;1000;1' --row 'b;1;1000;1' --count 100000)

# A run that does not deliver 100,000 distinct exercises would make the timing meaningless.
distinct=$("${request[@]}" | sed 's/  $//; s/  /\n/g' | sort -u | wc -l)
if [ "$distinct" -ne 100000 ]; then
    echo "expected 100000 distinct exercises, got $distinct" >&2
    exit 1
fi
startup=$(median_seconds "$cli" arithmetic --type 加法 --layout 'a+b=(　)' --row 'a;1;1;1' --row 'b;1;1;1')
total=$(median_seconds "${request[@]}")
printf '100,000 distinct a+b=(　), a and b in 1…1000 (median of %d): %.4f s (start-up alone %.4f s)\n' \
    "$BENCH_RUNS" "$total" "$startup"
