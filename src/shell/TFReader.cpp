// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFReader.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScreen>

#include "RecordLook.h"

// Opens as a top-level window sized 320×260 and, when a screen is known, centred on its available
// area.
TFReader::TFReader(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFReader"));
    m_infogroup = new QGroupBox(this);
    m_infogroup->setObjectName(QStringLiteral("infogroup"));
    m_infobrowser = new QPlainTextEdit(this);
    m_infobrowser->setObjectName(QStringLiteral("infobrowser"));
    m_infobrowser->setReadOnly(true);
    // Read-only, yet reachable by keyboard and readable by screen readers.
    m_infobrowser->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setCaptions(QStringLiteral("XX查看器"), QStringLiteral("XX查看器"));
    resize(320, 260);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// The group caption doubles as the memo's accessible name, so screen readers announce it by that
// caption.
void TFReader::setCaptions(const QString& title, const QString& groupCaption) {
    setWindowTitle(title);
    m_infogroup->setTitle(groupCaption);
    m_infobrowser->setAccessibleName(groupCaption);
}

void TFReader::resizeEvent(QResizeEvent* event) {
    // The background is reapplied on every resize.
    RecordLook::applyWindowBackground(this);
    // The designed sizes count the window's frame: the group 39 narrower and 70 lower, the memo 63 and 102.
    m_infogroup->setGeometry(8, 4, std::max(0, width() + 16 - 39), std::max(0, height() + 39 - 70));
    // At 320×260 the group becomes 297×229 and the memo 273×197; max(0, …) keeps a very small
    // window from giving negative sizes.
    m_infobrowser->setGeometry(20, 24, std::max(0, width() + 16 - 63), std::max(0, height() + 39 - 102));
    QWidget::resizeEvent(event);
}

void TFReader::closeEvent(QCloseEvent* event) {
    // The memo is emptied on close, so reopening the viewer shows no old text.
    m_infobrowser->clear();
    QWidget::closeEvent(event);
}
