// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DwCountRow.h"
#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "forms/CpModeForm.h"

class DwGridPanel;
class QLineEdit;
class TFDwQuery;
class TFInput;

// The combination mode window: a grid of groups, each of its own type, whose values are written one
// after the other. The window can be resized; the grid takes the room.
class TFCpMode final : public ModeWindow {
    Q_OBJECT
public:
    TFCpMode(ModeEnvironment& environment, TFDwQuery& query, TFInput& input, QWidget* parent = nullptr);

    GenerationRequest readRequest() override { return CpModeForm::request(inputs(), advancedEntry()); }
    int advancedContext() const override;

    DwGridPanel& grid() const { return *m_grid; }
    // The controls' values, with a prompt read as empty.
    CpModeForm::Inputs inputs() const;
    // Writes a stored request into the controls, in black.
    void writeRequest(const GenerationRequest& request);
    // setitemcount: applies the group count.
    void setitemcountClick();

protected:
    ModeCheck check() const override { return CpModeForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_randomcount; }

private:
    QWidget* createContent();

    DwGridPanel* m_grid = nullptr;
    DwCountRow m_count;  // itemcount and setitemcount
    QLineEdit* m_randomcount = nullptr;
    ModeWidgets::SwitchRow m_switches;
};
