// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "widgets/InputLimit.h"
#include "ModeWidgets.h"
#include "engine/AdvancedParams.h"

namespace {

// The same text is installed as the edit's prompt and passed to textOrEmpty, so a showing prompt
// is read back as empty; the two uses must stay the same string.
QString lengthPrompt() {
    return PasswordWindow::tr("请输入密码长度");
}
QString countPrompt() {
    return PasswordWindow::tr("请输入随机数数量");
}

}  // namespace

// The content is built and handed to the base window while the window is constructed.
PasswordWindow::PasswordWindow(ModeEnvironment& environment, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Password), parent) {
    setContent(createContent());
}

QWidget* PasswordWindow::createContent() {
    auto* content = new QWidget;
    // Wide enough for the whole menu bar of the frame.
    content->setMinimumWidth(410);
    auto* info = new QGroupBox(tr("请设置密码长度、密码选项和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* grid = new QGridLayout(info);
    // Only the edit column stretches, so the labels keep their width and the edits take the rest.
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);
    // Row 0 holds the length, row 1 the options group, and row 2 the count.
    m_randomlength = ModeWidgets::labelledEdit(grid, 0, tr("密码长度："), QStringLiteral("randomlength"));

    auto* options = new QGroupBox(tr("密码选项"), info);
    options->setObjectName(QStringLiteral("randomoption"));
    m_optionlower = ModeWidgets::checkBox(options, QStringLiteral("optionlower"), tr("小写字母"), false);
    m_optionupper = ModeWidgets::checkBox(options, QStringLiteral("optionupper"), tr("大写字母"), false);
    m_optionnumber = ModeWidgets::checkBox(options, QStringLiteral("optionnumber"), tr("数字"), false);
    m_optionsign = ModeWidgets::checkBox(options, QStringLiteral("optionsign"), tr("特殊符号"), false);
    auto* optionRow = new QHBoxLayout(options);
    for (QCheckBox* box : {m_optionlower, m_optionupper, m_optionnumber, m_optionsign})
        optionRow->addWidget(box);
    optionRow->addStretch();
    // The options group spans both columns of row 1, under the label and the edit alike.
    grid->addWidget(options, 1, 0, 1, 2);

    m_randomcount = ModeWidgets::labelledEdit(grid, 2, tr("随机数数量："), QStringLiteral("randomcount"));

    // The filters and prompts go on the two text edits only; the check boxes need neither.
    InputLimit::installNumberFilter(m_randomlength, 1);
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomlength, lengthPrompt());
    InputLimit::installPrompt(m_randomcount, countPrompt());

    // The switch row holds the repeat and newline switches that inputs() reads. Its callback opens
    // the advanced settings.
    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });

    auto* layout = new QVBoxLayout(content);
    layout->addWidget(info);
    layout->addLayout(m_switches.layout);
    return content;
}

// The controls are gathered without validation; check() validates these same inputs, and
// readRequest builds the request from them.
PasswordForm::Inputs PasswordWindow::inputs() const {
    PasswordForm::Inputs in;
    in.length = InputLimit::textOrEmpty(m_randomlength, lengthPrompt());
    in.lower = m_optionlower->isChecked();
    in.upper = m_optionupper->isChecked();
    in.digits = m_optionnumber->isChecked();
    in.signs = m_optionsign->isChecked();
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    // The repeat and newline settings come from the shared switch row, not from this window's own
    // group.
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

// The length is written and set to the value colour, so it is not mistaken for a prompt. The count
// and switches are written by the same helper the other modes use.
void PasswordWindow::writeRequest(const GenerationRequest& request) {
    m_randomlength->setText(request.randomLength);
    InputLimit::setPromptColour(m_randomlength, false);
    m_optionlower->setChecked(request.passwordOptions.Lower);
    m_optionupper->setChecked(request.passwordOptions.Upper);
    m_optionnumber->setChecked(request.passwordOptions.Digits);
    m_optionsign->setChecked(request.passwordOptions.Signs);
    ModeWidgets::writeCountAndSwitches(m_randomcount, m_switches, request);
}

// The request joins the controls' values with the advanced settings chosen for this window.
GenerationRequest PasswordWindow::readRequest() {
    return PasswordForm::request(inputs(), advancedEntry());
}

// This context selects which advanced settings apply to the password mode.
int PasswordWindow::advancedContext() const {
    return AdvancedContext::Password;
}
