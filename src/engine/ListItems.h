// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The items of the list mode.
namespace ListItems {

// Multi-row form: one item per line (CR LF, a lone CR or a lone LF ends a line); duplicates are kept.
QStringList fromRows(const QString& text);
// Single-row form: cut at single spaces, duplicates removed keeping each first appearance.
QStringList fromSingleRow(const QString& text);
// The usable items: those before the first empty one.
int usableCount(const QStringList& items);

}  // namespace ListItems
