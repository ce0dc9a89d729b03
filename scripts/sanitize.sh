#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the whole test suite under the sanitizers, at the lowest priority: first with
# AddressSanitizer + UndefinedBehaviorSanitizer (build-asan), then with ThreadSanitizer (build-tsan,
# reports inside Qt's own libraries suppressed by scripts/tsan.supp). Both suites always run; exits
# non-zero when either has a failure or a sanitizer report.
#   scripts/sanitize.sh [asan|tsan]     (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages

suites=("$@")
if [ ${#suites[@]} -eq 0 ]; then
    suites=(asan tsan)
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi

# Configures once, then builds only what changed.
build_suite() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        # Line tables only (-g1): enough for the file and line of every frame in a report, and the
        # build is lighter than with full debug information.
        nice -n 19 cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${launcher[@]}" "$@" >/dev/null
    fi
    nice -n 19 cmake --build "$dir" -j"$(nproc)"
}

run_suite() {
    local dir=$1
    (cd "$dir" && nice -n 19 ctest --output-on-failure -j"$(nproc)")
}

failed=()
for suite in "${suites[@]}"; do
    case $suite in
    asan)
        echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
        export ASAN_OPTIONS=detect_leaks=1
        export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        if ! { build_suite build-asan -DZORVANE_SANITIZE=ON && run_suite build-asan; }; then
            failed+=(asan)
        fi
        unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
        ;;
    tsan)
        echo "== ThreadSanitizer"
        # die_after_fork=0: QProcess starts its child with clone(CLONE_VM | CLONE_VFORK); the child shares
        # the sanitizer's memory, so the parent is then taken for a forked child and would die at its
        # next thread start. The child only execs.
        export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:second_deadlock_stack=1:history_size=4:die_after_fork=0"
        if ! { build_suite build-tsan -DZORVANE_TSAN=ON && run_suite build-tsan; }; then
            failed+=(tsan)
        fi
        unset TSAN_OPTIONS
        ;;
    *)
        echo "unknown suite $suite (asan or tsan)" >&2
        exit 2
        ;;
    esac
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "sanitizer suites failed: ${failed[*]}" >&2
    exit 1
fi
echo "sanitizer suites passed: ${suites[*]}"
