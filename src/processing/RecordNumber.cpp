// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordNumber.h"

std::optional<RecordNumber> RecordNumber::read(QStringView item) {
    RecordNumber number;
    // Plain whole numbers: an optional sign and 1 to 18 digits.
    qsizetype i = 0;
    const bool negative = !item.isEmpty() && item[0] == u'-';
    if (!item.isEmpty() && (item[0] == u'-' || item[0] == u'+'))
        i = 1;
    const qsizetype digits = item.size() - i;
    if (digits >= 1 && digits <= 18) {
        long long value = 0;
        bool plain = true;
        for (; i < item.size(); ++i) {
            const char16_t c = item[i].unicode();
            if (c < u'0' || c > u'9') {
                plain = false;
                break;
            }
            value = value * 10 + (c - u'0');
        }
        if (plain) {
            number.m_whole = negative ? -value : value;
            return number;
        }
    }
    const std::optional<Decimal> decimal = Decimal::parse(item);
    if (!decimal)
        return std::nullopt;
    number.m_isWhole = false;
    number.m_decimal = *decimal;
    return number;
}
