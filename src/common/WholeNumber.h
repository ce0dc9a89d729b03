// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>  // also the definitions behind QStringView::toULongLong
#include <QStringView>
#include <cstdint>

// Counts and lengths typed as text: decimal digits only, leading zeros allowed, up to a limit.
struct WholeNumberRead {
    enum class Fault { None, NotDigits, TooLarge };
    Fault fault = Fault::None;
    std::uint64_t value = 0;  // with Fault::None; may be 0
};

// Reads `text` (one or more of the digits 0 to 9) as a whole number no greater than `max`, which must
// stay below 10^18. Any number of digits is accepted: a long one is only too large.
WholeNumberRead readWholeNumber(QStringView text, std::uint64_t max);
