#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Record operations of zorvane-cli on a record of 10,000,000 items of up to 9 digits, against peers in
# one run: de-duplication vs awk '!seen[$0]++' on the same items one per line, the MD5 conversion vs a
# per-line MD5 written with Python's hashlib, sorting by number vs sort -n and by characters vs sort -f.
# Then the statistics with every line (target: under 2 s) and the peak memory of every operation
# (/usr/bin/time -v) as a multiple of the record's size (target: at most 3). Build first (./test.sh).
# Usage: bench/record.sh [build-dir] [items]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=$(realpath "${1:-build}")/bin/zorvane-cli
items=${2:-10000000}
BENCH_RUNS=${BENCH_RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The record as the window keeps it: every item followed by two spaces, on one line.
"$cli" range --min 1 --max 999999999 --count "$items" --seed bench-record | tr -d '\n' > "$work/record.txt"
tr -s ' ' '\n' < "$work/record.txt" | sed '/^$/d' > "$work/lines.txt"
cat > "$work/md5.py" <<'PY'
import hashlib
import sys

out = sys.stdout.buffer
for line in sys.stdin.buffer:
    out.write(hashlib.md5(line.rstrip(b"\n")).hexdigest().encode() + b"  ")
PY
size=$(stat -c %s "$work/record.txt")
echo "record: $items items, $size bytes; load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

compare "record dedupe vs awk '!seen[\$0]++'" \
    sh -c "'$cli' record dedupe < '$work/record.txt'" -- \
    sh -c "awk '!seen[\$0]++' '$work/lines.txt'"
compare "record md5 --digits 32 vs Python hashlib per line" \
    sh -c "'$cli' record md5 --digits 32 < '$work/record.txt'" -- \
    sh -c "python3 '$work/md5.py' < '$work/lines.txt'"
compare "record sort --key number vs sort -n" \
    sh -c "'$cli' record sort --order asc --key number < '$work/record.txt'" -- \
    sh -c "sort -n '$work/lines.txt'"
compare "record sort --key value vs sort -f" \
    sh -c "'$cli' record sort --order asc --key value < '$work/record.txt'" -- \
    sh -c "sort -f '$work/lines.txt'"
printf '%-44s zorvane %8.4f s   (target: under 2 s)\n' "record stat --way value, every line" \
    "$(median_seconds sh -c "'$cli' record stat --way value < '$work/record.txt'")"

# peak_memory LABEL ARGS...: the maximum resident set of one run, in bytes and as a multiple of the record.
peak_memory() {
    local label=$1
    shift
    local kb
    kb=$( { /usr/bin/time -v "$cli" record "$@" < "$work/record.txt" > /dev/null; } 2>&1 |
        awk -F': ' '/Maximum resident set size/ {print $2}')
    printf '%-44s peak %8.1f MB   %.2f x record\n' "$label" "$(echo "$kb / 1024" | bc -l)" \
        "$(echo "$kb * 1024 / $size" | bc -l)"
}
peak_memory "dedupe" dedupe
peak_memory "addnewline --per 10" addnewline --per 10
peak_memory "delnewline" delnewline
peak_memory "md5 --digits 32" md5 --digits 32
peak_memory "replace --form 2 (range) --all" replace --form 2 --condition "1 500000000" --to x --all
peak_memory "filter 介于" filter --condition-kind 介于 --condition "1 500000000"
peak_memory "sort --key number" sort --order asc --key number
peak_memory "sort --key value" sort --order desc --key value
peak_memory "stat --way value" stat --way value
peak_memory "stat --way chars" stat --way chars
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
