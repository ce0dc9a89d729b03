// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitPages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "widgets/RecordLook.h"

// With no parent, the page is its own tool window, frameless and kept on top. The two labels are
// its children and go with it. The event filter on the cancel label makes it act as a link.
WaitPage::WaitPage(const QString& objectName, QSize size, const QString& title, const QString& text)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_size(size),
      m_text(new QLabel(text, this)),
      m_cancel(new QLabel(QCoreApplication::translate("WaitPages", "取消"), this)) {
    setObjectName(objectName);
    setWindowTitle(title);
    RecordLook::applyWindowBackground(this);
    m_text->setObjectName(QStringLiteral("waitcontent"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setStyleSheet(QStringLiteral("color: navy; text-decoration: underline;"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_cancel);
    fitText();
}

// For example, TFMakeLoad is 226x42: a size hint 250 wide gives a fixed 250x42. The height always
// stays as given.
void WaitPage::fitText() {
    // The page keeps its size; only a text longer than it holds (a translation) widens it.
    setFixedSize(qMax(m_size.width(), sizeHint().width()), m_size.height());
}

void WaitPage::setTexts(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_text->setText(text);
    fitText();
}

QString WaitPage::text() const {
    return m_text->text();
}

// Centres on the primary screen's full geometry. With no primary screen, the page shows where it
// last was. raise brings it above other windows.
void WaitPage::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
}

// Only a left-button release on the cancel label emits. It is consumed, so the label sees nothing
// more; every other event goes to the base filter.
bool WaitPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cancel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT cancelRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The generation page, 226 by 42, with fixed texts.
TFMakeLoad::TFMakeLoad()
    : WaitPage(QStringLiteral("TFMakeLoad"), QSize(226, 42),
               QCoreApplication::translate("WaitPages", "正在生成"),
               QCoreApplication::translate("WaitPages", "正在生成随机数，请稍后……")) {}

// The title and text here are generic; showDealingPage replaces them for the operation before
// showing the page.
TFDealLoad::TFDealLoad()
    : WaitPage(QStringLiteral("TFDealLoad"), QSize(307, 42), QCoreApplication::translate("WaitPages", "正在"),
               QCoreApplication::translate("WaitPages", "正在，请稍后……")) {}
