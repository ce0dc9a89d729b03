// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModeWindow.h"
#include "forms/EquationForm.h"
#include "forms/RowLimitMemory.h"

class QCheckBox;
class WorksheetExport;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The linear-equation mode window: the number of terms, each term's unknown with its value range, the
// range of its coefficients, and the number of systems.
class EquationWindow final : public ModeWindow {
    Q_OBJECT
public:
    explicit EquationWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    // The exercises of the last generation, kept for "导出练习卷(&W)…".
    void keepExercises(const ExerciseList& exercises) override;
    WorksheetExport& worksheet() const { return *m_worksheet; }

    GenerationRequest readRequest() override { return EquationForm::request(inputs()); }

    // The grids' data rows and the controls' values, with the count's prompt read as empty.
    EquationForm::Inputs inputs() const;
    // The element count edit as typed, its prompt read as empty.
    QString elementCount() const;
    // Writes a stored request into the controls: the element count as stored, one row per stored term
    // in both grids, the count in black and the switch.
    void writeRequest(const GenerationRequest& request, const QString& elementCount);
    // With the element count as typed.
    std::optional<ConfigSnapshot> readConfig() override;
    void writeConfig(const ConfigSnapshot& snapshot) override {
        writeRequest(snapshot.request, snapshot.elementCount);
    }

    // `setelementcount`: checks the element count and sets both grids and `eqquery` to it; false (after
    // the warning) when the count is unusable.
    bool setelementcountClick();

protected:
    ModeCheck check() const override { return EquationForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_testcount; }

private:
    QWidget* createContent();
    void setTerms(int n);
    // `eqquery` for `n` terms: shown from its start, the whole form in the tooltip.
    void showQuery(int n);

    QLineEdit* m_elementcount = nullptr;
    QPushButton* m_setelementcount = nullptr;
    QLineEdit* m_eqquery = nullptr;
    QTableWidget* m_elementset1 = nullptr;
    QTableWidget* m_elementset2 = nullptr;
    QLineEdit* m_testcount = nullptr;
    QCheckBox* m_randomnewline = nullptr;
    WorksheetExport* m_worksheet = nullptr;
    RowLimitMemory m_keptK;
    RowLimitMemory m_keptX;
};
