#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the manual's pictures data/help/*.png: builds the grab tool (-DZORVANE_HELP_SHOTS=ON) in the
# given build folder and runs it under Xvfb over a temporary program folder, so the user's own settings
# never show in the pictures. Usage: scripts/help-screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DZORVANE_HELP_SHOTS=ON >/dev/null
cmake --build "$build" --target zorvane-help-shots -j2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p data/help
# A fixed screen and font set keep the pictures the same from run to run.
ZORVANE_HOME=$home xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/zorvane-help-shots" data/help
