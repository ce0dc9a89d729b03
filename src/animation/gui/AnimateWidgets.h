// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class DialogService;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

// Controls the animation settings windows share.
namespace AnimateWidgets {

// The unit list `xunits` ("秒", "毫秒"), which cannot be typed into.
QComboBox* unitList(QWidget* parent);
// The interval field `xtime`: digits and backspace only.
void intervalField(QLineEdit* field);
// A label that names `field` for the keyboard and for screen readers.
QLabel* buddyLabel(const QString& text, QWidget* field, QWidget* parent);
// "确定" (`okbutton`, the default button) runs `ok`; "取消" (`cancelbutton`) rejects the dialog.
QHBoxLayout* okCancelRow(QDialog* dialog, std::function<void()> ok);
// The message when animate.ini cannot be written.
void saveFailed(DialogService& dialogs, QWidget* parent, const QString& reason);

}  // namespace AnimateWidgets
