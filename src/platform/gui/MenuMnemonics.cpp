// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenuMnemonics {

namespace {

// Every shortcut of the items below `menu` that the whole window answers.
void collectShortcuts(const QMenu* menu, QList<QKeySequence>& shortcuts) {
    // Submenus are searched in full. An action with a submenu still adds its own shortcuts unless
    // they are WidgetShortcut, which answer only their widget, and empty key sequences are
    // skipped.
    for (const QAction* action : menu->actions()) {
        if (action->menu() != nullptr)
            collectShortcuts(action->menu(), shortcuts);
        if (action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence& key : action->shortcuts()) {
            if (!key.isEmpty())
                shortcuts.append(key);
        }
    }
}

}  // namespace

// Each single '&' is dropped, while an escaped "&&" is kept as "&&" so it still shows one '&'. For
// example "&File && Edit" becomes "File && Edit".
QString withoutMnemonic(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                shown += QStringLiteral("&&");
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

bool clashes(const QString& caption, const QList<QKeySequence>& shortcuts) {
    // QKeySequence::mnemonic gives the Alt+letter sequence of the marked character, or an empty
    // sequence when the caption has none. An empty one never clashes.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && shortcuts.contains(mnemonic);
}

// All shortcuts of every menu are gathered before any title changes. Each title whose Alt+letter
// is already a shortcut then loses its mnemonic, which leaves that key to the menu item.
void dropClashingTitleMnemonics(QMenuBar* bar) {
    QList<QKeySequence> shortcuts;
    for (const QAction* title : bar->actions()) {
        if (title->menu() != nullptr)
            collectShortcuts(title->menu(), shortcuts);
    }
    for (QAction* title : bar->actions()) {
        if (clashes(title->text(), shortcuts))
            title->setText(withoutMnemonic(title->text()));
    }
}

}  // namespace MenuMnemonics
