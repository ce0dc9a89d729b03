// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/Exercise.h"
#include "engine/GenerationRequest.h"

// The mode window a generation job works for: it gives the request, is disabled while the job runs and
// keeps the advanced parameter table that the add-after update changes.
class GenerationClient {
public:
    virtual ~GenerationClient() = default;
    virtual QString modeTag() const = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual GenerationRequest readRequest() = 0;
    virtual void addToExclusion(int context, const QString& values) = 0;
    // The exercise modes: the exercises just placed, each with its answer.
    virtual void keepExercises(const ExerciseList& exercises) { Q_UNUSED(exercises); }
};
