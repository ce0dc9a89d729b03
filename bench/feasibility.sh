#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times zorvane-cli --feasibility on the heaviest requests a window can hold (the count field's tooltip
# counts the same way, off the UI thread): median of 5 runs each, start-up included.
set -euo pipefail
build=${1:-build}
cli="$build/bin/zorvane-cli"
lines=$(mktemp)
trap 'rm -f "$lines"' EXIT
seq 1 1000000 | sed 's/^/名字/' > "$lines"

median() {
    local times=()
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s.%N)
        "$@" > /dev/null
        end=$(date +%s.%N)
        times+=("$(echo "$end - $start" | bc)")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}

printf '%-60s %s s\n' "start-up alone (range 1..10)" \
    "$(median "$cli" range --min 1 --max 10 --feasibility)"
printf '%-60s %s s\n' "arithmetic with a condition, 2^20 operand pairs walked" \
    "$(median "$cli" arithmetic --type 减法（非负） --layout 'a-b=()' --row 'a;1;1024;1' --row 'b;1;1024;1' --feasibility)"
printf '%-60s %s s\n' "list of 1,000,000 lines" \
    "$(median "$cli" list --lines-file "$lines" --count 10 --no-repeat --feasibility)"
printf '%-60s %s s\n' "range of 10^18 with a listed exclusion of 1,000 values" \
    "$(median "$cli" range --min 1 --max 1000000000000000000 --exclude-form 3 --exclude "$(seq -s ' ' 1 1000)" --feasibility)"
printf '%-60s %s s\n' "password of 10,000 characters (17,924-digit count)" \
    "$(median "$cli" password --length 10000 --classes lower,upper,digits,signs --feasibility)"
