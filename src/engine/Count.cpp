// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Count.h"

#include "common/WholeNumber.h"
#include "engine/InputMessages.h"

Checked<std::uint64_t> readCount(const QString& text) {
    // Any number of digits can be typed or pasted: the value must still fit the 32-bit count.
    const WholeNumberRead whole = readWholeNumber(text, kMaxCount);
    switch (whole.fault) {
        case WholeNumberRead::Fault::NotDigits:
            return Checked<std::uint64_t>::failure(InputMessages::countNotWhole());
        case WholeNumberRead::Fault::TooLarge:
            return Checked<std::uint64_t>::failure(InputMessages::countTooLarge());
        case WholeNumberRead::Fault::None:
            break;
    }
    if (whole.value == 0)
        return Checked<std::uint64_t>::failure(InputMessages::countZero());
    return {whole.value, {}};
}
