// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplaceDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ConditionField.h"
#include "widgets/InputLimit.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

using DataCondition::ReplaceForm;

// The flags give a title bar and close button only, and MSWindowsFixedSizeDialogHint, to match
// setFixedSize below.
ReplaceDialog::ReplaceDialog(DialogService& dialogs, IHelp& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_help(help) {
    setObjectName(QStringLiteral("TFDataReplace"));
    setWindowTitle(tr("替换随机数"));
    RecordLook::applyWindowBackground(this);
    auto* group = new QGroupBox(tr("替换随机数"), this);
    auto* forms = new QButtonGroup(this);
    auto* formRow = new QVBoxLayout;
    // Button index i stands for ReplaceForm value i + 1, and form() relies on the same mapping.
    // The QButtonGroup keeps exactly one of the three checked.
    for (int i = 0; i < 3; ++i) {
        const auto form = static_cast<ReplaceForm>(i + 1);
        m_forms[i] = new QRadioButton(DataCondition::shownCaption(DataCondition::replaceChoice(form)), group);
        m_forms[i]->setObjectName(QStringLiteral("replaceform%1").arg(i + 1));
        forms->addButton(m_forms[i]);
        formRow->addWidget(m_forms[i]);
        // A change of choice emits toggled twice, off for the old button and on for the new one.
        // Reacting only to on runs chooseForm once.
        connect(m_forms[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                chooseForm();
        });
    }
    m_replacinginfo = new TextField(group);
    m_replacinginfo->setObjectName(QStringLiteral("replacinginfo"));
    m_replacinginfo->setAccessibleName(tr("替换内容："));
    m_replacinginfo->setMinimumWidth(360);
    // The condition text is read through the ConditionField built over m_replacinginfo, not from
    // the line edit directly.
    m_condition = new ConditionField(m_replacinginfo);
    m_replaceto = new TextField(group);
    m_replaceto->setObjectName(QStringLiteral("replaceto"));
    m_replaceto->setAccessibleName(tr("替换为："));

    auto* form = new QFormLayout(group);
    form->addRow(tr("替换类型："), formRow);
    form->addRow(tr("替换内容："), m_replacinginfo);
    form->addRow(tr("替换为："), m_replaceto);

    auto* one = new QPushButton(tr("替换一处"), this);
    one->setObjectName(QStringLiteral("replaceonebutton"));
    auto* all = new QPushButton(tr("替换全部"), this);
    all->setObjectName(QStringLiteral("replaceallbutton"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancelbutton"));
    // With autoDefault off, none of the buttons becomes the default when it takes the focus. So
    // Enter in a field does not start a replacement.
    for (QPushButton* button : {one, all, cancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(one);
    buttons->addWidget(all);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Checking the first form fires toggled, so the condition field gets its choice before the
    // first show. The fixed size is taken only after the layout is complete.
    m_forms[0]->setChecked(true);
    setFixedSize(sizeHint());
    connect(one, &QPushButton::clicked, this, [this] { replaceClick(false); });
    connect(all, &QPushButton::clicked, this, [this] { replaceClick(true); });
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::hide);
}

// The checked index maps back to index + 1. ReplaceForm::One is the fallback when no button is
// checked.
ReplaceForm ReplaceDialog::form() const {
    for (int i = 0; i < 3; ++i) {
        if (m_forms[i]->isChecked())
            return static_cast<ReplaceForm>(i + 1);
    }
    return ReplaceForm::One;
}

void ReplaceDialog::chooseForm() {
    m_condition->setChoice(DataCondition::replaceChoice(form()));
}

// The focus goes to the "替换为" field.
void ReplaceDialog::showDialog() {
    show();
    raise();
    activateWindow();
    m_replaceto->setFocus();
}

// Only the condition is checked. A non-empty alert text stops the request, and the dialog stays
// open for correction. The replacement text is passed on as it is.
void ReplaceDialog::replaceClick(bool all) {
    const QString condition = m_condition->text();
    const QString alert = DataCondition::replaceInputAlert(condition);
    if (!alert.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, alert, this);
        return;
    }
    // The dialog is hidden before jobRequested is emitted.
    hide();
    Q_EMIT jobRequested({form(), condition, m_replaceto->text(), all});
}
