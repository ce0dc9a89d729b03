#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon packaging/org.zorvane.Zorvane.svg into the PNG sizes of the hicolor theme,
# packaging/icons/NxN/org.zorvane.Zorvane.png. The PNGs are committed, so a build needs no SVG renderer;
# run this after changing the SVG (needs rsvg-convert from librsvg2-bin) and commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
svg=packaging/org.zorvane.Zorvane.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "packaging/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$svg" -o "packaging/icons/${size}x${size}/org.zorvane.Zorvane.png"
done
echo "packaging/icons: 16 32 48 64 128 256"
