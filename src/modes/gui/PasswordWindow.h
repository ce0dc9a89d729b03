// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "forms/PasswordForm.h"

class QCheckBox;
class QLineEdit;

// The password mode window: a password length, the character classes and a count.
class PasswordWindow final : public ModeWindow {
    Q_OBJECT
public:
    explicit PasswordWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    GenerationRequest readRequest() override;
    int advancedContext() const override;

    // The controls' values, with a prompt read as empty.
    PasswordForm::Inputs inputs() const;
    // Fills the controls from a request (a configuration being applied), values in black.
    void writeRequest(const GenerationRequest& request);
    std::optional<ConfigSnapshot> readConfig() override {
        return ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    }
    void writeConfig(const ConfigSnapshot& snapshot) override { writeRequest(snapshot.request); }

protected:
    ModeCheck check() const override { return PasswordForm::check(inputs()); }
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
