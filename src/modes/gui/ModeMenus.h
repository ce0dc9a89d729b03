// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include "modes/ModeInfo.h"

class QAction;
class QMainWindow;
class QMenu;

// The menu bar of a mode window: every item, caption, accelerator and shortcut, with the variations
// of the window's ModeInfo row. Items are found by their object names ("fwmode", "about", ...).
class ModeMenus final : public QObject {
    Q_OBJECT
public:
    ModeMenus(QMainWindow* window, const ModeInfo& info);

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    // Every item and submenu entry, in menu order (separators included).
    const QList<QAction*>& items() const { return m_items; }

    // The configuration submenu's entries go between these separators.
    QAction* configStart() const { return action(QStringLiteral("newline5")); }
    QAction* configEnd() const { return action(QStringLiteral("newline6")); }

    // The colour setting a colour item opens, and "help" or "about" for the two help items: the same in
    // every window, so that each item does what its caption says.
    static QString colourSetting(const QString& item);
    static QString helpCommand(const QString& item);

private:
    // One per menu of the bar, left to right.
    void addModeMenu(const ModeInfo& info);
    void addConfigMenu(const ModeInfo& info);
    void addAnimateMenu();
    void addToolsMenu();
    void addSettingMenu(const ModeInfo& info);
    void addHelpMenu();
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption,
                     const QKeySequence& key = {});
    QAction* addSeparator(QMenu* parent, const QString& name);

    QMainWindow* m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QList<QAction*> m_items;
};
