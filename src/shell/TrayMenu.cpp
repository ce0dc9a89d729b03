// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QUrl>
#include <tuple>
#include <utility>

#include "RecordWindow.h"
#include "common/ProductInfo.h"
#include "platform/gui/PlatformServices.h"
#include "services/SoftInfo.h"

// Each item gets an objectName so action() can find it later. The menu is held by m_menu rather
// than having a Qt parent.
TrayMenu::TrayMenu(RecordWindow& record, PlatformServices& services, QObject* parent)
    : QObject(parent), m_record(record), m_services(services), m_menu(std::make_unique<QMenu>()) {
    m_menu->setObjectName(QStringLiteral("softiconmenu"));
    m_menu->setTitle(ProductInfo::name());
    connect(addItem(QStringLiteral("trayshowing"), tr("显示(&S)")), &QAction::triggered, this,
            &TrayMenu::restoreApplication);
    connect(addItem(QStringLiteral("traymaximizing"), tr("最大化记录窗口(&M)")), &QAction::triggered, this,
            &TrayMenu::maximiseRecord);
    connect(addItem(QStringLiteral("trayminimizing"), tr("最小化到托盘(&T)")), &QAction::triggered, this,
            &TrayMenu::minimiseToTray);
    m_menu->addSeparator();
    connect(addItem(QStringLiteral("trayabout"), tr("关于(&A)")), &QAction::triggered, this,
            [this] { SoftInfo::showAbout(&m_record, *m_services.dialogs); });
    connect(addItem(QStringLiteral("trayhelping"), tr("使用帮助(&H)")), &QAction::triggered, this,
            [this] { SoftInfo::openHelp(&m_record, *m_services.dialogs, *m_services.shell); });
    m_menu->addSeparator();
    const QList<std::tuple<QString, QString, QString>> web = {
        {QStringLiteral("traymicroblog"), tr("官方微博(&M)"), ProductInfo::microblogAddress()},
        {QStringLiteral("trayblog"), tr("官方博客(&B)"), ProductInfo::blogAddress()},
        {QStringLiteral("trayvideo"), tr("官方视频教程(&V)"), ProductInfo::videoAddress()},
    };
    // Each lambda captures its own address by value, so every web item opens its own page.
    for (const auto& [name, caption, address] : web)
        connect(addItem(name, caption), &QAction::triggered, this,
                [this, address] { m_services.shell->open(QUrl(address)); });
    m_menu->addSeparator();
    connect(addItem(QStringLiteral("trayexiting"), tr("退出(&E)")), &QAction::triggered, this,
            [this] { m_record.close(); });
}

TrayMenu::~TrayMenu() = default;

QAction* TrayMenu::addItem(const QString& name, const QString& caption) {
    QAction* item = m_menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

// addAction(caption) makes the menu the action's parent, which is why findChild finds it. An
// unknown name gives nullptr.
QAction* TrayMenu::action(const QString& name) const {
    return m_menu->findChild<QAction*>(name);
}

void TrayMenu::restoreApplication() {
    // m_hidden is emptied first, so hiddenToTray() is false from here on. QPointer becomes null
    // for a window destroyed while hidden, and such a window is skipped.
    const QList<QPointer<QWidget>> hidden = std::exchange(m_hidden, {});
    for (const QPointer<QWidget>& window : hidden) {
        if (window)
            window->show();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    if (!m_record.isVisible())
        m_record.show();
    m_record.raise();
    m_record.activateWindow();
}

void TrayMenu::maximiseRecord() {
    // Restoring first brings hidden windows back and unminimises the record window before it is
    // maximised.
    restoreApplication();
    m_record.showMaximized();
}

void TrayMenu::minimiseToTray() {
    // Hiding a window that waits for an answer would cancel the user's dialog: not while one is open.
    if (QApplication::activeModalWidget() != nullptr)
        return;
    // Windows already hidden, popups and windows carrying kKeepWhenMinimisedToTray are skipped. A
    // repeated call therefore adds only windows that became visible since the last one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup ||
            window->property(kKeepWhenMinimisedToTray).toBool())
            continue;
        m_hidden.append(window);
        window->hide();
    }
    // The balloon is shown only when the tray reports itself available; the windows are hidden
    // either way.
    if (m_services.tray->isAvailable())
        m_services.tray->showBalloon(ProductInfo::name(),
                                     tr("程序已最小化到托盘，单击托盘图标即可恢复窗口。"));
}
