// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessAnimationWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "widgets/RecordLook.h"

// The window starts as a plain tool window. showCentred resets its flags each time it is shown.
ProcessAnimationWindow::ProcessAnimationWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), m_showcontent(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("TFAnimateShow"));
    setWindowTitle(tr("生成过程动画"));
    RecordLook::applyWindowBackground(this);
    m_showcontent->setObjectName(QStringLiteral("showcontent"));
    m_showcontent->setAccessibleName(tr("生成过程动画"));
    m_showcontent->setReadOnly(true);
    m_showcontent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_showcontent->setContextMenuPolicy(Qt::NoContextMenu);
    // The memo keeps 20 pixels around it, as the window's width - 40 by height - 60 does with its frame.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_showcontent);
    resize(460, 300);
    // Esc closes it like its close button (which a fixed number of generations does not offer).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // close() passes through closeEvent, so Esc does nothing while m_closable is false.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QString ProcessAnimationWindow::content() const {
    return m_showcontent->toPlainText();
}

void ProcessAnimationWindow::setContent(const QString& text) {
    m_showcontent->setPlainText(text);
}

void ProcessAnimationWindow::setLook(const QFont& font, const QColor& text, const QColor& background) {
    m_showcontent->setFont(font);
    RecordLook::setBoxColours(m_showcontent, background, text);
}

QColor ProcessAnimationWindow::memoBackground() const {
    return m_showcontent->palette().color(QPalette::Base);
}

// The memo's global top-left plus its size. memoMoved tells listeners when this area may have
// changed.
QRect ProcessAnimationWindow::memoArea() const {
    return QRect(m_showcontent->mapToGlobal(QPoint(0, 0)), m_showcontent->size());
}

void ProcessAnimationWindow::showCentred(bool closable) {
    m_closable = closable;
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closable)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint;
    // In Qt, setWindowFlags hides a visible window, which is why show() follows.
    setWindowFlags(flags);
    RecordLook::applyWindowBackground(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window is centred by its current size. For example, an available area at (0,0) of
        // 1920×1040 has the Qt centre (959,519), so a 460×300 window moves to (729,369). Without a
        // primary screen, the position stays as it was.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void ProcessAnimationWindow::closeEvent(QCloseEvent* event) {
    // Without a close button (a fixed number of generations) the window stays until the series ends.
    if (!m_closable) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // This is emitted for every accepted close, including one from Esc.
    Q_EMIT closedByUser();
}

void ProcessAnimationWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Both moves and resizes shift memoArea(), so both emit memoMoved.
    Q_EMIT memoMoved();
}

void ProcessAnimationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT memoMoved();
}
