// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigSet.h"

#include <QAction>
#include <QMenu>

#include "ModeMenus.h"
#include "documents/ConfigMenu.h"

namespace ConfigSet {

void SetMenu(ModeMenus& menus, const QStringList& names) {
    QMenu* menu = menus.menu(QStringLiteral("xconfig"));
    QAction* start = menus.configStart();
    QAction* end = menus.configEnd();
    if (menu == nullptr || start == nullptr || end == nullptr)
        return;
    const QList<QAction*> actions = menu->actions();
    const qsizetype from = actions.indexOf(start);
    const qsizetype to = actions.indexOf(end);
    for (qsizetype i = from + 1; i < to; ++i) {
        menu->removeAction(actions.at(i));
        delete actions.at(i);
    }
    for (const QString& caption : ConfigMenu::captions(names)) {
        // "&" of a name is shown as itself, not as an accelerator mark.
        QString shown = caption;
        shown.replace(u'&', QStringLiteral("&&"));
        auto* entry = new QAction(shown, menu);
        entry->setObjectName(QStringLiteral("configentry"));
        menu->insertAction(end, entry);
    }
}

}  // namespace ConfigSet
