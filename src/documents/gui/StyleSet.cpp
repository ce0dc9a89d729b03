// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleSet.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "documents/StyleDocument.h"
#include "documents/StyleText.h"
#include "widgets/EntryMenus.h"

namespace StyleSet {

// An unknown caption returns before touching the list. Names are appended to what the list already
// holds, not put in its place.
void fillList(const QString& StyleFrame, QListWidget* stylelist, const StyleDocument& XStyleNode) {
    const std::optional<::StyleFrame> frame = StyleText::frameFromCaption(StyleFrame);
    if (!frame)
        return;
    stylelist->addItems(XStyleNode.names(*frame));
}

void fillMenu(QMenu* MenuObject, const QStringList& names, QAction* before) {
    // All three objectNames an earlier call can leave are removed: entries, groups and the
    // separator. Without this, repeated calls would pile up entries.
    for (QAction* action : MenuObject->actions()) {
        if (action->objectName() == u"styleentry" || action->objectName() == u"stylegroup" ||
            action->objectName() == u"styleentries")
            EntryMenus::remove(action);
    }
    // With no styles, the separator is not added either, so the manage action stays first.
    if (names.isEmpty())
        return;
    // Entries are named like the configuration menus' entries: the number after "_".
    EntryMenus::insert(MenuObject, before, names,
                       {QStringLiteral("styleentry"), QStringLiteral("stylegroup"), false});
    // The separator gets an objectName so the next call finds and removes it along with the
    // entries.
    QAction* separator = MenuObject->insertSeparator(before);
    separator->setObjectName(QStringLiteral("styleentries"));
}

}  // namespace StyleSet
