// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountdownWindow.h"

#include <QLabel>
#include <QVBoxLayout>

// These flags and the attributes below keep the window from taking focus or mouse input, so clicks
// reach the windows beneath it.
CountdownWindow::CountdownWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      m_timesdown(new QLabel(this)) {
    setObjectName(QStringLiteral("TFAnimateShowTime"));
    setWindowTitle(tr("倒计次数"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Qt's opacity runs from 0 to 1, so 60 out of 255 gives about 0.235.
    setWindowOpacity(60.0 / 255.0);

    m_timesdown->setObjectName(QStringLiteral("timesdown"));
    m_timesdown->setAlignment(Qt::AlignCenter);
    // This lets the label paint the Window colour that setPanelColour sets. Without it, the panel
    // colour would not show.
    m_timesdown->setAutoFillBackground(true);
    QFont font;
    // The families are tried in order, for systems that lack the first.
    font.setFamilies({QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(107);
    m_timesdown->setFont(font);
    setPanelColour(Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_timesdown);
    resize(200, 150);
}

void CountdownWindow::setCount(int count) {
    m_count = count;
    m_timesdown->setText(QString::number(count));
    m_timesdown->setAccessibleName(tr("倒计次数%1").arg(count));
}

void CountdownWindow::cover(const QRect& area) {
    setGeometry(area);
}

// Only the label's Window role changes. It shows because the label fills its own background.
void CountdownWindow::setPanelColour(const QColor& colour) {
    QPalette palette = m_timesdown->palette();
    palette.setColor(QPalette::Window, colour);
    m_timesdown->setPalette(palette);
}
