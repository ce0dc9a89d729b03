// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <compare>
#include <optional>
#include <string_view>

#include "common/Decimal.h"

// An item read as an exact decimal number for sorting and statistics by value: 1.5 lies between 1
// and 2, 05 equals 5. Whole numbers of up to 18 digits are kept as a plain integer, the common case,
// which compares and adds without the general decimal code.
class RecordNumber {
public:
    // No value when the item is no number (or needs more than Decimal::kMaxDigits digits).
    static std::optional<RecordNumber> read(QStringView item);
    // The same for an item held as UTF-8 bytes.
    static std::optional<RecordNumber> read(std::string_view item);

    Decimal decimal() const { return m_isWhole ? Decimal::fromInteger(m_whole) : m_decimal; }
    bool isWhole() const { return m_isWhole; }
    long long whole() const { return m_whole; }

    friend std::strong_ordering operator<=>(const RecordNumber& a, const RecordNumber& b) {
        if (a.m_isWhole && b.m_isWhole)
            return a.m_whole <=> b.m_whole;
        return a.decimal() <=> b.decimal();
    }
    friend bool operator==(const RecordNumber& a, const RecordNumber& b) { return (a <=> b) == 0; }

private:
    bool m_isWhole = true;
    long long m_whole = 0;
    Decimal m_decimal;
};
