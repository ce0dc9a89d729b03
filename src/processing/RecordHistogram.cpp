// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordHistogram.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "RecordNumber.h"
#include "RecordText.h"

namespace {

QStringView viewOf(std::u16string_view item) {
    return QStringView(item.data(), static_cast<qsizetype>(item.size()));
}
QString textOf(std::u16string_view item) {
    return viewOf(item).toString();
}
QString textOf(std::string_view item) {
    return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
}
std::optional<RecordNumber> numberOf(std::u16string_view item) {
    return RecordNumber::read(viewOf(item));
}
std::optional<RecordNumber> numberOf(std::string_view item) {
    return RecordNumber::read(item);
}

// Whole numbers convert directly; a decimal divides its coefficient by ten to the power of its
// scale in long double, so coefficient 15 with scale 1 gives 1.5.
double toDouble(const RecordNumber& number) {
    if (number.isWhole())
        return static_cast<double>(number.whole());
    const Decimal d = number.decimal();
    return static_cast<double>(static_cast<long double>(d.coefficient()) /
                               std::pow(10.0L, static_cast<long double>(d.scale())));
}

// Sturges' rule: ceil(log2 n) + 1, clamped to 1..kMaxBins. For 100 items log2 gives 6.64, rounded
// up to 7, so 8 bins; a single item gives 0 + 1 = 1 bin; beyond 2^29 items the count would pass 30
// and is cut to it.
int sturges(qsizetype n) {
    const int bins = static_cast<int>(std::ceil(std::log2(static_cast<double>(n)))) + 1;
    return std::clamp(bins, 1, RecordData::kMaxBins);
}

QString decimalLabel(double value) {
    return QString::number(value, 'g', 6);
}

// What a first pass over the items finds: how many there are, whether all are numbers, and over which
// range (as whole numbers too while all are whole).
struct Scan {
    qsizetype items = 0;
    bool allNumbers = true;
    bool allWhole = true;
    // Meaningful only while allWhole holds; once a decimal item appears they are no longer
    // updated.
    long long lowWhole = 0;
    long long highWhole = 0;
    double low = 0;
    double high = 0;
};

template <typename Char>
Scan scan(std::basic_string_view<Char> text) {
    Scan s;
    RecordText::forEachItem(text, [&](std::basic_string_view<Char> item) {
        // The post-increment lets the first item seed low and high instead of comparing against
        // the zero defaults.
        const bool first = s.items++ == 0;
        // After the first non-number the remaining items are only counted, not parsed, so items
        // still ends as every item of the record.
        if (!s.allNumbers)
            return;
        const std::optional<RecordNumber> number = numberOf(item);
        if (!number) {
            s.allNumbers = false;
            return;
        }
        const double value = toDouble(*number);
        s.low = first ? value : std::min(s.low, value);
        s.high = first ? value : std::max(s.high, value);
        // One decimal item clears allWhole for good, so later whole items no longer touch the
        // whole range.
        if (s.allWhole && number->isWhole()) {
            s.lowWhole = first ? number->whole() : std::min(s.lowWhole, number->whole());
            s.highWhole = first ? number->whole() : std::max(s.highWhole, number->whole());
        } else {
            s.allWhole = false;
        }
    });
    return s;
}

// Bins of whole numbers, each as wide as the others (the last may hold fewer values).
template <typename Char>
void countWholeBins(std::basic_string_view<Char> text, const Scan& s, int wanted, Histogram& h) {
    const Int128 span = static_cast<Int128>(s.highWhole) - s.lowWhole + 1;
    // The narrowest whole width that leaves the last bin at least half full: a last bin of one
    // value beside full ones would look like a value drawn too rarely.
    Int128 width = (span + wanted - 1) / wanted;
    // Example: values 1 to 10 with 4 bins wanted give span 10 and a starting width of 3, whose
    // last bin would hold 1 value; width 4 leaves 2, at least half of 4, so the bins are 1–4, 5–8,
    // 9–10. When span does not exceed wanted the width is 1 and each value gets its own bar.
    for (Int128 wider = width; wider <= 2 * width && wider < span; ++wider) {
        if (span % wider == 0 || 2 * (span % wider) >= wider) {
            width = wider;
            break;
        }
    }
    const auto bins = static_cast<int>((span + width - 1) / width);
    for (int b = 0; b < bins; ++b) {
        const Int128 from = s.lowWhole + b * width;
        const Int128 to = std::min<Int128>(from + width - 1, s.highWhole);
        h.bars.append(
            {width == 1
                 ? QString::number(static_cast<long long>(from))
                 : QStringLiteral("%1–%2").arg(static_cast<long long>(from)).arg(static_cast<long long>(to)),
             0});
    }
    RecordText::forEachItem(text, [&](std::basic_string_view<Char> item) {
        // The scan found every item a whole number, so each parse here succeeds, and value minus
        // lowWhole divided by width always lands in 0..bins-1.
        const long long value = numberOf(item)->whole();
        ++h.bars[static_cast<qsizetype>((static_cast<Int128>(value) - s.lowWhole) / width)].count;
    });
}

// Equal bins between the lowest and the highest number; a single bin when all are equal.
template <typename Char>
void countDecimalBins(std::basic_string_view<Char> text, const Scan& s, int wanted, Histogram& h) {
    // All values equal leave a zero range: one bin labelled with that value, and width 0.
    const int bins = s.high > s.low ? wanted : 1;
    const double width = (s.high - s.low) / bins;
    for (int b = 0; b < bins; ++b) {
        const double from = s.low + b * width;
        // The last bin ends at the highest value itself rather than at low plus bins times width,
        // which rounding could leave short.
        const double to = b + 1 == bins ? s.high : s.low + (b + 1) * width;
        h.bars.append({bins == 1 ? decimalLabel(s.low)
                                 : QStringLiteral("%1–%2").arg(decimalLabel(from), decimalLabel(to)),
                       0});
    }
    RecordText::forEachItem(text, [&](std::basic_string_view<Char> item) {
        const double value = toDouble(*numberOf(item));
        // The highest value gives index bins, and rounding can push others past an edge, so the
        // index is clamped: with low 0, high 1 and 4 bins the value 1 gives 4 and is counted in
        // bin 3.
        const int b = width > 0 ? static_cast<int>((value - s.low) / width) : 0;
        ++h.bars[std::clamp(b, 0, bins - 1)].count;
    });
}

// Frequencies, most frequent first, ties in order of first appearance; the rest beyond the shown bars
// is counted as other values.
template <typename Char>
void countFrequencies(std::basic_string_view<Char> text, Histogram& h) {
    struct Seen {
        qsizetype count = 0;
        qsizetype order = 0;
    };
    // Keys are views into text, which outlives the map, so no item is copied.
    std::unordered_map<std::basic_string_view<Char>, Seen> seen;
    RecordText::forEachItem(text, [&](std::basic_string_view<Char> item) {
        auto [it, inserted] = seen.try_emplace(item);
        // order is the map size just after insertion, so the first distinct item gets 1, the next
        // 2, and so on; it breaks ties by first appearance.
        if (inserted)
            it->second.order = static_cast<qsizetype>(seen.size());
        ++it->second.count;
    });
    std::vector<std::pair<std::basic_string_view<Char>, Seen>> ranked(seen.begin(), seen.end());
    // Orders are distinct, so this is a strict total order and the ranking does not depend on the
    // hash map's iteration order.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count
                                                : a.second.order < b.second.order;
    });
    // Example: 25 distinct values give 20 bars, and the 5 rarest add 5 to otherValues and their
    // occurrences to otherItems.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i < static_cast<std::size_t>(RecordData::kMaxItems)) {
            h.bars.append({textOf(ranked[i].first), ranked[i].second.count});
        } else {
            ++h.otherValues;
            h.otherItems += ranked[i].second.count;
        }
    }
}

