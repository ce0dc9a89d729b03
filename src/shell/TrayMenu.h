// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QWidget;
class RecordWindow;
struct PlatformServices;

// The tray menu `softiconmenu` (also the float window's context menu) and what its items do to the
// program's windows: restore them, maximise the record window, or hide them all to the tray.
class TrayMenu final : public QObject {
    Q_OBJECT
public:
    TrayMenu(RecordWindow& record, PlatformServices& services, QObject* parent = nullptr);
    ~TrayMenu() override;

    QMenu* menu() const { return m_menu.get(); }
    // An item by its objectName ("trayshowing", "traymaximizing", ...).
    QAction* action(const QString& name) const;

    // Brings back the windows hidden to the tray or minimised, and brings the record window to the front.
    void restoreApplication();
    // Restores, then maximises the record window.
    void maximiseRecord();
    // Hides every window of the program (so no taskbar button stays) except those marked to stay, such
    // as the float window; the tray icon or the float window brings them back.
    void minimiseToTray();
    bool hiddenToTray() const { return !m_hidden.isEmpty(); }

private:
    QAction* addItem(const QString& name, const QString& caption);

    RecordWindow& m_record;
    PlatformServices& m_services;
    std::unique_ptr<QMenu> m_menu;
    QList<QPointer<QWidget>> m_hidden;
};
