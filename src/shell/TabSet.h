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

// The named tabs loaded at start-up at most: the tab strip lays itself out again for every tab added, so
// thousands of them would keep the program from starting for minutes.
inline constexpr int kMaxNamedTabs = 500;

// recordoption.ini main/group: the named tabs' captions joined by single spaces.
QStringList namesFromGroup(const QString& group);
// The start-up warning when the group names `count` tabs, more than kMaxNamedTabs.
QString tooManyTabsMessage(qsizetype count);
QString groupText(const QStringList& names);

// The per-tab files removed at close: randrecord/richtext/<position>.rtf for every named position.
QStringList tabContentFiles(int namedCount);

}  // namespace TabSet
