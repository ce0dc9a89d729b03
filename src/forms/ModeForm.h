// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The core side of a mode window: what its checks found. Every mode window reads its controls into
// its form's plain Inputs, runs the form's check() and, once the checks passed, builds the job's
// request with the form's request(); ModeWindow reports the check (see ModeWindow.h).
struct ModeCheck {
    QString error;               // the first failure's message; empty when every check passed
    bool countSetToOne = false;  // the count rule found the count empty: the window shows "1" there
    bool ok() const { return error.isEmpty(); }
    friend bool operator==(const ModeCheck&, const ModeCheck&) = default;
};

// Steps every form with a count shares.
namespace ModeForm {

// The count rule of the windows: an empty count becomes "1".
QString countAfterRule(const QString& count);

// The count rule, then the count's value (readCount's message, the job's own).
ModeCheck checkCount(const QString& count);

}  // namespace ModeForm
