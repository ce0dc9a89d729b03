// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordStat.h"

#include "RecordNumber.h"
#include "RecordText.h"
#include "Utf8Text.h"
#include "common/NumberText.h"

namespace DataDispose {

namespace {

// The sum of the numbers, exact: whole numbers add in 64 bits until they would overflow, then join the
// decimal sum. No value when the sum leaves Decimal's width.
class ExactSum {
public:
    void add(const RecordNumber& number) {
        if (!m_valid)
            return;
        if (number.isWhole() && !__builtin_add_overflow(m_whole, number.whole(), &m_whole))
            return;
        addDecimal(number.decimal());
    }
    std::optional<Decimal> value() {
        if (m_valid && m_whole != 0) {
            addDecimal(Decimal::fromInteger(m_whole));
            m_whole = 0;
        }
        return m_valid ? std::optional<Decimal>(m_decimal) : std::nullopt;
    }

private:
    void addDecimal(const Decimal& value) {
        const std::optional<Decimal> sum = Decimal::add(m_decimal, value);
        m_valid = sum.has_value();
        if (sum)
            m_decimal = *sum;
    }
    long long m_whole = 0;
    Decimal m_decimal;
    bool m_valid = true;
};

// sum / count in the general number format (15 significant digits): the quotient is carried to more
// digits than are shown, cut toward zero, and rounded once by the format.
QString average(const Decimal& sum, qsizetype count) {
    UInt128 magnitude = static_cast<UInt128>(sum.isNegative() ? -sum.coefficient() : sum.coefficient());
    int scale = sum.scale();
    // Widen the dividend while it stays below 10^37, and at most to 40 extra decimals.
    for (int extra = 0; extra < 40 && magnitude < static_cast<UInt128>(DecimalDigits::powerOfTen(36));
         ++extra) {
        magnitude *= 10;
        ++scale;
    }
    const UInt128 quotient = magnitude / static_cast<UInt128>(count);
    const Int128 signedQuotient =
        sum.isNegative() ? -static_cast<Int128>(quotient) : static_cast<Int128>(quotient);
    return NumberText::format(signedQuotient, scale);
}

QString overflowText() {
    return QStringLiteral("超出可精确计算的范围");
}

}  // namespace

QString leftOutLine(qsizetype count) {
    return QStringLiteral("未计入的非数字项：%1").arg(count);
}

QStringList Stat(QString RecordText, const StatInfo& XStat) {
    QByteArray bytes = RecordText.toUtf8();
    RecordText = QString();
    return Stat(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())), XStat);
}

QStringList Stat(std::span<char> record, const StatInfo& XStat) {
    QStringList lines;
    std::string_view text(record.data(), record.size());
    qsizetype rows = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++rows;
    if (rows > 1)
        text = text.substr(0, RecordText::joinInPlace(record.data(), record.size()));
    const auto utf8 = [](std::string_view item) {
        return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    };

    qsizetype count = 0;
    qsizetype numbers = 0;
    std::string_view smallest;
    std::string_view largest;
    const bool byValue = XStat.Way == 1;
    if (!byValue) {
        // UTF-16 code units, letter case counts; the first of equal items.
        RecordText::forEachItem(text, [&](std::string_view item) {
            if (count++ == 0) {
                smallest = largest = item;
                return;
            }
            if (Utf8Text::compareAsUtf16(item, smallest) < 0)
                smallest = item;
            if (Utf8Text::compareAsUtf16(item, largest) > 0)
                largest = item;
        });
    }

    std::optional<RecordNumber> low;
    std::optional<RecordNumber> high;
    ExactSum sum;
    if (byValue) {
        RecordText::forEachItem(text, [&](std::string_view item) {
            ++count;
            const std::optional<RecordNumber> number = RecordNumber::read(item);
            if (!number)
                return;
            ++numbers;
            if (!low || *number < *low) {
                low = number;
                smallest = item;
            }
            if (!high || *number > *high) {
                high = number;
                largest = item;
            }
            sum.add(*number);
        });
    }

    if (XStat.RecordCount)
        lines.append(QStringLiteral("总数量：%1").arg(count));
    if (XStat.RowCount)
        lines.append(QStringLiteral("总行数：%1").arg(rows));
    if (count == 0)
        return lines;

    if (!byValue) {
        if (XStat.MinValue)
            lines.append(QStringLiteral("最小值：") + utf8(smallest));
        if (XStat.MaxValue)
            lines.append(QStringLiteral("最大值：") + utf8(largest));
        return lines;
    }

    const qsizetype leftOut = count - numbers;
    if (XStat.MinValue && numbers > 0)
        lines.append(QStringLiteral("最小值：") + utf8(smallest));
    if (XStat.MaxValue && numbers > 0)
        lines.append(QStringLiteral("最大值：") + utf8(largest));
    if ((XStat.Average || XStat.Sum) && numbers > 0) {
        const std::optional<Decimal> total = sum.value();
        if (XStat.Average)
            lines.append(QStringLiteral("平均数：") + (total ? average(*total, numbers) : overflowText()));
        if (XStat.Sum)
            lines.append(QStringLiteral("总和：") + (total ? NumberText::format(*total) : overflowText()));
    }
    if (leftOut > 0 && (XStat.MinValue || XStat.MaxValue || XStat.Average || XStat.Sum))
        lines.append(leftOutLine(leftOut));
    return lines;
}

}  // namespace DataDispose
