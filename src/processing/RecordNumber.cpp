// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordNumber.h"

#include <QString>

namespace {

// A plain whole number: an optional sign and 1 to 18 digits (then it fits a long long).
template <typename Char>
std::optional<long long> plainWhole(std::basic_string_view<Char> item) {
    std::size_t i = 0;
    const bool negative = !item.empty() && item[0] == Char('-');
    if (!item.empty() && (item[0] == Char('-') || item[0] == Char('+')))
        i = 1;
    const std::size_t digits = item.size() - i;
    if (digits < 1 || digits > 18)
        return std::nullopt;
    long long value = 0;
    for (; i < item.size(); ++i) {
        const auto c = item[i];
        if (c < Char('0') || c > Char('9'))
            return std::nullopt;
        value = value * 10 + (c - Char('0'));
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<RecordNumber> RecordNumber::read(QStringView item) {
    RecordNumber number;
    if (const std::optional<long long> whole =
            plainWhole(std::u16string_view(item.utf16(), static_cast<std::size_t>(item.size())))) {
        number.m_whole = *whole;
        return number;
    }
    const std::optional<Decimal> decimal = Decimal::parse(item);
    if (!decimal)
        return std::nullopt;
    number.m_isWhole = false;
    number.m_decimal = *decimal;
    return number;
}

std::optional<RecordNumber> RecordNumber::read(std::string_view item) {
    if (const std::optional<long long> whole = plainWhole(item)) {
        RecordNumber number;
        number.m_whole = *whole;
        return number;
    }
    // Anything else is rare: read through the text form, exactly as an item of the record box.
    return read(QStringView(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))));
}
