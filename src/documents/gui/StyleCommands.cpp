// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleCommands.h"

#include <QAction>
#include <QMenu>

#include "StyleCenter.h"
#include "StyleSet.h"
#include "documents/DefaultConfig.h"
#include "forms/ConfigMenu.h"
#include "platform/IniFile.h"
#include "widgets/BoxMenu.h"

// The menus and the center are held by reference, so they must outlive this object. The
// constructor fills no menu itself: setMenus must run once before the first entries show, and it
// runs again on each listChanged.
StyleCommands::StyleCommands(const BoxMenu& generation, const BoxMenu& record, StyleCenter& center,
                             QObject* parent)
    : QObject(parent), m_generation(generation), m_record(record), m_center(center) {
    // Each box is wired with its own frame, so a click in the record box's menu acts on record
    // styles only.
    wire(generation, StyleFrame::Generation);
    wire(record, StyleFrame::Record);
    connect(&center, &StyleCenter::listChanged, this, &StyleCommands::setMenus);
}

void StyleCommands::wire(const BoxMenu& menu, StyleFrame frame) {
    // The second argument of showFor tells managing (false) from adding the current style (true).
    connect(menu.manageStyle, &QAction::triggered, this, [this, frame] { m_center.showFor(frame, false); });
    connect(menu.addStyle, &QAction::triggered, this, [this, frame] { m_center.showFor(frame, true); });
    // The entries ("name_n") and the submenu's own items share one click signal.
    connect(menu.style, &QMenu::triggered, this, [this, frame](QAction* action) {
        // Only the entries fillMenu inserts carry this objectName. The manage and add actions of
        // the same submenu also fire this signal, and they must fall through here rather than be
        // read as entries.
        if (action->objectName() != u"styleentry")
            return;
        // A caption without a readable number selects nothing. An entry captioned "Plain_2"
        // selects and applies style 2 of this frame.
        if (const std::optional<int> n = ConfigMenu::numberFromCaption(action->text()))
            m_center.selectAndApply(frame, *n);
    });
}

void StyleCommands::setMenus() {
    // The entries go above each box's manage action. A refill replaces the earlier entries rather
    // than adding to them.
    StyleSet::fillMenu(m_generation.style, m_center.document().names(StyleFrame::Generation),
                       m_generation.manageStyle);
    StyleSet::fillMenu(m_record.style, m_center.document().names(StyleFrame::Record), m_record.manageStyle);
}

void StyleCommands::applyDefaults(const IniFile& softquery) {
    const std::pair<const char16_t*, StyleFrame> keys[] = {{u"rdefault", StyleFrame::Generation},
                                                           {u"mdefault", StyleFrame::Record}};
    for (const auto& [key, frame] : keys) {
        const QString stored = softquery.readString(u"style", key, QString());
        // The same rule as the default configuration: name and position must still agree.
        const DefaultConfig::Choice choice = DefaultConfig::choose(stored, m_center.document().names(frame));
        if (choice.action == DefaultConfig::Action::Apply)
            m_center.selectAndApply(frame, choice.number);
        else if (choice.action == DefaultConfig::Action::ClearKey)
            softquery.writeString(u"style", key, QString());
    }
}
