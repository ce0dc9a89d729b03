// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "forms/ModeForm.h"

// The range window's form: its inputs, its checks in the window's order and its job request.
namespace RangeForm {

// The controls' values. A text that is empty or still shows its prompt is handed over empty.
struct Inputs {
    bool characterPage = false;  // the active page of `fwmodetype`
    // Number page.
    QString smallValue;
    QString bigValue;
    QString precision;
    QString count;
    // Character page.
    QString smallChar;
    QString bigChar;
    QString charCount;
    // Both pages.
    bool allowRepeat = true;
    bool newlineRecord = false;
};

// The message for a decimal text that cannot be read; `name` is the input's name ("最小值").
// Empty when the text is a number the job can compute with.
QString decimalProblem(const QString& text, const QString& name);

// The checks of the active page, in the window's order.
ModeCheck checkNumberPage(const Inputs& inputs);
ModeCheck checkCharacterPage(const Inputs& inputs);
ModeCheck check(const Inputs& inputs);

// The advanced-parameter context of the active page: 1 numbers, 4 characters.
int advancedContext(bool characterPage);

// The job's request for the active page (after a passed check), with the page's advanced entry.
GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced);

}  // namespace RangeForm
