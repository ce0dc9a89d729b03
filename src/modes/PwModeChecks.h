#pragma once

#include <QString>

#include "FwModeChecks.h"
#include "engine/GenerationRequest.h"

class AdvancedTable;

// The password window's inputs as read from its controls; a text still showing its prompt is empty.
struct PwModeInputs {
    QString length;
    bool lower = false;
    bool upper = false;
    bool digits = false;
    bool signs = false;
    QString count;
    bool allowRepeat = true;
    bool newlineRecord = false;
};

namespace PwModeChecks {

// A password length's problem: no number, zero, or longer than the generator makes; empty when usable.
QString lengthProblem(const QString& length);

// The checks in the window's order.
FwModeCheck check(const PwModeInputs& inputs);

// The four check boxes as the option set, in the order lower, upper, digits, signs.
PwdOption options(const PwModeInputs& inputs);

// The job's request (after a passed check), with the password entry of `advanced`.
GenerationRequest request(const PwModeInputs& inputs, const AdvancedTable& advanced);

}  // namespace PwModeChecks
