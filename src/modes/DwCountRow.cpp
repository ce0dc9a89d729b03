// SPDX-License-Identifier: GPL-3.0-or-later
#include "DwCountRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "InputLimit.h"
#include "ModeWidgets.h"
#include "ModeWindow.h"

DwCountRow DwCountRow::create(QWidget* parent, const QString& label, const QString& editName,
                              const QString& prompt, const QString& buttonName) {
    DwCountRow row;
    row.prompt = prompt;
    // The edit opens holding "2", not its prompt. The prompt is kept in the row because text()
    // hands it to InputLimit::textOrEmpty later.
    row.edit = new QLineEdit(QStringLiteral("2"), parent);
    row.edit->setObjectName(editName);
    row.edit->setFixedWidth(120);
    ModeWidgets::inputMethodOff(row.edit);
    InputLimit::installNumberFilter(row.edit, 1);
    InputLimit::installPrompt(row.edit, prompt);
    auto* caption = new QLabel(label, parent);
    // The buddy lets the label's mnemonic move focus to the edit, and the accessible name repeats
    // the label for screen readers.
    caption->setBuddy(row.edit);
    row.edit->setAccessibleName(label);

    // An image-only button: its name says what it does.
    row.button = new QPushButton(parent);
    row.button->setObjectName(buttonName);
    // The button's name is the label without its full-width colons and one trailing ASCII colon:
    // for example, "数量：" becomes "数量", giving "应用数量".
    QString subject = QString(label).remove(u'：');
    if (subject.endsWith(u':'))
        subject.chop(1);
    const QString what = QCoreApplication::translate("DwCountRow", "应用%1").arg(subject.trimmed());
    row.button->setAccessibleName(what);
    row.button->setToolTip(what);
    // With auto-default off, the button does not become a dialog's default button when it has
    // focus.
    row.button->setAutoDefault(false);
    // When the image cannot be set, plain text gives the button a visible label.
    if (!ModeWindow::setButtonImage(row.button, QStringLiteral("ok.bmp")))
        row.button->setText(QCoreApplication::translate("DwCountRow", "确定"));

    // The layout is returned without a parent for the caller to insert, while the widgets are
    // already owned by `parent`.
    row.layout = new QHBoxLayout;
    row.layout->addWidget(caption);
    row.layout->addWidget(row.edit);
    row.layout->addWidget(row.button);
    row.layout->addStretch();
    return row;
}

QString DwCountRow::text() const {
    return InputLimit::textOrEmpty(edit, prompt);
}
