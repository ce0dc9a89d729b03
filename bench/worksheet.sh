#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times zorvane-cli writing worksheet PDFs of 100, 1,000 and 10,000 "a+b=(　)" exercises (the same
# request without --worksheet is subtracted, so the figure is the layout and writing alone), median of
# several runs (BENCH_RUNS). The window writes the same file on a worker thread. Usage:
# bench/worksheet.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
cli=${1:-build}/bin/zorvane-cli
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for count in 100 1000 10000; do
    request=("$cli" arithmetic --type 加法 --layout 'a+b=(　)' --row 'a;1;10000;1' --row 'b;1;10000;1'
        --count "$count" --seed bench)
    plain=$(median_seconds "${request[@]}")
    sheet=$(median_seconds "${request[@]}" --worksheet "$out/sheet.pdf")
    pages=$(pdfinfo "$out/sheet.pdf" | awk '/^Pages:/ {print $2}')
    printf '%6d exercises: %3d pages, %7d bytes, writing %.4f s (whole run %.4f s)\n' \
        "$count" "$pages" "$(stat -c %s "$out/sheet.pdf")" "$(echo "$sheet - $plain" | bc -l)" "$sheet"
done
