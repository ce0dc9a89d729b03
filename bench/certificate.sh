#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a draw certificate costs: 1,000,000 values of 1…1e9 drawn plainly, drawn with --certificate
# (the result kept and written as JSON), and verified (median of several runs; BENCH_RUNS sets how
# many), with the peak memory of one run of each. Usage: bench/certificate.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=$(realpath "${1:-build}")/bin/zorvane-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
request=("$cli" range --min 1 --max 1000000000 --count 1000000)

"${request[@]}" --certificate "$work/c.json" > /dev/null 2>&1
if [ "$("$cli" verify "$work/c.json")" != verified ]; then
    echo "the certificate does not verify" >&2
    exit 1
fi
peak() { /usr/bin/time -f '%M' "$@" 2>&1 > /dev/null | tail -1; }
printf '1e6 values, plain        (median of %d): %.4f s  %6d KB\n' "$BENCH_RUNS" \
    "$(median_seconds "${request[@]}")" "$(peak "${request[@]}")"
printf '1e6 values, certificate  (median of %d): %.4f s  %6d KB  (file %d bytes)\n' "$BENCH_RUNS" \
    "$(median_seconds "${request[@]}" --certificate "$work/c.json")" \
    "$(peak "${request[@]}" --certificate "$work/c.json")" "$(stat -c %s "$work/c.json")"
printf '1e6 values, verify       (median of %d): %.4f s  %6d KB\n' "$BENCH_RUNS" \
    "$(median_seconds "$cli" verify "$work/c.json")" "$(peak "$cli" verify "$work/c.json")"
