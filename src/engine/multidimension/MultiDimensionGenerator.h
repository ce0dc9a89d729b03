// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawingLoop.h"
#include "engine/multidimension/MultiDimensionTypes.h"

class ValueGenerator;

// What one multi-dimension generation produced.
struct MultiPartOutcome {
    enum class Kind { Done, Error, Stopped };
    Kind kind = Kind::Done;
    QStringList results;  // Done: the combined results, in order
    QString errorText;    // Error: the message, shown as an error box titled "随机数生成出错"

    // The results as a value list text.
    QString text() const;
    static MultiPartOutcome stopped() { return {Kind::Stopped, {}, {}}; }
    static MultiPartOutcome error(const QString& text) { return {Kind::Error, {}, text}; }
};

// The dimension table read once: each detail text parsed into what draws its values, so that repeated
// generation does not read the texts again. Each dimension's values stay a list of whole values, so a
// value holding spaces (a line of a multi-row list, a fixed text) is never cut apart.
class MultiPartPlan {
public:
    // `texts` are written into the results as given (the separator already decoded).
    MultiPartPlan(const PartList& rows, const MultiPartFormat& texts);
    ~MultiPartPlan();
    MultiPartPlan(const MultiPartPlan&) = delete;
    MultiPartPlan& operator=(const MultiPartPlan&) = delete;

    // The message of the first detail text that cannot be read; empty when all can.
    const QString& problem() const { return m_problem; }

    // `count` combined results: one column of `count` values per dimension, then joined row by row. The
    // first dimension short of distinct values or labels ends it with its error. Stops on a stop request.
    MultiPartOutcome generate(const DrawContext& context, std::uint64_t count);

    // How many different results batches of `batchCount` can give at most (saturated): the product of the
    // dimensions' distinct values, the numbering taking the numbers 1 … batchCount.
    std::uint64_t distinctResults(std::uint64_t batchCount) const;

private:
    struct Dimension;
    std::vector<std::unique_ptr<Dimension>> m_dimensions;
    MultiPartFormat m_texts;
    QString m_problem;
};

// The messages of the multi-dimension generators; "\r" is a lone carriage return.
namespace MultiPartMessages {
QString rangeShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                      const QString& minimum, const QString& maximum, const QString& precision);
QString listShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                     const QString& detail);
QString passwordShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                         const QString& detail);
QString numberingShortage(int dimension, const QString& type, std::uint64_t labels, std::uint64_t count,
                          const QString& detail);
QString unreadableDetail(int dimension, const QString& type, const QString& detail, const QString& problem);
}  // namespace MultiPartMessages
