// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeNumber.h"

WholeNumberRead readWholeNumber(QStringView text, std::uint64_t max) {
    WholeNumberRead read;
    // An empty text counts as not digits.
    bool allDigits = !text.isEmpty();
    for (const QChar c : text)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits) {
        read.fault = WholeNumberRead::Fault::NotDigits;
        return read;
    }
    qsizetype first = 0;
    // Leading zeros are skipped, but the last digit is always kept, so "000" reads as "0".
    while (first < text.size() - 1 && text[first] == u'0')
        ++first;
    const QStringView significant = text.mid(first);
    // 18 digits always fit 64 bits; more are past any limit allowed here.
    if (significant.size() > 18 || significant.toULongLong() > max) {
        read.fault = WholeNumberRead::Fault::TooLarge;
        return read;
    }
    read.value = significant.toULongLong();
    return read;
}
