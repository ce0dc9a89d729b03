// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordStat.h"

#include <QCoreApplication>
#include <thread>

#include "RecordNumber.h"
#include "RecordText.h"
#include "Utf8Text.h"
#include "common/NumberText.h"

namespace RecordData {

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
    return QCoreApplication::translate("RecordStat", "超出可精确计算的范围");
}

// What the statistics lines are made of. By value, smallest and largest are the first items of the
// least and greatest value, and total is the exact sum (no value when it leaves Decimal's width).
struct Summary {
    qsizetype count = 0;
    qsizetype numbers = 0;
    std::string_view smallest;
    std::string_view largest;
    std::optional<Decimal> total;
};

// One pass over the items in order.
Summary inOrder(std::string_view text, bool byValue) {
    Summary summary;
    if (!byValue) {
        // UTF-16 code units, letter case counts; the first of equal items.
        RecordText::forEachItem(text, [&](std::string_view item) {
            if (summary.count++ == 0) {
                summary.smallest = summary.largest = item;
                return;
            }
            if (Utf8Text::compareAsUtf16(item, summary.smallest) < 0)
                summary.smallest = item;
            if (Utf8Text::compareAsUtf16(item, summary.largest) > 0)
                summary.largest = item;
        });
        return summary;
    }
    std::optional<RecordNumber> low;
    std::optional<RecordNumber> high;
    ExactSum sum;
    RecordText::forEachItem(text, [&](std::string_view item) {
        ++summary.count;
        const std::optional<RecordNumber> number = RecordNumber::read(item);
        if (!number)
            return;
        ++summary.numbers;
        if (!low || *number < *low) {
            low = number;
            summary.smallest = item;
        }
        if (!high || *number > *high) {
            high = number;
            summary.largest = item;
        }
        sum.add(*number);
    });
    summary.total = sum.value();
    return summary;
}

// A part of the record where every number is a whole number of up to 18 digits (`plain`): such sums
// are exact in 128 bits whatever their order, so parts can be summed apart and added.
struct Part {
    qsizetype count = 0;
    qsizetype numbers = 0;
    bool plain = true;
    long long low = 0;
    long long high = 0;
    std::string_view smallest;
    std::string_view largest;
    Int128 sum = 0;
};

Part scanPart(std::string_view text, bool byValue) {
    Part part;
    RecordText::forEachItem(text, [&](std::string_view item) {
        if (!part.plain)
            return;
        ++part.count;
        if (!byValue) {
            if (part.count == 1) {
                part.smallest = part.largest = item;
            } else {
                if (Utf8Text::compareAsUtf16(item, part.smallest) < 0)
                    part.smallest = item;
                if (Utf8Text::compareAsUtf16(item, part.largest) > 0)
                    part.largest = item;
            }
            return;
        }
        const std::optional<RecordNumber> number = RecordNumber::read(item);
        if (!number)
            return;
        if (!number->isWhole()) {
            part.plain = false;
            return;
        }
        const long long value = number->whole();
        if (part.numbers++ == 0 || value < part.low) {
            part.low = value;
            part.smallest = item;
        }
        if (part.numbers == 1 || value > part.high) {
            part.high = value;
            part.largest = item;
        }
        part.sum += value;
    });
    return part;
}

// The same summary from the two halves of a big record at once, one on another thread; no value when
// a decimal number makes the order of the sum matter (then the record is read in order).
std::optional<Summary> inTwoHalves(std::string_view text, bool byValue) {
    constexpr std::size_t kSmall = std::size_t(4) << 20;
    if (text.size() < kSmall || std::thread::hardware_concurrency() < 2)
        return std::nullopt;
    // Cut at a space, so that no item is split.
    const std::size_t cut = text.find(' ', text.size() / 2);
    if (cut == std::string_view::npos)
        return std::nullopt;
    Part second;
    std::thread other([&] { second = scanPart(text.substr(cut), byValue); });
    const Part first = scanPart(text.substr(0, cut), byValue);
    other.join();
    if (!first.plain || !second.plain)
        return std::nullopt;

    Summary summary;
    summary.count = first.count + second.count;
    summary.numbers = first.numbers + second.numbers;
    // The first of equal items: the first half's unless the second half holds a strictly better one.
    summary.smallest = first.smallest;
    summary.largest = first.largest;
    if (!byValue) {
        if (first.count == 0 ||
            (second.count > 0 && Utf8Text::compareAsUtf16(second.smallest, first.smallest) < 0))
            summary.smallest = second.smallest;
        if (first.count == 0 ||
            (second.count > 0 && Utf8Text::compareAsUtf16(second.largest, first.largest) > 0))
            summary.largest = second.largest;
        return summary;
    }
    if (first.numbers == 0 || (second.numbers > 0 && second.low < first.low))
        summary.smallest = second.smallest;
    if (first.numbers == 0 || (second.numbers > 0 && second.high > first.high))
        summary.largest = second.largest;
    summary.total = Decimal::fromParts(first.sum + second.sum, 0);
    return summary;
}

}  // namespace

QString leftOutLine(qsizetype count) {
    return QCoreApplication::translate("RecordStat", "未计入的非数字项：%1").arg(count);
}

QStringList statistics(QString RecordText, const StatInfo& XStat) {
    QByteArray bytes = RecordText.toUtf8();
    RecordText = QString();
    return statistics(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())), XStat);
}

QStringList statistics(std::span<char> record, const StatInfo& XStat) {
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

    const bool byValue = XStat.Way == 1;
    std::optional<Summary> halves = inTwoHalves(text, byValue);
    const Summary summary = halves ? std::move(*halves) : inOrder(text, byValue);

    if (XStat.RecordCount)
        lines.append(QCoreApplication::translate("RecordStat", "总数量：%1").arg(summary.count));
    if (XStat.RowCount)
        lines.append(QCoreApplication::translate("RecordStat", "总行数：%1").arg(rows));
    if (summary.count == 0)
        return lines;

    if (!byValue) {
        if (XStat.MinValue)
            lines.append(QCoreApplication::translate("RecordStat", "最小值：%1").arg(utf8(summary.smallest)));
        if (XStat.MaxValue)
            lines.append(QCoreApplication::translate("RecordStat", "最大值：%1").arg(utf8(summary.largest)));
        return lines;
    }

    const qsizetype numbers = summary.numbers;
    const qsizetype leftOut = summary.count - numbers;
    if (XStat.MinValue && numbers > 0)
        lines.append(QCoreApplication::translate("RecordStat", "最小值：%1").arg(utf8(summary.smallest)));
    if (XStat.MaxValue && numbers > 0)
        lines.append(QCoreApplication::translate("RecordStat", "最大值：%1").arg(utf8(summary.largest)));
    if ((XStat.Average || XStat.Sum) && numbers > 0) {
        const std::optional<Decimal>& total = summary.total;
        if (XStat.Average)
            lines.append(QCoreApplication::translate("RecordStat", "平均数：%1")
                             .arg((total ? average(*total, numbers) : overflowText())));
        if (XStat.Sum)
            lines.append(QCoreApplication::translate("RecordStat", "总和：%1")
                             .arg((total ? NumberText::format(*total) : overflowText())));
    }
    if (leftOut > 0 && (XStat.MinValue || XStat.MaxValue || XStat.Average || XStat.Sum))
        lines.append(leftOutLine(leftOut));
    return lines;
}

}  // namespace RecordData