template <typename Char>
Histogram compute(std::basic_string_view<Char> text) {
    Histogram h;
    const Scan s = scan(text);
    h.items = s.items;
    // An empty record stops here with no bars, so isEmpty holds; a single non-number sends the
    // whole record to frequency counting.
    if (h.items == 0)
        return h;
    if (!s.allNumbers) {
        countFrequencies(text, h);
        return h;
    }
    h.numeric = true;
    const int wanted = sturges(h.items);
    if (s.allWhole)
        countWholeBins(text, s, wanted, h);
    else
        countDecimalBins(text, s, wanted, h);
    return h;
}

}  // namespace

// 0 when there are no bars.
qsizetype Histogram::largest() const {
    qsizetype most = 0;
    for (const HistogramBar& bar : bars)
        most = std::max(most, bar.count);
    return most;
}

namespace RecordData {

Histogram histogram(std::u16string_view joinedRecord) {
    return compute(joinedRecord);
}

Histogram histogram(std::string_view joinedRecord) {
    return compute(joinedRecord);
}

// The joined copy lives until histogram returns, which the view into its UTF-16 units needs.
Histogram histogramOfRecord(const QString& record) {
    const QString joined = RecordText::joined(record);
    return histogram(std::u16string_view(reinterpret_cast<const char16_t*>(joined.utf16()),
                                         static_cast<std::size_t>(joined.size())));
}

QString describe(const Histogram& h) {
    if (h.isEmpty())
        return QCoreApplication::translate("RecordHistogram", "统计图：没有数据");
    QStringList lines;
    lines.append(h.numeric ? QCoreApplication::translate("RecordHistogram", "统计图：%1个数分为%2组")
                                 .arg(h.items)
                                 .arg(h.bars.size())
                           : QCoreApplication::translate("RecordHistogram", "统计图：出现次数最多的%1项")
                                 .arg(h.bars.size()));
    for (const HistogramBar& bar : h.bars)
        lines.append(bar.label + u'：' + QString::number(bar.count));
    // This line appears only for frequency charts with more distinct values than bars.
    if (h.otherValues > 0)
        lines.append(QCoreApplication::translate("RecordHistogram", "其余%1项共出现%2次")
                         .arg(h.otherValues)
                         .arg(h.otherItems));
    return lines.join(u'\n');
}

}  // namespace RecordData
