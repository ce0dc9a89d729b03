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

# median_cpu_seconds CMD...: the same for the CPU time (user + sys, /usr/bin/time, 10 ms steps): on a
# loaded machine the wall time says more about the other processes than about the command.
median_cpu_seconds() {
    local times=()
    local i
    local report
    report=$(mktemp)
    for ((i = 0; i < BENCH_RUNS; i++)); do
        /usr/bin/time -f '%U %S' -o "$report" "$@" > /dev/null 2>&1 || true
        times+=("$(awk 'END {printf "%.2f", $1 + $2}' "$report")")
    done
    rm -f "$report"
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.2f\n", a[int((NR+1)/2)]}'
}

# compare LABEL OURS_CMD -- PEER_CMD: prints both medians and ours/peer, of the wall time and (with
# BENCH_CPU=1) of the CPU time.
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
    if [ "${BENCH_CPU:-0}" = 1 ]; then
        a=$(median_cpu_seconds "${ours[@]}")
        b=$(median_cpu_seconds "$@")
        printf '%-44s zorvane %6.2f s CPU   peer %6.2f s CPU   ratio %.2f\n' "  (CPU time, user + sys)" "$a" "$b" \
            "$(echo "$a / $b" | bc -l)"
    fi
}
