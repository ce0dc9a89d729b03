// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QWidget;

// The record window as the mode windows are placed beside it: the window itself and its two arrangement
// items, "粘附" (checked: the showing mode window stays attached above it) and "对接".
struct RecordPlacement {
    QWidget& window;
    QAction& adhere;
    QAction& dock;
};
