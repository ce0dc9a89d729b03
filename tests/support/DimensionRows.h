// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "engine/multidimension/MultiDimensionTypes.h"

// The dimension table of the multi-dimension and combination modes from row texts as the INI file
// keeps them; each text must be a valid row.
inline DwArray dimensionRows(const QStringList& texts) {
    DwArray table;
    for (const QString& text : texts)
        table.append(*DwEntry::fromRowText(text));
    return table;
}
