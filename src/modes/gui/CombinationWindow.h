// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "PartCountRow.h"
#include "forms/CombinationForm.h"

class PartGridPanel;
class QLineEdit;
class PartDetailDialog;
class InputDialog;

// The combination mode window: a grid of groups, each of its own type, whose values are written one
// after the other. The window can be resized; the grid takes the room.
class CombinationWindow final : public ModeWindow {
    Q_OBJECT
public:
    CombinationWindow(ModeEnvironment& environment, PartDetailDialog& query, InputDialog& input,
                      QWidget* parent = nullptr);

    GenerationRequest readRequest() override { return CombinationForm::request(inputs(), advancedEntry()); }
    int advancedContext() const override;

    PartGridPanel& grid() const { return *m_grid; }
    // The controls' values, with a prompt read as empty.
    CombinationForm::Inputs inputs() const;
    // Writes a stored request into the controls, in black.
    void writeRequest(const GenerationRequest& request);
    std::optional<ConfigSnapshot> readConfig() override {
        return ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    }
    void writeConfig(const ConfigSnapshot& snapshot) override { writeRequest(snapshot.request); }
    // setitemcount: applies the group count.
    void setitemcountClick();

protected:
    ModeCheck check() const override { return CombinationForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_randomcount; }

private:
    QWidget* createContent();

    PartGridPanel* m_grid = nullptr;
    PartCountRow m_count;  // itemcount and setitemcount
    QLineEdit* m_randomcount = nullptr;
    ModeWidgets::SwitchRow m_switches;
};
