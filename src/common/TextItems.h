// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Cutting parameter texts into items.
namespace TextItems {

// Every part of `s` between occurrences of `dot`; k separators give k + 1 parts, empty ones included.
QStringList split(const QString& s, QChar dot);

// Number of parts before the first empty one: the usable items of a list.
int usableCount(const QStringList& ItemArr);

}  // namespace TextItems
