// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/GenerationRequest.h"
#include "forms/ModeForm.h"

// The password window's form: its inputs, its checks and its job request. The rules themselves (length
// limit, classes, their messages) are the password generator's, shared with the job and zorvane-cli.
namespace PasswordForm {

// The controls' values; a text still showing its prompt is empty.
struct Inputs {
    QString length;
    bool lower = false;
    bool upper = false;
    bool digits = false;
    bool signs = false;
    QString count;
    bool allowRepeat = true;
    bool newlineRecord = false;
};

// The checks in the window's order: length, count, classes.
ModeCheck check(const Inputs& inputs);

// The four check boxes as the option set, in the order lower, upper, digits, signs.
PwdOption options(const Inputs& inputs);

// The job's request (after a passed check), with the password entry of the advanced table.
GenerationRequest request(const Inputs& inputs, const AdvancedEntry& advanced);

}  // namespace PasswordForm
