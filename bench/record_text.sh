#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sorting by value (the locale's collator) a record of items that are not ASCII letters and digits alone:
# a generated record of Chinese, Latin (some accented), digits and emoji, one to six characters an item,
# in the window's layout (every item followed by two spaces, on one line). For each locale and order it
# prints the wall and CPU time (user + sys) and the peak resident memory (/usr/bin/time -v) as a multiple
# of the record (target: at most 2), then the same for the statistics by characters, which only read the
# record, and for an empty record: what the program takes before it sorts anything.
# Build first (./test.sh). Usage: bench/record_text.sh [build-dir] [items] [locales]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build}")/bin/zorvane-cli
items=${2:-2000000}
locales=${3:-"en_US.UTF-8 zh_CN.UTF-8"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$items" > "$work/record.txt" <<'PY'
import random
import sys

count = int(sys.argv[1])
rng = random.Random(20261217)
latin = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéüÅß"


def char():
    kind = rng.random()
    if kind < 0.5:
        return chr(rng.randint(0x4E00, 0x9FA5))
    if kind < 0.75:
        return rng.choice(latin)
    if kind < 0.92:
        return chr(rng.randint(0x30, 0x39))
    return chr(rng.randint(0x1F600, 0x1F64F))


parts = []
for _ in range(count):
    parts.append("".join(char() for _ in range(rng.randint(1, 6))))
    if len(parts) == 100000:
        sys.stdout.write("  ".join(parts) + "  ")
        parts = []
if parts:
    sys.stdout.write("  ".join(parts) + "  ")
PY
: > "$work/empty.txt"
size=$(stat -c %s "$work/record.txt")
echo "record: $items items, $size bytes; load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# measure LABEL LOCALE INPUT ARGS...: one run of `zorvane-cli record ARGS` on INPUT.
measure() {
    local label=$1 locale=$2 input=$3
    shift 3
    local report
    report=$( { LC_ALL=$locale /usr/bin/time -v "$cli" record "$@" < "$input" > /dev/null; } 2>&1)
    awk -F': ' -v label="$label" -v size="$size" '
        /Elapsed \(wall clock\)/ { n = split($2, t, ":"); wall = t[n] + (n > 1 ? t[n - 1] * 60 : 0) }
        /User time/ { user = $2 }
        /System time/ { sys = $2 }
        /Maximum resident set size/ { kb = $2 }
        END { printf "%-40s %7.2f s wall %7.2f s CPU   peak %7.1f MB   %.2f x record\n",
                     label, wall, user + sys, kb / 1024, kb * 1024 / size }' <<< "$report"
}

for locale in $locales; do
    for order in asc desc; do
        measure "sort --key value --order $order ($locale)" "$locale" "$work/record.txt" \
            sort --order "$order" --key value
    done
    measure "stat --way chars (reads the record)" "$locale" "$work/record.txt" stat --way chars
    measure "sort --key value, empty record" "$locale" "$work/empty.txt" sort --order asc --key value
done
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
