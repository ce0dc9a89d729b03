# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, when any is missing. Sourced by run.sh and test.sh.
ZORVANE_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libxcb1-dev
    libsodium-dev libgmp-dev
    fonts-noto-cjk fonts-dejavu-core xvfb xauth
    poppler-utils
    gstreamer1.0-plugins-good
    help2man dpkg-dev desktop-file-utils appstream
)

ensure_packages() {
    local missing=()
    local package
    for package in "${ZORVANE_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures once, then builds only what changed.
build_project() {
    local dir=${1:-build}
    shift || true
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" -j"$(nproc)"
}
