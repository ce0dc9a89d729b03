// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// "倒计次数": the count-down of an animation of a fixed number of generations. A borderless window kept
// above the others, mostly transparent, that lets every mouse click through to what lies below it.
// Where the desktop cannot make windows transparent it is drawn opaque; it never takes the focus.
class CountdownWindow final : public QWidget {
    Q_OBJECT
public:
    explicit CountdownWindow(QWidget* parent = nullptr);

    // Shows `count` in the panel `timesdown`.
    void setCount(int count);
    int count() const { return m_count; }
    // Puts the window at `area` (screen coordinates), the panel filling it.
    void cover(const QRect& area);
    void setPanelColour(const QColor& colour);
    QLabel* timesdown() const { return m_timesdown; }

private:
    QLabel* m_timesdown;
    int m_count = 0;
};
