// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitBanner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// The covered widget is the parent, so the panel is a child drawn over it that moves with it. It
// starts hidden until popUp.
WaitBanner::WaitBanner(const QString& objectName, const QString& text, QWidget* covered)
    : QFrame(covered),
      m_label(new QLabel(text, this)),
      m_cancel(new QPushButton(QCoreApplication::translate("WaitBanner", "取消"), this)) {
    setObjectName(objectName);
    m_cancel->setObjectName(objectName + QStringLiteral("cancel"));
    setFrameShape(QFrame::StyledPanel);
    // The background is filled so the busy widget's content does not show through the panel.
    setAutoFillBackground(true);
    setAccessibleName(text);
    m_label->setAccessibleName(text);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &WaitBanner::cancelled);
    // The panel watches the covered widget's events so it can recentre on each resize.
    covered->installEventFilter(this);
    hide();
}

void WaitBanner::popUp() {
    // The size is fitted to the text before centring. For example, a 200x60 panel over a 400x300
    // widget moves to (100,120).
    adjustSize();
    centre();
    show();
    raise();
    m_cancel->setFocus();
}

void WaitBanner::centre() {
    const QWidget* covered = parentWidget();
    // When the panel is larger than the covered widget, the coordinates go negative and the panel
    // overhangs on both sides.
    move((covered->width() - width()) / 2, (covered->height() - height()) / 2);
}

bool WaitBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centre();
    // The filter never consumes an event; every event still reaches the covered widget.
    return QFrame::eventFilter(watched, event);
}

void WaitBanner::keyPressEvent(QKeyEvent* event) {
    // Escape, which the focused button passes up unhandled, cancels just like the button. It is
    // not passed to the base class.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT cancelled();
        return;
    }
    QFrame::keyPressEvent(event);
}
