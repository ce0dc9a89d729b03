// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryMenus.h"

#include <QCoreApplication>
#include <QMenu>

#include "forms/ConfigMenu.h"

namespace EntryMenus {

namespace {

// The caption comes from ConfigMenu::caption with the entry's 1-based number. With
// escapeAmpersand, "a&b" becomes "a&&b", so Qt shows one literal ampersand instead of underlining
// b. The menu owns the new action.
QAction* entry(QMenu* menu, const QString& name, qsizetype number, const Names& objectNames) {
    QString shown = ConfigMenu::caption(name, number);
    if (objectNames.escapeAmpersand)
        shown.replace(u'&', QStringLiteral("&&"));
    auto* action = new QAction(shown, menu);
    action->setObjectName(objectNames.entry);
    return action;
}

}  // namespace

void insert(QMenu* menu, QAction* before, const QStringList& names, const Names& objectNames) {
    // Up to kEntriesPerGroup names go in directly: 1000 names give 1000 plain actions, while 1001
    // names give two groups.
    if (names.size() <= kEntriesPerGroup) {
        for (qsizetype i = 0; i < names.size(); ++i)
            menu->insertAction(before, entry(menu, names.at(i), i + 1, objectNames));
        return;
    }
    // For 2500 names, first takes 0, 1000 and 2000, and last takes 1000, 2000 and 2500. The
    // captions are 1～1000, 1001～2000 and 2001～2500, and each entry keeps its overall number.
    for (qsizetype first = 0; first < names.size(); first += kEntriesPerGroup) {
        const qsizetype last = std::min(first + kEntriesPerGroup, names.size());
        auto* group =
            new QMenu(QCoreApplication::translate("EntryMenus", "%1～%2").arg(first + 1).arg(last), menu);
        group->menuAction()->setObjectName(objectNames.group);
        // The names are shared with the caller's list; the entries are made when the group first opens.
        QObject::connect(group, &QMenu::aboutToShow, group,
                         [group, slice = names.mid(first, last - first), first, objectNames] {
                             // A group that already has entries was filled on an earlier opening,
                             // so opening it again adds no duplicates.
                             if (!group->isEmpty())
                                 return;
                             for (qsizetype i = 0; i < slice.size(); ++i)
                                 group->addAction(entry(group, slice.at(i), first + i + 1, objectNames));
                         });
        menu->insertAction(before, group->menuAction());
    }
}

// The two kinds are told apart by menu(): of the actions insert() makes, only a group's action
// returns its submenu.
void remove(QAction* action) {
    if (QMenu* group = action->menu())
        delete group;  // its action and entries go with it
    else
        delete action;
}

}  // namespace EntryMenus
