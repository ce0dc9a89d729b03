// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenuBar;

// Alt+letter belongs either to a menu title's mnemonic or to an item's shortcut, never to both: Qt
// answers a key that two owners claim in one window with "Ambiguous shortcut overload" and runs
// neither. The item's shortcut wins; the title keeps its text and drops its mnemonic mark, and stays
// reachable by Alt (or F10 where that is free) and the arrow keys.
namespace MenuMnemonics {

// `caption` without its mnemonic mark: "配置(&C)" gives "配置(C)"; "&&" stays a literal "&".
QString withoutMnemonic(const QString& caption);

// The menu titles of `bar` whose mnemonic is the shortcut of an item anywhere in the bar's menus lose
// their mnemonic mark. Run once every item and shortcut of the window is in place.
void dropClashingTitleMnemonics(QMenuBar* bar);

// The same rule for one title: true when `caption`'s Alt+letter is one of `shortcuts`.
bool clashes(const QString& caption, const QList<QKeySequence>& shortcuts);

}  // namespace MenuMnemonics
