#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills a saving process at random moments and checks what it leaves. save_driver churn
# (tests/drivers/save_driver.cpp, the program's own classes) saves a record file, config.xml,
# style.xml, a settings file and a configuration backup in turn, without end, each save a new numbered
# version; this script lets it run for a random time from 0.2 ms to about 60 ms, sends SIGKILL, and
# checks that every file is whole and holds one version (the old or the new one), never a mix or a cut.
# Kills that cut a save between its temporary file and its rename are counted.
#   scripts/crash-consistency.sh [KILLS [SAVE_DRIVER]]   e.g. scripts/crash-consistency.sh 500
set -euo pipefail
kills=${1:-200}
driver=${2:-$(dirname "$0")/../build/bin/save_driver}
[ -x "$driver" ] || { echo "no save_driver at $driver (build the target save_driver)" >&2; exit 2; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
leftovers=0
touch "$folder/.checked"
for kill in $(seq 1 "$kills"); do
    "$driver" churn "$folder" &
    pid=$!
    # A random pause: microseconds up to about 60 ms, so that kills land in every part of a save.
    delay=$(printf '0.%06d' $((RANDOM % 60000 + 200)))
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # A temporary file newer than the last check: this kill cut a save between its start and its rename.
    if [ -n "$(find "$folder" -name '*.zsave' -newer "$folder/.checked" 2>/dev/null)" ]; then
        leftovers=$((leftovers + 1))
    fi
    touch "$folder/.checked"
    if ! "$driver" check-churn "$folder"; then
        echo "kill $kill (after ${delay}s): a file is not one whole version" >&2
        exit 1
    fi
done
echo "crash-consistency: $kills kills, every file whole and one version after each;" \
    "$leftovers kills cut a save before its rename (its temporary file is removed by the next run)"
