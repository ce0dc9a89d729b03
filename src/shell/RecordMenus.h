// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include "widgets/BoxMenu.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// Every menu of the record window with its items, captions and shortcuts.
struct RecordMenus {
    // Main menu.
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveCertificate = nullptr;  // the draw certificate of the last generation
    QAction* clear = nullptr;
    QAction* delRepeat = nullptr;
    QAction* batchNewline = nullptr;
    QAction* delNewline = nullptr;
    QAction* md5 = nullptr;
    QAction* search = nullptr;
    QAction* searchNext = nullptr;
    QAction* replace = nullptr;
    QAction* filter = nullptr;
    QAction* delFilter = nullptr;
    QAction* sort = nullptr;
    QAction* stat = nullptr;

    BoxMenu generation;  // randomvaluemenu
    BoxMenu record;      // randrecordmenu
    QAction* recordDelRepeat = nullptr;
    QAction* recordBatchNewline = nullptr;
    QAction* recordDelNewline = nullptr;
    QAction* recordSort = nullptr;
    QAction* recordStat = nullptr;

    QMenu* tabMenu = nullptr;  // randomtabmenu
    QAction* addTab = nullptr;
    QAction* deleteTab = nullptr;
    QAction* deleteAllTabs = nullptr;

    QMenu* formMenu = nullptr;  // formmenu
    QAction* showGeneration = nullptr;
    QAction* showRecord = nullptr;
    QAction* adhere = nullptr;
    QAction* dock = nullptr;
};

RecordMenus buildRecordMenus(QMainWindow* window);

// Offers a key first to the menu of the focused control, then to the menus of the controls around
// it, and only then to the main menu's shortcuts: F9 clears the focused box, elsewhere it is the
// window menu's command.
class MenuKeyRouter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The popup-menu items whose shortcuts `owner` answers; watches `owner` and `focusables`.
    void claim(QWidget* owner, const QList<QAction*>& actions);
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* match(QObject* focused, int keyCombination) const;

    QHash<const QObject*, QList<QAction*>> m_claims;
};
