// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "engine/multidimension/MultiDimensionTypes.h"

// The dimension table of the multi-dimension and combination modes from row texts as the INI file
// keeps them; each text must be a valid row.
inline PartList dimensionRows(const QStringList& texts) {
    PartList table;
    for (const QString& text : texts)
        table.append(*PartEntry::fromRowText(text));
    return table;
}
