#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates 10,000 arithmetic exercises and 1,000 systems of 3 unknowns from the windows, and cancels an
# impossible request from the wait page; prints the time to placement and the longest time the window
# went unanswered (the UI thread's goal: under 250 ms). Runs offscreen.
# Usage: bench/mode_windows.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DZORVANE_BENCH=ON > /dev/null
cmake --build "$build" -j2 --target bench_mode_windows > /dev/null
QT_QPA_PLATFORM=offscreen "$build"/bin/bench_mode_windows
