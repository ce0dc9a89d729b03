// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;

// The popup menu of a box: edit commands, the style submenu, font and background.
struct BoxMenu {
    QMenu* menu = nullptr;
    QAction* undo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr;
    QAction* clear = nullptr;
    QAction* selectAll = nullptr;
    QMenu* style = nullptr;  // style items go before manageStyle
    QAction* manageStyle = nullptr;
    QAction* addStyle = nullptr;
    QAction* defaultStyle = nullptr;
    QAction* font = nullptr;
    QAction* background = nullptr;
};
