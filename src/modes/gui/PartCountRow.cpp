// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartCountRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

// Returns the row by value. Its widgets are parented to parent, but the layout has no parent, so
// the caller must insert it; MultiPartWindow does so with addLayout.
PartCountRow PartCountRow::create(QWidget* parent, const QString& label, const QString& editName,
                                  const QString& prompt, const QString& buttonName) {
    PartCountRow row;
    row.prompt = prompt;
    row.edit = new TextField(QStringLiteral("2"), parent);
    row.edit->setObjectName(editName);
    row.edit->setFixedWidth(120);
    ModeWidgets::inputMethodOff(row.edit);
    InputLimit::installNumberFilter(row.edit, 1);
    InputLimit::installPrompt(row.edit, prompt);
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(row.edit);
    row.edit->setAccessibleName(label);

    // An image-only button: its name says what it does.
    row.button = new QPushButton(parent);
    row.button->setObjectName(buttonName);
    // The button's name comes from the label. Both the full-width colon and a trailing ASCII colon
    // are dropped, so "随机数维数：" yields "应用随机数维数".
    QString subject = QString(label).remove(u'：');
    if (subject.endsWith(u':'))
        subject.chop(1);
    const QString what = QCoreApplication::translate("PartCountRow", "应用%1").arg(subject.trimmed());
    row.button->setAccessibleName(what);
    row.button->setToolTip(what);
    row.button->setAutoDefault(false);
    // When the image cannot be set, a text caption keeps the button visible.
    if (!ModeLook::setButtonImage(row.button, QStringLiteral("ok.bmp")))
        row.button->setText(QCoreApplication::translate("PartCountRow", "确定"));

    row.layout = new QHBoxLayout;
    row.layout->addWidget(caption);
    row.layout->addWidget(row.edit);
    row.layout->addWidget(row.button);
    row.layout->addStretch();
    return row;
}

// While the edit shows its prompt, this returns an empty string instead of the prompt text.
QString PartCountRow::text() const {
    return InputLimit::textOrEmpty(edit, prompt);
}
