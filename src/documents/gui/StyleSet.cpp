// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleSet.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "documents/ConfigMenu.h"
#include "documents/StyleDocument.h"
#include "documents/StyleText.h"

namespace StyleSet {

void GetItem(const QString& StyleFrame, QListWidget* stylelist, const StyleDocument& XStyleNode) {
    const std::optional<::StyleFrame> frame = StyleText::frameFromCaption(StyleFrame);
    if (!frame)
        return;
    stylelist->addItems(XStyleNode.names(*frame));
}

void SetMenu(QMenu* MenuObject, const QStringList& names, QAction* before) {
    for (QAction* action : MenuObject->actions()) {
        if (action->objectName() == u"styleentry" || action->objectName() == u"styleentries")
            delete action;
    }
    if (names.isEmpty())
        return;
    // Entries are named like the configuration menus' entries: the number after "_".
    for (const QString& caption : ConfigMenu::captions(names)) {
        auto* entry = new QAction(caption, MenuObject);
        entry->setObjectName(QStringLiteral("styleentry"));
        MenuObject->insertAction(before, entry);
    }
    QAction* separator = MenuObject->insertSeparator(before);
    separator->setObjectName(QStringLiteral("styleentries"));
}

}  // namespace StyleSet
