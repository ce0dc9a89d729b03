// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "forms/PwModeForm.h"

class QCheckBox;
class QLineEdit;

// The password mode window: a password length, the character classes and a count.
class TFPwMode final : public ModeWindow {
    Q_OBJECT
public:
    explicit TFPwMode(ModeEnvironment& environment, QWidget* parent = nullptr);

    GenerationRequest readRequest() override;
    int advancedContext() const override;

    // The controls' values, with a prompt read as empty.
    PwModeForm::Inputs inputs() const;

protected:
    ModeCheck check() const override { return PwModeForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_randomcount; }

private:
    QWidget* createContent();

    QLineEdit* m_randomlength = nullptr;
    QCheckBox* m_optionlower = nullptr;
    QCheckBox* m_optionupper = nullptr;
    QCheckBox* m_optionnumber = nullptr;
    QCheckBox* m_optionsign = nullptr;
    QLineEdit* m_randomcount = nullptr;
    ModeWidgets::SwitchRow m_switches;
};
