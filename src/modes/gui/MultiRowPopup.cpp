// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultiRowPopup.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QSizeGrip>

namespace {

QPlainTextEdit* memo(const QString& name, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(MultiRowPopup::tr("多行列举"));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    return edit;
}

}  // namespace

MultiRowPopup::MultiRowPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TFLjQuery"));
    setWindowTitle(tr("多行列举"));
    // Showing it under the set input must not take the focus from there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_rowsitem = memo(QStringLiteral("rowsitem"), this);
    m_rowsitem2 = memo(QStringLiteral("rowsitem2"), this);

    // Both memos fill the client area; the size grip in the corner between the scroll bars is the
    // sizing frame a window without title bar lacks.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_rowsitem, 0, 0);
    layout->addWidget(m_rowsitem2, 0, 0);
    auto* grip = new QSizeGrip(this);
    grip->setObjectName(QStringLiteral("sizegrip"));
    layout->addWidget(grip, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    resize(407, 120);
    useMemo(1);
}

void MultiRowPopup::useMemo(int memo) {
    m_rowsitem->setVisible(memo != 2);
    m_rowsitem2->setVisible(memo == 2);
}
