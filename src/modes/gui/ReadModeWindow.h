// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "ModeWindow.h"

class RandomSource;
class ResultWindow;

// The frame of the file, image and audio windows: they do their work inside the window and start no
// job. Each has a result window that takes the record window's place below it; F1 there presses
// "开始", closing it ends the program, and leaving the mode hides it and stops the window's work.
// Like every mode window, each reads its controls into its form's Inputs and overrides check() with
// the form's check; its start() runs validate() first and then does the window's work.
class ReadModeWindow : public ModeWindow {
    Q_OBJECT
public:
    ReadModeWindow(ModeEnvironment& environment, const ModeInfo& info, std::unique_ptr<ResultWindow> result,
                   QWidget* parent = nullptr);
    ~ReadModeWindow() override;

    QWidget* companion() const override;
    void leaving() override;

    // "开始" (the button, F1 here or in the result window).
    virtual void start() = 0;

    // These windows start no job.
    GenerationRequest readRequest() override { return {}; }

protected:
    // Stops what the window keeps doing (timer, player) when the mode is left.
    virtual void stopWork() {}
    RandomSource& random() const { return *m_random; }
    ResultWindow& resultWindow() const { return *m_result; }

private:
    std::unique_ptr<ResultWindow> m_result;
    std::unique_ptr<RandomSource> m_random;
};
