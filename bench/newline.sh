#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The newline conversion on a big text: zorvane-cli newline against tr on the same 50 MB of LF lines
# (median of 5 runs each); then the window (built with -DZORVANE_BENCH=ON, offscreen): pasting that much
# text and converting it, with the longest time the window went unanswered.
# Usage: bench/newline.sh [build-dir] [megabytes]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mb=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Lines of 1 to 12 characters, Chinese among them, like a pasted column of names and numbers.
python3 - "$work/text" "$mb" <<'PY'
import random, sys
random.seed(7)
names = ["张三", "李四", "王五", "赵六", "Anna", "Ben", "12345", "3.14159", "x"]
target = int(sys.argv[2]) * 1024 * 1024
with open(sys.argv[1], "w", encoding="utf-8") as out:
    size = 0
    while size < target:
        line = random.choice(names) + str(random.randint(0, 999)) + "\n"
        out.write(line)
        size += len(line.encode())
PY
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
run() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f "%e %M" "$@" <"$work/text" >/dev/null 2>>"$work/times" || true
        tail -n 1 "$work/times"
    done
}
: >"$work/times"
ours=$(run "$build/bin/zorvane-cli" newline --double | awk '{print $1}' | median)
peak=$(awk '{print $2}' "$work/times" | sort -n | tail -n 1)
: >"$work/times"
peer=$(run tr '\n' ' ' | awk '{print $1}' | median)
echo "text: $(du -m "$work/text" | cut -f1) MB, $(wc -l <"$work/text") lines"
echo "zorvane-cli newline --double: ${ours} s (peak ${peak} kB)"
echo "tr '\\n' ' ':                  ${peer} s"
cmake -S . -B "$build" -DZORVANE_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target bench_newline_window >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_newline_window" "$mb"
