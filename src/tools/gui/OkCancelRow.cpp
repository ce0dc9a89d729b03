// SPDX-License-Identifier: GPL-3.0-or-later
#include "OkCancelRow.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "modes/ModeWindow.h"

QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ModeWindow::setButtonImage(ok, QStringLiteral("ok.bmp"));
    ModeWindow::setButtonImage(cancel, QStringLiteral("cancel.bmp"));
    ok->setAccessibleName(ok->text());
    cancel->setAccessibleName(cancel->text());
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
