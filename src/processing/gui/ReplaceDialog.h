// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "processing/DataCondition.h"

class ConditionField;
class DialogService;
class QLineEdit;
class QRadioButton;
struct IHelp;

// "替换随机数": the replace form, the condition with its prompt and key rule, the replacement.
class ReplaceDialog final : public QDialog {
    Q_OBJECT
public:
    ReplaceDialog(DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    struct Request {
        DataCondition::ReplaceForm form;
        QString condition;
        QString replacement;
        bool all;
    };
    DataCondition::ReplaceForm form() const;
    void showDialog();
    // "替换一处" (all false) and "替换全部".
    void replaceClick(bool all);

Q_SIGNALS:
    // Starts the "replaceone" or "replaceall" job.
    void jobRequested(const ReplaceDialog::Request& request);

private:
    void chooseForm();

    DialogService& m_dialogs;
    IHelp& m_help;
    QRadioButton* m_forms[3];
    QLineEdit* m_replacinginfo;
    QLineEdit* m_replaceto;
    ConditionField* m_condition;
};
