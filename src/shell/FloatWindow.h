// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QMenu;

// The float window: a small, semi-transparent picture of the program that stays on top of every window.
// Dragging it with the left button moves it, a click restores the program, its context menu is the tray
// menu.
class FloatWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 56;
    static constexpr int kMargin = 40;    // from the top and the right edge of the screen
    static constexpr int kOpacity = 125;  // of 255

    explicit FloatWindow(QWidget* parent = nullptr);

    // The menu shown on a right click or the menu key; owned elsewhere.
    void setMenu(QMenu* menu) { m_menu = menu; }
    QMenu* menu() const { return m_menu; }
    QLabel* floaticon() const { return m_floaticon; }

    // Where the window starts on a screen of geometry `screen`.
    static QPoint startPosition(const QRect& screen, QSize size);
    // The window's position while dragging: where it was at the press, moved as far as the pointer.
    static QPoint dragPosition(QPoint windowAtPress, QPoint pointerAtPress, QPoint pointerNow);
    // A press followed by a move this far (or farther) is a drag, not a click.
    static bool isDrag(QPoint pointerAtPress, QPoint pointerNow, int threshold);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_floaticon;
    QMenu* m_menu = nullptr;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_windowAtPress;
    QPoint m_pointerAtPress;
};
