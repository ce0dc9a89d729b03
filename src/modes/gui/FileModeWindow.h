// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadModeWindow.h"
#include "forms/FileModeForm.h"

class FileListPanel;
class QLineEdit;
class FileResultWindow;

// The file mode window: a list of files and how many of them to open with their default programs.
class FileModeWindow final : public ReadModeWindow {
    Q_OBJECT
public:
    explicit FileModeWindow(ModeEnvironment& environment, QWidget* parent = nullptr);

    FileResultWindow& result() const;
    FileListPanel& list() const { return *m_list; }

    // The checks, then count distinct files picked at random are opened; what could not be opened is
    // reported.
    void start() override;

protected:
    ModeCheck check() const override { return FileModeForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_opencount; }

private:
    QWidget* createContent();
    FileModeForm::Inputs inputs() const;

    FileListPanel* m_list = nullptr;
    QLineEdit* m_opencount = nullptr;
};
