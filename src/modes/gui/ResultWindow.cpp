// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultWindow.h"

#include <QCloseEvent>
#include <QShortcut>

#include "widgets/ModeLook.h"
#include "platform/gui/AccessibleFactory.h"

ResultWindow::ResultWindow(const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
    // A window with its caption for a screen reader, not a filler.
    AccessibleFactory::install();
    setWindowTitle(caption);
    ModeLook::applyBackground(this);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        if (onGenerateKey)
            onGenerateKey();
    });
}

void ResultWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed)
        onClosed();
}
