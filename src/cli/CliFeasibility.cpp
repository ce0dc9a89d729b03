// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliFeasibility.h"

#include "CliJob.h"
#include "engine/Feasibility.h"

// Assesses the request without drawing anything. A problem goes to stderr with exit NotGenerated;
// otherwise the lines are joined by newlines and end with one more newline on stdout.
int runFeasibility(const GenerationRequest& request) {
    const Feasibility feasibility = FeasibilityCheck::assess(request);
    if (!feasibility.ok()) {
        printMessage(feasibility.problem);
        return CliExit::NotGenerated;
    }
    writeTo(stdout, FeasibilityCheck::lines(feasibility).join(u'\n') + u'\n');
    return CliExit::Done;
}
