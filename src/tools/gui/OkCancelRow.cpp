// SPDX-License-Identifier: GPL-3.0-or-later
#include "OkCancelRow.h"

#include <QHBoxLayout>
#include <QPushButton>


#include "widgets/ModeLook.h"

QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ModeLook::setButtonImage(ok, QStringLiteral("ok.bmp"));
    ModeLook::setButtonImage(cancel, QStringLiteral("cancel.bmp"));
    // The accessible names copy the captions the caller gave the buttons, so a screen reader
    // speaks the same words that are shown.
    ok->setAccessibleName(ok->text());
    cancel->setAccessibleName(cancel->text());
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    // The stretch comes before both buttons and takes the free width, which keeps OK and Cancel
    // together at the right edge of the row.
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
