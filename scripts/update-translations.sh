#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the English .ts files up to date with the sources: new texts appear as unfinished, texts no
# longer in the sources are dropped, translations already made are kept. One file per part of the program.
#   scripts/update-translations.sh [modes|shell|core ...]     (all when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate

declare -A folders=(
    [modes]="src/modes"
    [shell]="src/shell src/forms src/platform src/animation src/tools"
    [core]="src/documents src/processing src/engine src/worksheet src/common"
)
parts=("$@")
if [ ${#parts[@]} -eq 0 ]; then
    parts=(modes shell core)
fi
for part in "${parts[@]}"; do
    # No line numbers: the files change only when texts do.
    # shellcheck disable=SC2086
    "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN -target-language en_US \
        ${folders[$part]} -ts "translations/en/$part.ts"
done
