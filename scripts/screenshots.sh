#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the README's pictures docs/screenshots/*.png (the same pictures the AppStream metadata names):
# builds the grab tool (-DZORVANE_README_SHOTS=ON) in the given build folder and runs it under Xvfb over a
# temporary program folder for each language asked for: zh makes the pictures of the main windows, en the
# picture of the English interface (english.png). Look at them before committing.
# Usage: scripts/screenshots.sh [build-dir] [zh] [en]        (default: build zh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
    languages=(zh)
fi
cmake -S . -B "$build" -DZORVANE_README_SHOTS=ON >/dev/null
cmake --build "$build" --target zorvane-readme-shots -j2
mkdir -p docs/screenshots
for lang in "${languages[@]}"; do
    home=$(mktemp -d)
    arguments=(docs/screenshots)
    if [ "$lang" = en ]; then
        arguments+=(--lang en)
    fi
    # A fixed screen keeps the pictures the same from run to run; each run starts from the shipped files.
    status=0
    ZORVANE_HOME=$home xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/zorvane-readme-shots" \
        "${arguments[@]}" || status=$?
    rm -rf "$home"
    if [ "$status" -ne 0 ]; then
        exit "$status"
    fi
done
