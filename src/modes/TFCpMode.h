#pragma once

#include "DwCountRow.h"
#include "FwModeWidgets.h"
#include "ModeWindow.h"
#include "engine/multidimension/DwModeChecks.h"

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

    GenerationRequest readRequest() override;
    int advancedContext() const override;

    DwGridPanel& grid() const { return *m_grid; }
    DwModeInputs inputs() const;
    // setitemcount: applies the group count.
    void setitemcountClick();

protected:
    bool validate() override;

private:
    QWidget* createContent();

    DwGridPanel* m_grid = nullptr;
    DwCountRow m_count;  // itemcount and setitemcount
    QLineEdit* m_randomcount = nullptr;
    FwModeWidgets::SwitchRow m_switches;
};
