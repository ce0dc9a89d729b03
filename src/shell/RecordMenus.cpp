// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/MenuMnemonics.h"

namespace {

// addAction makes the menu own the new action. An empty shortcut, the default, leaves the item
// with no key.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// A popup menu's shortcut is shown but served by MenuKeyRouter, not by Qt's window-wide shortcuts.
void popupOnly(QMenu* menu) {
    // This affects only the actions already in the menu, so callers run it after the last item is
    // added. A submenu's own items are not reached; in this file those items have no shortcuts.
    for (QAction* action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
}

// These are the edit items shared by both box menus. The returned pointers belong to the menu, and
// the menu belongs to `parent`.
BoxMenu boxMenu(QWidget* parent, const QString& name) {
    BoxMenu box;
    box.menu = new QMenu(parent);
    box.menu->setObjectName(name);
    box.undo = item(box.menu, QCoreApplication::translate("RecordMenus", "撤销(&U)"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
    box.menu->addSeparator();
    box.cut = item(box.menu, QCoreApplication::translate("RecordMenus", "剪切(&T)"),
                   QKeySequence(Qt::CTRL | Qt::Key_X));
    box.copy = item(box.menu, QCoreApplication::translate("RecordMenus", "复制(&C)"),
                    QKeySequence(Qt::CTRL | Qt::Key_C));
    box.paste = item(box.menu, QCoreApplication::translate("RecordMenus", "粘贴(&P)"),
                     QKeySequence(Qt::CTRL | Qt::Key_V));
    box.remove =
        item(box.menu, QCoreApplication::translate("RecordMenus", "删除(&D)"), QKeySequence(Qt::Key_Delete));
    // F9 is also the main menu's clear and the window menu's adhere. Which command it runs is left
    // to MenuKeyRouter and the focused control.
    box.clear =
        item(box.menu, QCoreApplication::translate("RecordMenus", "清除(&E)"), QKeySequence(Qt::Key_F9));
    box.menu->addSeparator();
    box.selectAll = item(box.menu, QCoreApplication::translate("RecordMenus", "全选(&A)"),
                         QKeySequence(Qt::CTRL | Qt::Key_A));
    return box;
}

// This appends the style submenu, then font and background. It must follow boxMenu and precede
// popupOnly so that its shortcuts also become popup-only.
void addLook(BoxMenu& box) {
    box.menu->addSeparator();
    box.style = box.menu->addMenu(QCoreApplication::translate("RecordMenus", "样式(&Y)"));
    box.manageStyle = item(box.style, QCoreApplication::translate("RecordMenus", "管理样式(&M)"));
    box.addStyle = item(box.style, QCoreApplication::translate("RecordMenus", "添加当前样式(&A)"));
    box.defaultStyle = item(box.style, QCoreApplication::translate("RecordMenus", "恢复默认样式(&D)"));
    box.font = item(box.menu, QCoreApplication::translate("RecordMenus", "字体(&F)"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7));
    box.background = item(box.menu, QCoreApplication::translate("RecordMenus", "背景颜色(&B)"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8));
}

void addRecordMenu(QMenuBar* bar, RecordMenus& m) {
    QMenu* record = bar->addMenu(QCoreApplication::translate("RecordMenus", "记录(&R)"));
    // Items added to menu-bar menus keep the default window-wide shortcut context. The record box
    // menu repeats Alt+F, Alt+G and Alt+H, but only as popup-only shortcuts.
    m.open = item(record, QCoreApplication::translate("RecordMenus", "打开(&R)"), QKeySequence(Qt::Key_F2));
    m.save = item(record, QCoreApplication::translate("RecordMenus", "保存(&S)"),
                  QKeySequence(Qt::ALT | Qt::Key_S));
    m.saveCertificate = item(record, QCoreApplication::translate("RecordMenus", "保存抽取证书(&V)…"));
    // This is the only main-menu item given an object name.
    m.saveCertificate->setObjectName(QStringLiteral("saveCertificate"));
    m.clear = item(record, QCoreApplication::translate("RecordMenus", "清除(&C)"), QKeySequence(Qt::Key_F9));
    record->addSeparator();
    m.delRepeat = item(record, QCoreApplication::translate("RecordMenus", "删除重复项(&D)"),
                       QKeySequence(Qt::ALT | Qt::Key_F));
    m.batchNewline = item(record, QCoreApplication::translate("RecordMenus", "批量换行(&H)"),
                          QKeySequence(Qt::ALT | Qt::Key_G));
    m.delNewline = item(record, QCoreApplication::translate("RecordMenus", "批量删除换行(&L)"),
                        QKeySequence(Qt::ALT | Qt::Key_H));
    m.md5 = item(record, QCoreApplication::translate("RecordMenus", "转MD5码(&M)"),
                 QKeySequence(Qt::ALT | Qt::Key_I));
}

void addSearchMenu(QMenuBar* bar, RecordMenus& m) {
    QMenu* search = bar->addMenu(QCoreApplication::translate("RecordMenus", "查找(&S)"));
    m.search = item(search, QCoreApplication::translate("RecordMenus", "查找(&S)"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m.searchNext =
        item(search, QCoreApplication::translate("RecordMenus", "查找下一个(&N)"), QKeySequence(Qt::Key_F4));
    m.replace = item(search, QCoreApplication::translate("RecordMenus", "替换(&R)"),
                     QKeySequence(Qt::SHIFT | Qt::Key_F6));
}

void addDataMenu(QMenuBar* bar, RecordMenus& m) {
    QMenu* data = bar->addMenu(QCoreApplication::translate("RecordMenus", "数据(&D)"));
    // In this menu Ctrl+O means sort and Ctrl+S means statistics, not open and save. The record
    // box menu repeats both.
    m.filter = item(data, QCoreApplication::translate("RecordMenus", "筛选(&S)"),
                    QKeySequence(Qt::CTRL | Qt::Key_D));
    m.delFilter = item(data, QCoreApplication::translate("RecordMenus", "筛除(&D)"),
                       QKeySequence(Qt::CTRL | Qt::Key_E));
    m.sort = item(data, QCoreApplication::translate("RecordMenus", "排序(&O)"),
                  QKeySequence(Qt::CTRL | Qt::Key_O));
    m.stat = item(data, QCoreApplication::translate("RecordMenus", "统计(&T)"),
                  QKeySequence(Qt::CTRL | Qt::Key_S));
}

// The context menus of the generation box and of the record box.
void addBoxMenus(QMainWindow* window, RecordMenus& m) {
    // The generation box menu gets the edit and look items but none of the record operations.
    m.generation = boxMenu(window, QStringLiteral("randomvaluemenu"));
    addLook(m.generation);
    popupOnly(m.generation.menu);

    // The record box menu's order is: edit items, the three line operations, look items, then sort
    // and statistics. Each shortcut equals its main-menu counterpart's.
    m.record = boxMenu(window, QStringLiteral("randrecordmenu"));
    m.record.menu->addSeparator();
    m.recordDelRepeat = item(m.record.menu, QCoreApplication::translate("RecordMenus", "删除重复项(&R)"),
                             QKeySequence(Qt::ALT | Qt::Key_F));
    m.recordBatchNewline = item(m.record.menu, QCoreApplication::translate("RecordMenus", "批量换行(&H)"),
                                QKeySequence(Qt::ALT | Qt::Key_G));
    m.recordDelNewline = item(m.record.menu, QCoreApplication::translate("RecordMenus", "批量删除换行(&L)"),
                              QKeySequence(Qt::ALT | Qt::Key_H));
    addLook(m.record);
    m.record.menu->addSeparator();
    m.recordSort = item(m.record.menu, QCoreApplication::translate("RecordMenus", "排序(&S)"),
                        QKeySequence(Qt::CTRL | Qt::Key_O));
    m.recordStat = item(m.record.menu, QCoreApplication::translate("RecordMenus", "统计(&G)"),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
    // This must come last, after addLook and the final items, so that every shortcut in this menu
    // is popup-only.
    popupOnly(m.record.menu);
}

void addTabMenu(QMainWindow* window, RecordMenus& m) {
    // The tab menu's items have no shortcuts, so popupOnly is not applied to it.
    m.tabMenu = new QMenu(window);
    m.tabMenu->setObjectName(QStringLiteral("randomtabmenu"));
    m.addTab = item(m.tabMenu, QCoreApplication::translate("RecordMenus", "添加选项卡(&C)"));
    m.deleteTab = item(m.tabMenu, QCoreApplication::translate("RecordMenus", "删除当前选项卡(&D)"));
    m.deleteAllTabs = item(m.tabMenu, QCoreApplication::translate("RecordMenus", "删除所有选项卡(&A)"));
}

// The menu of the window itself: which boxes show, adhering and docking.
void addFormMenu(QMainWindow* window, RecordMenus& m) {
    m.formMenu = new QMenu(window);
    m.formMenu->setObjectName(QStringLiteral("formmenu"));
    QMenu* show = m.formMenu->addMenu(QCoreApplication::translate("RecordMenus", "显示(&S)"));
    m.showGeneration = item(show, QCoreApplication::translate("RecordMenus", "生成框(&M)"));
    m.showRecord = item(show, QCoreApplication::translate("RecordMenus", "记录框(&R)"));
    // Both start unchecked; nothing here sets their state.
    m.showGeneration->setCheckable(true);
    m.showRecord->setCheckable(true);
    m.adhere =
        item(m.formMenu, QCoreApplication::translate("RecordMenus", "粘附(&F)"), QKeySequence(Qt::Key_F9));
    m.adhere->setCheckable(true);
    // F8 is also the background-colour key in the box menus, but there with Ctrl+Shift.
    m.dock =
        item(m.formMenu, QCoreApplication::translate("RecordMenus", "对接(&C)"), QKeySequence(Qt::Key_F8));
    popupOnly(m.formMenu);
}

}  // namespace

// The menu-bar menus appear in the order they are added: record, search, data. The context, tab
// and window menus are parented to `window` and are not on the bar.
RecordMenus buildRecordMenus(QMainWindow* window) {
    RecordMenus m;
    QMenuBar* bar = window->menuBar();
    addRecordMenu(bar, m);
    addSearchMenu(bar, m);
    addDataMenu(bar, m);
    addBoxMenus(window, m);
    addTabMenu(window, m);
    addFormMenu(window, m);
    // Alt+S saves; "查找(&S)" must not claim it as well.
    MenuMnemonics::dropClashingTitleMnemonics(bar);
    return m;
}

void MenuKeyRouter::claim(QWidget* owner, const QList<QAction*>& actions) {
    // Claims accumulate: claiming the same owner again appends to its list and does not replace
    // it.
    m_claims[owner] += actions;
    watch(owner);
}

// A watched widget without claims still sends its keys through eventFilter, and the parent walk
// starting there can reach claims above it.
void MenuKeyRouter::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

QAction* MenuKeyRouter::match(QObject* focused, int keyCombination) const {
    const QKeySequence pressed(keyCombination);
    // The search climbs from the focused object through its parents. The first claimed level
    // holding an enabled action with the pressed shortcut wins, so a box's own item beats the
    // window's. The walk ends after a claimed window level has been checked, or at the top of the
    // chain.
    for (QObject* level = focused; level != nullptr; level = level->parent()) {
        const auto claimed = m_claims.constFind(level);
        if (claimed == m_claims.constEnd())
            continue;
        for (QAction* action : *claimed) {
            // Disabled items are skipped, so the key can fall through to a higher level or to the
            // main menu.
            if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
                return action;
        }
        if (level->isWidgetType() && static_cast<QWidget*>(level)->isWindow())
            break;
    }
    return nullptr;
}

bool MenuKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    // Only these two event types are routed; everything else passes on untouched.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The combined value includes the modifiers, so Ctrl+Z and Z are different keys. Only an
    // action's primary shortcut is compared.
    const int combination = key->keyCombination().toCombined();
    QAction* action = match(watched, combination);
    if (action == nullptr)
        return QObject::eventFilter(watched, event);
    // Taking the override makes the key arrive here as a key press instead of a window shortcut.
    event->accept();
    // Both events arrive for one key, but only the KeyPress triggers, so the action runs once.
    // Returning true also keeps the watched widget from acting on the same key.
    if (event->type() == QEvent::KeyPress)
        action->trigger();
    return true;
}
