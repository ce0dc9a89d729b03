// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimateWidgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/MessageText.h"
#include "widgets/InputLimit.h"
#include "platform/gui/DialogService.h"

namespace AnimateWidgets {

// Index 0 is seconds and index 1 is milliseconds. The list is not editable, so no other unit can
// be entered.
QComboBox* unitList(QWidget* parent) {
    auto* units = new QComboBox(parent);
    units->setObjectName(QStringLiteral("xunits"));
    units->addItems({QCoreApplication::translate("AnimateWidgets", "秒"),
                     QCoreApplication::translate("AnimateWidgets", "毫秒")});
    units->setEditable(false);
    units->setAccessibleName(QCoreApplication::translate("AnimateWidgets", "相隔时间的单位"));
    return units;
}

void intervalField(QLineEdit* field) {
    field->setObjectName(QStringLiteral("xtime"));
    field->setMaximumWidth(100);
    InputLimit::installNumberFilter(field, 1);
}

// The field, not the label, gets the accessible name: the label text without a closing full-width
// or ASCII colon, so "Interval:" becomes "Interval". The buddy link sends the label's shortcut to
// the field.
QLabel* buddyLabel(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    QString name = text;
    if (name.endsWith(u'：') || name.endsWith(u':'))
        name.chop(1);
    field->setAccessibleName(name);
    return label;
}

// OK is not connected to accept, so `ok` itself must close the dialog when it wants to. Running
// with the dialog as context drops the connection once the dialog is gone. Being the default
// button, OK is what Enter presses. The returned row has no parent until a layout takes it.
QHBoxLayout* okCancelRow(QDialog* dialog, std::function<void()> ok) {
    auto* okButton = new QPushButton(QCoreApplication::translate("AnimateWidgets", "确定"), dialog);
    okButton->setObjectName(QStringLiteral("okbutton"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("AnimateWidgets", "取消"), dialog);
    cancelButton->setObjectName(QStringLiteral("cancelbutton"));
    QObject::connect(okButton, &QPushButton::clicked, dialog, std::move(ok));
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    return row;
}

// The reason loses its own end mark before it goes into the message, whose text closes with its
// own mark.
void saveFailed(DialogService& dialogs, QWidget* parent, const QString& reason) {
    dialogs.error(parent, QCoreApplication::translate("AnimateWidgets", "保存出错"),
                  QCoreApplication::translate("AnimateWidgets", "无法保存animate.ini：%1！")
                      .arg(MessageText::withoutEndMark(reason)));
}

}  // namespace AnimateWidgets
