#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record window with big results, under Xvfb: click-to-idle time, the largest stall of the UI thread
# (a 10 ms timer's largest lateness) and the peak memory. First run: placing a range result, then
# scrolling, searching and sorting it. Second run: a big record file opened, scrolled, searched,
# de-duplicated and sorted. Targets: placing 1,000,000 values within 1 s, no stall over 250 ms, peak under
# 200 MB; the big record (10,000,000 items, about 100 MB) within 3x its memory as text.
# Build with -DZORVANE_BENCH=ON first. Usage: bench/window.sh [build-dir] [count] [big-count]
# ZORVANE_BENCH_SLOWEST=1 also names the slowest event of each step; ZORVANE_BENCH_GRAB=<folder> saves
# screenshots of the record window there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ZORVANE_HOME=$home xvfb-run -a "$build/bin/zorvane-window-bench" place "${2:-1000000}"
rm -rf "${home:?}"/*
ZORVANE_HOME=$home xvfb-run -a "$build/bin/zorvane-window-bench" big "${3:-10000000}"
