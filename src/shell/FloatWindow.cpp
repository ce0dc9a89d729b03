// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <utility>

#include "platform/gui/DesktopServices.h"
#include "platform/gui/ProgramPicture.h"

// The window flags make it a frameless tool window kept above other windows; it is parentless by
// default, so it floats on the desktop on its own.
FloatWindow::FloatWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_floaticon(new QLabel(this)) {
    setObjectName(QStringLiteral("TFFloatWindow"));
    setWindowTitle(tr("悬浮窗"));
    setAccessibleName(tr("悬浮窗"));
    setAccessibleDescription(tr("单击或按回车键恢复窗口，菜单键打开菜单"));
    // Stays on the desktop when the program goes to the tray: it is a way back.
    setProperty(kKeepWhenMinimisedToTray, true);
    setFixedSize(kSide, kSide);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    // kOpacity is on a 0 to 255 scale: 125 / 255.0 is about 0.49, so the window is roughly half
    // transparent.
    setWindowOpacity(kOpacity / 255.0);
    setFocusPolicy(Qt::StrongFocus);

    // The picture, centred and scaled to fit without changing its proportions.
    const QPixmap picture = ProgramPicture::pixmap(256);
    // Both sides of `fitted` stay within kSide. For example, a 256×256 picture fits as 56×56 at
    // offset (0, 0), and a 256×128 picture fits as 56×28 at offset (0, 14).
    const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
    m_floaticon->setObjectName(QStringLiteral("floaticon"));
    // The label ignores the mouse, so presses on the picture reach this window's own handlers that
    // drag and click.
    m_floaticon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_floaticon->setPixmap(picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_floaticon->setGeometry(
        QRect(QPoint((kSide - fitted.width()) / 2, (kSide - fitted.height()) / 2), fitted));
    m_floaticon->setAccessibleName(tr("悬浮窗"));

    // primaryScreen() can be null when no screen is known; the window then keeps its default
    // position.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        move(startPosition(screen->geometry(), size()));
}

QPoint FloatWindow::startPosition(const QRect& screen, QSize size) {
    // For a 1920×1080 screen at (0, 0) and a 56×56 window, x is 1920 − 56 − 40 = 1824 and y is 40.
    // The window's right edge ends up kMargin from the screen's right edge.
    return {screen.left() + screen.width() - size.width() - kMargin, screen.top() + kMargin};
}

QPoint FloatWindow::dragPosition(QPoint windowAtPress, QPoint pointerAtPress, QPoint pointerNow) {
    return windowAtPress + (pointerNow - pointerAtPress);
}

bool FloatWindow::isDrag(QPoint pointerAtPress, QPoint pointerNow, int threshold) {
    // This is the Manhattan distance. For a press at (100, 100) and the pointer now at (103, 102),
    // the distance is 3 + 2 = 5, so with a threshold of 10 the gesture is still a click.
    return (pointerNow - pointerAtPress).manhattanLength() >= threshold;
}

void FloatWindow::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts press tracking; other buttons go to QWidget unchanged.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    // Both positions are kept in global coordinates. Each drag step is computed from these
    // press-time values, not from the previous move, so rounding never accumulates.
    m_windowAtPress = pos();
    m_pointerAtPress = event->globalPosition().toPoint();
}

void FloatWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves without a tracked left press are ignored, including hover and moves after a release.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint now = event->globalPosition().toPoint();
    // Once the threshold is crossed, the gesture stays a drag until release. Smaller jitter
    // neither moves the window nor spoils a click.
    if (!m_dragging && isDrag(m_pointerAtPress, now, QApplication::startDragDistance()))
        m_dragging = true;
    if (m_dragging)
        move(dragPosition(m_windowAtPress, m_pointerAtPress, now));
}

void FloatWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A release is ignored when no left press on this window came before it.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // std::exchange clears m_dragging and returns its old value, so clicked() fires only for a
    // press that never became a drag.
    if (!std::exchange(m_dragging, false))
        Q_EMIT clicked();
}

void FloatWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is not owned here. With no menu set, a context-menu request does nothing.
    if (m_menu)
        m_menu->popup(event->globalPos());
}

void FloatWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Return, keypad Enter and Space act like a click. Every other key goes to QWidget.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Q_EMIT clicked();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}
