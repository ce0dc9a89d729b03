// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "forms/RangeForm.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

// The range mode window: random numbers between a minimum and a maximum at a precision (number page)
// or random characters between two characters (character page).
class RangeWindow final : public ModeWindow {
    Q_OBJECT
public:
    explicit RangeWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    GenerationRequest readRequest() override;
    // 1 while the number page is active, 4 while the character page is.
    int advancedContext() const override;

    // The controls' values, with a prompt read as empty.
    RangeForm::Inputs inputs() const;
    // Fills the controls from a request (a configuration being applied): the request's page, every
    // value written in black so that none is taken for a prompt.
    void writeRequest(const GenerationRequest& request);
    // The active page's values and count.
    std::optional<ConfigSnapshot> readConfig() override;
    void writeConfig(const ConfigSnapshot& snapshot) override { writeRequest(snapshot.request); }

protected:
    ModeCheck check() const override { return RangeForm::check(inputs()); }
    QLineEdit* countInput() const override;

private:
    QWidget* createNumberPage();
    QWidget* createCharacterPage();
    QWidget* createContent();

    QTabWidget* m_fwmodetype = nullptr;
    QLineEdit* m_smallvalue = nullptr;
    QLineEdit* m_bigvalue = nullptr;
    QComboBox* m_precisiont = nullptr;
    QLineEdit* m_randomcount = nullptr;
    QLineEdit* m_smallchar = nullptr;
    QLineEdit* m_bigchar = nullptr;
    QLineEdit* m_charrandomcount = nullptr;
    ModeWidgets::SwitchRow m_switches;
};
