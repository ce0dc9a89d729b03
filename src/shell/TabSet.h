// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The record tabs: named tabs with a generation-box text and a record text each, and "新建" last.
namespace TabSet {

inline QString newTabCaption() {
    return QStringLiteral("新建");
}
inline QString firstTabCaption() {
    return QStringLiteral("默认");
}

// recordoption.ini main/group: the named tabs' captions joined by single spaces.
QStringList namesFromGroup(const QString& group);
QString groupText(const QStringList& names);

// The per-tab files removed at close: randrecord/richtext/<position>.rtf for every named position.
QStringList tabContentFiles(int namedCount);

}  // namespace TabSet
