#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zorvane when needed and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages
build_project build
if [ -x build/bin/zorvane ]; then
    exec build/bin/zorvane "$@"
fi
# The desktop window is not built yet: show what the command-line tool offers.
exec build/bin/zorvane-cli --help
