// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWindow.h"

#include <QCloseEvent>
#include <QShortcut>

#include "platform/gui/AccessibleFactory.h"
#include "widgets/ModeLook.h"

ResultWindow::ResultWindow(const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
    // A window with its caption for a screen reader, not a filler.
    AccessibleFactory::install();
    setWindowTitle(caption);
    ModeLook::applyBackground(this);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &ResultWindow::generateKeyPressed);
}

void ResultWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closed();
}
