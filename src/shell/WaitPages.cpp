// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitPages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "RecordLook.h"

// The page is a parentless, frameless tool window that stays on top. Its "取消" label acts as a link
// through the event filter installed on it.
WaitPage::WaitPage(const QString& objectName, QSize size, const QString& title, const QString& text)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_text(new QLabel(text, this)),
      m_cancel(new QLabel(QStringLiteral("取消"), this)) {
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(size);
    RecordLook::applyWindowBackground(this);
    m_text->setObjectName(QStringLiteral("waitcontent"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setStyleSheet(QStringLiteral("color: navy; text-decoration: underline;"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_cancel);
}

void WaitPage::setTexts(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_text->setText(text);
}

QString WaitPage::text() const {
    return m_text->text();
}

void WaitPage::showCentred() {
    // Example: a 226×42 page has rect().center() at (112, 20). On a 1920×1080 primary screen whose
    // centre is (960, 540), it moves to (848, 520). Without a primary screen it shows wherever it
    // already is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
}

bool WaitPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the cancel label emits cancelRequested, and that event is
    // consumed. Every other event goes on to QWidget's filter.
    if (watched == m_cancel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT cancelRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Both pages share WaitPage's layout and cancel link and differ only in name, fixed size and
// texts.
TFMakeLoad::TFMakeLoad()
    : WaitPage(QStringLiteral("TFMakeLoad"), QSize(226, 42), QStringLiteral("正在生成"),
               QStringLiteral("正在生成随机数，请稍后……")) {}

TFDealLoad::TFDealLoad()
    : WaitPage(QStringLiteral("TFDealLoad"), QSize(307, 42), QStringLiteral("正在"),
               QStringLiteral("正在，请稍后……")) {}
