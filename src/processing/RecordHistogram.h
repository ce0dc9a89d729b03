// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <string_view>

// The bar chart of a record's values beside its statistics. A record of numbers only is cut into bins
// over [minimum, maximum]: Sturges' count (log2 n + 1, at most kMaxBins), whole numbers in bins of a
// whole width, one bin per value when there are few values. Any other record shows its kMaxItems most
// frequent items, the first to appear first among equals.
struct HistogramBar {
    QString label;
    qsizetype count = 0;

    friend bool operator==(const HistogramBar&, const HistogramBar&) = default;
};

struct Histogram {
    bool numeric = false;
    QList<HistogramBar> bars;
    qsizetype items = 0;        // every item of the record
    qsizetype otherItems = 0;   // not numeric: items of the values beyond the bars
    qsizetype otherValues = 0;  // not numeric: different values beyond the bars

    bool isEmpty() const { return bars.isEmpty(); }
    qsizetype largest() const;
};

namespace RecordData {

inline constexpr int kMaxBins = 30;
inline constexpr int kMaxItems = 20;

// Over the joined record (items cut at spaces), as UTF-16 or as UTF-8 bytes.
Histogram histogram(std::u16string_view joinedRecord);
Histogram histogram(std::string_view joinedRecord);
// Over a record as the record box holds it (line breaks are joined first).
Histogram histogramOfRecord(const QString& record);

// The chart as text, for screen readers and tooltips: a heading line, then "label：count" per bar.
QString describe(const Histogram& histogram);

}  // namespace RecordData
