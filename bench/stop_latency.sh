#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long an endless request takes to end after its stop request: the wall time of a run with
# --timeout T, minus T. Goal: under 100 ms. Usage: bench/stop_latency.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=${1:-build}/bin/zorvane-cli
timeout_ms=200
endless=("$cli" range --min 1 --max 5 --no-repeat --exclude-form 1 --exclude 3 --count 5 --timeout "$timeout_ms")
baseline=$(median_seconds "$cli" range --min 1 --max 5)
total=$(median_seconds "${endless[@]}")
printf 'stop latency (median of %d, start-up subtracted): %.1f ms\n' "$BENCH_RUNS" \
    "$(echo "($total - $baseline) * 1000 - $timeout_ms" | bc -l)"
