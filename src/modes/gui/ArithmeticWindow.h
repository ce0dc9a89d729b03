// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWindow.h"
#include "forms/ArithmeticForm.h"
#include "forms/RowLimitMemory.h"

class QCheckBox;
class WorksheetExport;
class QComboBox;
class QLineEdit;
class QTableWidget;

// The arithmetic mode window: the exercise type, the form with its blank, the range of each given
// quantity and the number of exercises.
class ArithmeticWindow final : public ModeWindow {
    Q_OBJECT
public:
    explicit ArithmeticWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    // The exercises of the last generation, kept for "导出练习卷(&W)…".
    void keepExercises(const ExerciseList& exercises) override;
    WorksheetExport& worksheet() const { return *m_worksheet; }

    GenerationRequest readRequest() override { return ArithmeticForm::request(inputs()); }

    // The controls' values, with the count's prompt read as empty.
    ArithmeticForm::Inputs inputs() const;
    // Writes a stored request into the controls: type and form first (they reset the grid), then the
    // stored rows, the count in black and the switch.
    void writeRequest(const GenerationRequest& request);
    std::optional<ConfigSnapshot> readConfig() override {
        return ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    }
    void writeConfig(const ConfigSnapshot& snapshot) override { writeRequest(snapshot.request); }

protected:
    ModeCheck check() const override { return ArithmeticForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_testcount; }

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
    WorksheetExport* m_worksheet = nullptr;
    RowLimitMemory m_kept;
};
