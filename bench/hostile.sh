#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The costs a hostile input can force on zorvane-cli: the peak memory of `list --lines-file` as a
# multiple of the file (target: at most 3, short lines and repeats included), the time of
# `upgrade-rand --version V1.4` at two sizes (linear: four times the file, about four times the time),
# and what `record dedupe` takes from an endless stdin before it refuses it. Build first (./test.sh).
# Usage: bench/hostile.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=$(realpath "${1:-build}")/bin/zorvane-cli
BENCH_RUNS=${BENCH_RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

base=$(peak_kb "$cli" list --items a --count 1 --seed s)
seq 1 3000000 | awk '{print $1 % 10}' > "$work/digits.txt"   # 6 MB of 2-byte lines, ten values
seq 1 1000000 > "$work/numbers.txt"                           # 6.9 MB, every line different
awk 'BEGIN {for (i = 0; i < 200000; i++) printf "participant-name-%06d\n", i}' > "$work/names.txt"
for file in digits numbers names; do
    size=$(stat -c %s "$work/$file.txt")
    peak=$(peak_kb "$cli" list --lines-file "$work/$file.txt" --count 1 --seed s)
    printf 'list --lines-file %-8s %9d bytes  peak %7d KB over %d KB  = %.1f x the file\n' \
        "$file" "$size" "$peak" "$base" "$(echo "($peak - $base) * 1024 / $size" | bc -l)"
done

line=$(seq -s ' ' 1 199)
for mib in 4 16; do
    { yes "$line" || true; } | head -c $((mib * 1024 * 1024)) | sed 's/$/\r/' > "$work/old-$mib.rand"
    mkdir -p "$work/out"
    printf 'upgrade-rand --version V1.4 %2d MiB  %s s\n' "$mib" \
        "$(median_seconds "$cli" upgrade-rand --version V1.4 --out "$work/out" --force "$work/old-$mib.rand")"
done

start=$(date +%s%N)
peak=$({ /usr/bin/time -f %M "$cli" record dedupe < /dev/zero 2>&1 >/dev/null || true; } | tail -1)
printf 'record dedupe < /dev/zero: refused after %.2f s, peak %d KB\n' \
    "$(echo "($(date +%s%N) - $start) / 1000000000" | bc -l)" "$peak"
