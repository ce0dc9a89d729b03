// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "PartCountRow.h"
#include "forms/MultiPartForm.h"

class PartGridPanel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PartDetailDialog;
class InputDialog;

// The multi-dimension mode window: a grid of dimensions, each of its own type, joined into one result
// in the chosen format.
class MultiPartWindow final : public ModeWindow {
    Q_OBJECT
public:
    MultiPartWindow(ModeEnvironment& environment, PartDetailDialog& query, InputDialog& input,
                    QWidget* parent = nullptr);

    GenerationRequest readRequest() override { return MultiPartForm::request(inputs(), advancedEntry()); }
    int advancedContext() const override;

    PartGridPanel& grid() const { return *m_grid; }
    // The controls' values, with a prompt read as empty.
    MultiPartForm::Inputs inputs() const;
    // Writes a stored request into the controls, in black; without `formatChosen` the current format
    // choice stays.
    void writeRequest(const GenerationRequest& request, bool formatChosen);
    std::optional<ConfigSnapshot> readConfig() override {
        return ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    }
    void writeConfig(const ConfigSnapshot& snapshot) override {
        writeRequest(snapshot.request, snapshot.formatChosen);
    }
    // setws: applies the dimension count.
    void setwsClick();

protected:
    ModeCheck check() const override { return MultiPartForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_randomcount; }

private:
    QWidget* createContent();
    QWidget* createFormat(QWidget* parent);
    void chooseFormat();

    PartGridPanel* m_grid = nullptr;
    PartCountRow m_count;  // randomws and setws
    QLineEdit* m_randomcount = nullptr;
    QRadioButton* m_randomtype[3] = {};
    QLineEdit* m_rantype3query[4] = {};
    QLineEdit* m_rantypetext[3] = {};
    ModeWidgets::SwitchRow m_switches;
};
