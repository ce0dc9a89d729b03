#pragma once

#include "FcModeChecks.h"
#include "ModeWindow.h"
#include "RowLimitMemory.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

// The arithmetic mode window: the exercise type, the form with its blank, the range of each given
// quantity and the number of exercises.
class TFFcMode final : public ModeWindow {
    Q_OBJECT
public:
    explicit TFFcMode(ModeEnvironment& environment, QWidget* parent = nullptr);

    GenerationRequest readRequest() override;

    // The controls' values, with the count's prompt read as empty.
    FcModeInputs inputs() const;

protected:
    bool validate() override;

private:
    QWidget* createContent();
    // Choosing a type refills the forms and chooses the first; choosing a form sets the grid's rows.
    void testtypeChange();
    void testoptionChange();

    QComboBox* m_testtype = nullptr;
    QComboBox* m_testoption = nullptr;
    QTableWidget* m_valueset = nullptr;
    QLineEdit* m_testcount = nullptr;
    QCheckBox* m_randomnewline = nullptr;
    RowLimitMemory m_kept;
};
