#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two instances of the program saving into one program folder at the same time. Each of two processes
# (tests/drivers/save_driver.cpp, the program's own document classes) adds a configuration and a style
# per round, saves config.xml and style.xml, and writes a key of its own into one settings file, with
# random pauses of up to 3 ms, so that their saves cross and alternate. After every run each entry and
# key either process added must be in the files exactly once. Exits non-zero at the first loss.
#   scripts/two-instances.sh [ROUNDS [RUNS [SAVE_DRIVER]]]   e.g. scripts/two-instances.sh 200 10
set -euo pipefail
rounds=${1:-100}
runs=${2:-5}
driver=${3:-$(dirname "$0")/../build/bin/save_driver}
[ -x "$driver" ] || { echo "no save_driver at $driver (build the target save_driver)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
merged=0
for run in $(seq 1 "$runs"); do
    folder="$work/run$run"
    mkdir -p "$folder"
    "$driver" instance "$folder" A "$rounds" >"$work/a.out" &
    a=$!
    "$driver" instance "$folder" B "$rounds" >"$work/b.out" &
    b=$!
    status=0
    wait "$a" || status=$?
    wait "$b" || status=$?
    [ "$status" -eq 0 ] || { echo "run $run: an instance failed to save" >&2; exit 1; }
    if ! "$driver" check-instances "$folder" "$rounds" A B >"$work/check.out"; then
        echo "run $run: entries lost" >&2
        exit 1
    fi
    for out in "$work/a.out" "$work/b.out"; do
        merged=$((merged + $(sed -n 's/.*, \([0-9]*\) merged saves/\1/p' "$out")))
    done
done
echo "two-instances: $runs runs of 2 x $rounds rounds, $((runs * 2 * rounds * 2)) document saves," \
    "$merged of them merged with the other instance's save; nothing lost"
