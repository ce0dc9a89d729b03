#pragma once

#include <QString>

#include "engine/GenerationRequest.h"

class AdvancedTable;

// The range window's inputs as read from its controls. A text that is empty or still shows its prompt
// is handed over empty.
struct FwModeInputs {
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

// The outcome of a window's checks: the first failure's message (empty when every check passed), and
// whether the count rule was reached with an empty count, so the window sets that count to "1".
struct FwModeCheck {
    QString message;
    bool countSetToOne = false;
    bool passed() const { return message.isEmpty(); }
    friend bool operator==(const FwModeCheck&, const FwModeCheck&) = default;
};

namespace FwModeChecks {

// The count rule shared by the job windows: an empty count becomes "1".
QString countAfterRule(const QString& count);
// A count's problem after the count rule: no number, zero, or beyond 32 bits; empty when usable.
QString countProblem(const QString& count);

// The message for a decimal text that cannot be read; `name` is the input's name ("最小值").
// Empty when the text is a number the job can compute with.
QString decimalProblem(const QString& text, const QString& name);

// The checks of the active page, in the window's order.
FwModeCheck checkNumberPage(const FwModeInputs& inputs);
FwModeCheck checkCharacterPage(const FwModeInputs& inputs);
FwModeCheck check(const FwModeInputs& inputs);

// The advanced-parameter context of the active page: 1 numbers, 4 characters.
int advancedContext(bool characterPage);

// The job's request for the active page (after a passed check); `advanced` gives the page's entry.
GenerationRequest request(const FwModeInputs& inputs, const AdvancedTable& advanced);

}  // namespace FwModeChecks
