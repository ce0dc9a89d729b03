#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/zorvane_VERSION_amd64.deb. It is built in a folder of its own
# (build-package, prefix /usr), so the development build in build/ stays as it is. Only the installed
# programs are built: no tests, benchmarks or fuzzers go into the package. The build type is
# RelWithDebInfo (-O2 -g, as Debian builds its packages; CPack strips the programs), which also lets ccache
# reuse the objects of build/; ZORVANE_PACKAGE_BUILD_TYPE=Release chooses another.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages
dir=build-package
if [ ! -f "$dir/CMakeCache.txt" ]; then
    launcher=()
    if command -v ccache >/dev/null; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="${ZORVANE_PACKAGE_BUILD_TYPE:-RelWithDebInfo}" \
        -DCMAKE_INSTALL_PREFIX=/usr -DZORVANE_BUILD_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        "${launcher[@]}"
fi
cmake --build "$dir" -j"$(nproc)" --target zorvane zorvane-cli zorvane_translations zorvane_manpages
rm -f "$dir"/zorvane_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/zorvane_*_*.deb)
# The package holds the programs and their files only.
if dpkg-deb --contents "$deb" | grep -E '/(test_|bench|fuzz)|\.a$|/include/'; then
    echo "the package holds files that are not the program's" >&2
    exit 1
fi
mkdir -p build
cp "$deb" build/
echo "build/$(basename "$deb")"
