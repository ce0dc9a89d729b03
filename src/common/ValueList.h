// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The value list text: every value followed by two spaces, the last one included.
namespace ValueList {

inline constexpr QStringView kSeparator = u"  ";

inline void append(QString& list, QStringView value) {
    list.append(value);
    list.append(kSeparator);
}

// The values of a value list text in order. A value never holds two spaces in a row.
QStringList values(const QString& list);

// The distinct values in order of first appearance, joined by single spaces.
QString distinctJoined(const QString& list);

}  // namespace ValueList
