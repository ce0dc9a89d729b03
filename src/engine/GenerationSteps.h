// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "Exercise.h"
#include "GenerationRequest.h"

class ValueSink;

// What the generation job asks of the windows, in the order it asks. Each step runs on the UI thread
// and returns when it is done; a step returns false (or no request) when the job was stopped and must
// end at once without touching anything more.
class GenerationSteps {
public:
    virtual ~GenerationSteps() = default;

    // Job tag, start signal and wait page unless an animation runs, time-out started.
    virtual bool begin() = 0;
    // Disables the mode window of the running mode and reads its request.
    virtual std::optional<GenerationRequest> takeRequest() = 0;
    // The warning alert ("警告"); returns when the user closed it.
    virtual bool alert(const QString& text) = 0;
    // An error message box with the given title; returns when the user closed it.
    virtual bool showError(const QString& title, const QString& text) = 0;
    // Where a shell that prints as it goes wants the values while they are drawn; null (the windows)
    // takes the whole result in place(). Not asked while an animation runs.
    virtual ValueSink* valueSink() { return nullptr; }
    // Places the result in the boxes, or in the animation window while an animation runs. After values
    // went to valueSink(), `result` holds only what was not streamed (empty when all was).
    virtual bool place(const QString& result) = 0;
    // Right after place(), in the exercise modes: the placed exercises in order, each with its answer.
    virtual bool keepExercises(const ExerciseList& exercises) {
        Q_UNUSED(exercises);
        return true;
    }
    // Appends values (single spaces) to RemoveContent of the context.
    virtual bool addToExclusion(int context, const QString& values) = 0;
    virtual bool enableModeWindow() = 0;
    // End-of-job steps: time-out stopped, end signal, wait page hidden, job tag cleared, windows enabled.
    virtual void finish() = 0;
};
