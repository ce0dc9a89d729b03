// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "common/ValueList.h"

// The distinct values of a list, for checks that ignore order and repeats.
inline QSet<QString> asSet(const QStringList& values) {
    return QSet<QString>(values.begin(), values.end());
}

// The distinct values of a result text (values separated by two spaces).
inline QSet<QString> valueSet(const QString& text) {
    return asSet(ValueList::values(text));
}
