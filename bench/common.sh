# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the bench scripts: the median wall time of a command over several runs.
BENCH_RUNS=${BENCH_RUNS:-7}

# median_seconds CMD...: runs CMD BENCH_RUNS times with its output discarded, prints the median in seconds.
median_seconds() {
    local times=()
    local i start end
    for ((i = 0; i < BENCH_RUNS; i++)); do
        start=$(date +%s%N)
        "$@" > /dev/null 2>&1 || true
        end=$(date +%s%N)
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.4f\n", a[int((NR+1)/2)]/1e9}'
}

# compare LABEL OURS_CMD -- PEER_CMD: prints both medians and ours/peer.
compare() {
    local label=$1
    shift
    local ours=()
    while [ "$1" != "--" ]; do
        ours+=("$1")
        shift
    done
    shift
    local a b
    a=$(median_seconds "${ours[@]}")
    b=$(median_seconds "$@")
    printf '%-44s zorvane %8.4f s   peer %8.4f s   ratio %.2f\n' "$label" "$a" "$b" "$(echo "$a / $b" | bc -l)"
}
