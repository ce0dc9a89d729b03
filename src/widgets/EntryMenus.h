// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// The entries of a menu that lists every item of a document ("name_n", see ConfigMenu). A short list
// goes straight into the menu. A long one goes into submenus of kEntriesPerGroup entries each ("1～1000",
// ...), each built the first time it opens: Qt inserts an action by searching the menu's whole action
// list, so one menu of N entries costs N² steps to build, and N actions in every window's menu at
// start-up would hold memory for entries nobody opens. The entries' clicks reach the menu's triggered
// signal either way.
namespace EntryMenus {

inline constexpr qsizetype kEntriesPerGroup = 1000;

struct Names {
    QString entry;  // objectName of each entry
    QString group;  // objectName of each submenu's action
    // "&" of a name is shown as itself, not as an accelerator mark.
    bool escapeAmpersand = false;
};

// Inserts the entries of `names` (numbered from 1) into `menu` before `before`.
void insert(QMenu* menu, QAction* before, const QStringList& names, const Names& objectNames);

// Removes an entry or a group inserted by insert(), with the group's entries.
void remove(QAction* action);

}  // namespace EntryMenus
