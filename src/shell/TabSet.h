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

// The longest tab caption shown whole. Laying out a caption costs time with its length: one name of a few
// megabytes in recordoption.ini kept the program from starting for seconds.
inline constexpr qsizetype kShownNameLength = 64;

// What the tab strip shows for a tab name: the first tab's stored default name is shown in the interface's
// language; a name over kShownNameLength characters shows its start and "…". The names the user chose,
// and the stored names themselves, stay as they are (and are saved whole).
QString shownName(const QString& name);
// What the tab strip shows for the last, "新建" position.
QString newTabText();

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
