#pragma once

#include "DwCountRow.h"
#include "FwModeWidgets.h"
#include "ModeWindow.h"
#include "engine/multidimension/DwModeChecks.h"

class DwGridPanel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFDwQuery;
class TFInput;

// The multi-dimension mode window: a grid of dimensions, each of its own type, joined into one result
// in the chosen format.
class TFDwMode final : public ModeWindow {
    Q_OBJECT
public:
    TFDwMode(ModeEnvironment& environment, TFDwQuery& query, TFInput& input, QWidget* parent = nullptr);

    GenerationRequest readRequest() override;
    int advancedContext() const override;

    DwGridPanel& grid() const { return *m_grid; }
    // The controls' values, with a prompt read as empty.
    DwModeInputs inputs() const;
    // setws: applies the dimension count.
    void setwsClick();

protected:
    bool validate() override;

private:
    QWidget* createContent();
    QWidget* createFormat(QWidget* parent);
    void chooseFormat();

    DwGridPanel* m_grid = nullptr;
    DwCountRow m_count;  // randomws and setws
    QLineEdit* m_randomcount = nullptr;
    QRadioButton* m_randomtype[3] = {};
    QLineEdit* m_rantype3query[4] = {};
    QLineEdit* m_rantypetext[3] = {};
    FwModeWidgets::SwitchRow m_switches;
};
