// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigSet.h"

#include <QAction>
#include <QMenu>

#include "ModeMenus.h"
#include "widgets/EntryMenus.h"

namespace ConfigSet {

// If the menu or either bounding action is missing, the menu is left unchanged. Otherwise every
// action strictly between start and end is removed, and the new entries are inserted before end;
// for example, with start at index 2 and end at 5, the actions at 3 and 4 go.
void fillMenu(ModeMenus& menus, const QStringList& names) {
    QMenu* menu = menus.menu(QStringLiteral("xconfig"));
    QAction* start = menus.configStart();
    QAction* end = menus.configEnd();
    if (menu == nullptr || start == nullptr || end == nullptr)
        return;
    const QList<QAction*> actions = menu->actions();
    const qsizetype from = actions.indexOf(start);
    const qsizetype to = actions.indexOf(end);
    for (qsizetype i = from + 1; i < to; ++i)
        EntryMenus::remove(actions.at(i));
    EntryMenus::insert(menu, end, names,
                       {QStringLiteral("configentry"), QStringLiteral("configgroup"), true});
}

}  // namespace ConfigSet
