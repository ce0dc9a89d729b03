#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the multi-dimension window's grid with 10,000 rows (count 10000) offscreen and prints how long
# the build, a jump to the last row, shrinking and growing back, and reading the request take. The
# figures come from the test executable's gridBuildFigures, which only measures when ZORVANE_BENCH is set.
# Usage: bench/dw_grid.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for run in 1 2 3; do
    echo "run $run:"
    ZORVANE_BENCH=1 ZORVANE_HOME="$home" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
        "$build/bin/test_dw_mode" gridBuildFigures 2>&1 | sed -n 's/^QINFO *: *TestDwMode::gridBuildFigures() /  /p'
done
