// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "forms/ModeForm.h"

// The list window's form: its prompts, inputs, checks and job request.
namespace ListForm {

QString itemPrompt();   // randomitem
QString countPrompt();  // randomcount

// The controls' values as shown; a prompt still showing counts as empty.
struct Inputs {
    bool useRows = false;  // userows
    QString randomItem;    // randomitem
    QString rowsItem;      // rowsitem of the popup, lines ended by CR LF
    QString count;         // randomcount
    bool allowRepeat = true;
    bool newlineRecord = false;
};

// The checks in the window's order: the set, then the count.
ModeCheck check(const Inputs& inputs);

// The job's request (after a passed check), with the list entry of the advanced table.
GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced);

// The request as a configuration keeps it: the set of the form not in use, and the single-row set's
// prompt (which the request hands over as it stands), as empty texts.
GenerationRequest configurationRequest(GenerationRequest request);

}  // namespace ListForm
