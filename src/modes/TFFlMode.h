// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadModeWindow.h"
#include "forms/FlModeForm.h"

class FileListPanel;
class QLineEdit;
class TFFlResult;

// The file mode window: a list of files and how many of them to open with their default programs.
class TFFlMode final : public ReadModeWindow {
    Q_OBJECT
public:
    explicit TFFlMode(ModeEnvironment& environment, QWidget* parent = nullptr);

    TFFlResult& result() const;
    FileListPanel& list() const { return *m_list; }

    // The checks, then count distinct files picked at random are opened; what could not be opened is
    // reported.
    void start() override;

protected:
    ModeCheck check() const override { return FlModeForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_opencount; }

private:
    QWidget* createContent();
    FlModeForm::Inputs inputs() const;

    FileListPanel* m_list = nullptr;
    QLineEdit* m_opencount = nullptr;
};
