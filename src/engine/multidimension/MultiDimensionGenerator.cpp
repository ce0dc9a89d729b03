// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/multidimension/MultiDimensionGenerator.h"

#include <QCoreApplication>
#include "engine/RandomMake.h"

#include <QSet>
#include <limits>

#include "common/TextItems.h"
#include "common/ValueList.h"
#include "engine/BasicGenerators.h"
#include "engine/CandidateRange.h"
#include "engine/InputMessages.h"
#include "engine/ListItems.h"
#include "engine/PasswordGenerator.h"
#include "engine/ValueGenerator.h"

namespace {

// The cap used by saturatingProduct.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Multiplies but stops at the uint64 maximum instead of wrapping, and a zero factor gives zero.
// Example: 2^40 × 2^30 gives kMax.
std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b) {
    if (a != 0 && b > kMax / a)
        return kMax;
    return a * b;
}

// The text before the first ";" and the rest after it (empty when there is no ";").
std::pair<QString, QString> firstField(const QString& detail) {
    // Example: "1;a//newline//b" gives "1" and "a//newline//b", and "abc" gives "abc" and an empty
    // rest.
    const qsizetype cut = detail.indexOf(u';');
    if (cut < 0)
        return {detail, {}};
    return {detail.left(cut), detail.mid(cut + 1)};
}

// The common head of the shortage messages: the dimension number, the type, the values available
// and the values asked for, in that order.
QString shortageHead(int dimension, const QString& type, std::uint64_t available, std::uint64_t count) {
    return QCoreApplication::translate(
               "MultiDimensionGenerator",
               "不允许重复情况下，可生成随机数数量小于生成的随机数总数，生成出错！\r"
               "出错位置：第%1维\r生成类型：%2\r可生成随机数数量：%3\r生成的随机数总数：%4\r")
        .arg(QString::number(dimension), type, QString::number(available), QString::number(count));
}

// Draws `count` values into `out`; distinct ones judged on indexes where the generator has them.
// False when stopped.
bool collect(ValueGenerator& generator, const DrawContext& context, std::uint64_t count, bool distinct,
             QStringList& out) {
    // The reservation is capped at 2^24 entries, so a huge count does not reserve memory up front.
    out.reserve(static_cast<qsizetype>(std::min<std::uint64_t>(count, 1u << 24)));
    const auto wanted = static_cast<qsizetype>(count);
    // Without distinct, each step appends one draw and nothing is rejected.
    if (!distinct) {
        while (out.size() < wanted) {
            if (context.stop.stop_requested())
                return false;
            out.append(generator.draw(context.rng));
        }
        return true;
    }
    // Indexed generators are judged by index, so texts that look equal but sit at different
    // indexes count as different. Other generators are judged by text. Both loops redraw on a
    // repeat and rely on the caller's shortage check for enough distinct values. A stop is checked
    // before every draw.
    if (generator.isIndexed()) {
        QSet<std::uint64_t> taken;
        while (out.size() < wanted) {
            if (context.stop.stop_requested())
                return false;
            const std::uint64_t index = generator.drawIndex(context.rng);
            if (taken.contains(index))
                continue;
            taken.insert(index);
            out.append(generator.textAt(index));
        }
        return true;
    }
    QSet<QString> taken;
    while (out.size() < wanted) {
        if (context.stop.stop_requested())
            return false;
        QString value = generator.draw(context.rng);
        if (taken.contains(value))
            continue;
        taken.insert(value);
        out.append(std::move(value));
    }
    return true;
}

}  // namespace

// One row of the plan. It is read once from its entry, then asked in turn for its shortage, its
// column of values and its count of different values.
struct MultiPartPlan::Dimension {
    enum class Kind { Range, List, Password, Numbers, Labels, Fixed };
    Kind kind = Kind::Fixed;
    int number = 0;  // from 1
    PartEntry entry;
    // Taken from the row's repeat setting, but numbering and fixed rows always clear it.
    bool distinct = false;
    std::unique_ptr<ValueGenerator> generator;  // Range, List, Password
    QStringList fields;                         // Range: minimum, maximum, precision as typed
    QStringList labels;                         // Labels: the usable custom labels

    // The message when the detail cannot be read.
    QString read() {
        const QString& type = entry.Type;
        const QString& detail = entry.Detail;
        // distinct is set before the type is known, and the numbering and fixed branches clear it
        // again.
        distinct = entry.Repeat == PartTypeTexts::repeatRefused();
        if (type == PartTypeTexts::range()) {
            kind = Kind::Range;
            // The three fields are kept as typed so that the shortage message can show them.
            fields = TextItems::split(detail, u';');
            if (fields.size() != 3)
                return QCoreApplication::translate("MultiDimensionGenerator",
                                                   "范围类型的详细参数应为“最小值;最大值;精确度”！");
            const CandidateRangeResult range = makeCandidateRange(fields[0], fields[1], fields[2]);
            if (!range.candidates)
                return rangeProblemMessage(range.problem);
            generator = std::make_unique<RangeGenerator>(*range.candidates, 0, 0);
            return {};
        }
        if (type == PartTypeTexts::list()) {
            kind = Kind::List;
            const auto [form, items] = firstField(detail);
            QStringList parts;
            // Both forms need a ";". Without one, firstField puts the whole detail into form, and
            // the detail is refused.
            if (form == u"1" && detail.contains(u';'))
                parts = items.split(QStringLiteral("//newline//"), Qt::KeepEmptyParts);
            else if (form == u"0" && detail.contains(u';'))
                parts = ListItems::fromSingleRow(items);
            else
                return QCoreApplication::translate("MultiDimensionGenerator",
                                                   "列举类型的详细参数应以“0;”或“1;”开头！");
            // Only usable items count, and having none is an error.
            const int usable = ListItems::usableCount(parts);
            if (usable == 0)
                return InputMessages::listEmpty();
            generator = std::make_unique<ListGenerator>(parts, usable);
            return {};
        }
        if (type == PartTypeTexts::password()) {
            kind = Kind::Password;
            const auto [lengthText, names] = firstField(detail);
            const Checked<int> length = readPasswordLength(lengthText);
            if (!length.ok())
                return length.error;
            PwdOption options;
            options.Lower = names.contains(QStringLiteral("Lower"));
            options.Upper = names.contains(QStringLiteral("Upper"));
            options.Digits = names.contains(QStringLiteral("Number"));
            options.Signs = names.contains(QStringLiteral("Sign"));
            // The chosen pools are checked by passwordOptionsMessage before the generator is
            // built.
            const QString problem = passwordOptionsMessage(options);
            if (!problem.isEmpty())
                return problem;
            generator = std::make_unique<PasswordGenerator>(length.value, options);
            return {};
        }
        if (type == PartTypeTexts::numbering()) {
            const auto [form, items] = firstField(detail);
            if (form == u"数字") {
                kind = Kind::Numbers;
            } else if (form == u"自定义") {
                kind = Kind::Labels;
                // Labels are separated by spaces, and only the usable ones are kept. Having fewer
                // labels than the count gives a shortage later, not a read error.
                const QStringList parts = TextItems::split(items, u' ');
                labels = parts.mid(0, TextItems::usableCount(parts));
            } else {
                return QCoreApplication::translate("MultiDimensionGenerator",
                                                   "编号的详细参数应以“数字;”或“自定义;”开头！");
            }
            distinct = false;
            return {};
        }
        if (type == PartTypeTexts::fixed()) {
            kind = Kind::Fixed;
            distinct = false;
            return {};
        }
        return QCoreApplication::translate("MultiDimensionGenerator",
                                           "生成类型只能是范围类型、列举类型、密码类型、编号或固定值！");
    }

    // The error when this dimension cannot give `count` values; empty otherwise.
    QString shortage(std::uint64_t count) const {
        // Custom labels are short whenever there are fewer of them than the count, whatever the
        // repeat setting, because a column takes the first count labels in order.
        if (kind == Kind::Labels && static_cast<std::uint64_t>(labels.size()) < count)
            return MultiPartMessages::numberingShortage(
                number, entry.Type, static_cast<std::uint64_t>(labels.size()), count, entry.Detail);
        // Numbers and fixed rows have no generator and are never short, and a row that allows
        // repeats is never short either.
        if (!distinct || !generator || generator->distinctCount() >= count)
            return {};
        const std::uint64_t available = generator->distinctCount();
        // Only Range, List and Password reach this point, since only they have a generator, so
        // default stands for Password.
        switch (kind) {
            case Kind::Range:
                return MultiPartMessages::rangeShortage(number, entry.Type, available, count, fields[0],
                                                        fields[1], fields[2]);
            case Kind::List:
                return MultiPartMessages::listShortage(number, entry.Type, available, count, entry.Detail);
            default:
                return MultiPartMessages::passwordShortage(number, entry.Type, available, count,
                                                           entry.Detail);
        }
    }

    // False when stopped.
    bool column(const DrawContext& context, std::uint64_t count, QStringList& out) const {
        // Every column ends with exactly count entries, which generate's join by index relies on.
        const auto wanted = static_cast<qsizetype>(count);
        switch (kind) {
            case Kind::Range:
            case Kind::List:
            case Kind::Password:
                return collect(*generator, context, count, distinct, out);
            // Numbering counts 1 … count in order.
            case Kind::Numbers:
                out.reserve(wanted);
                for (qsizetype j = 1; j <= wanted; ++j) {
                    if (context.stop.stop_requested())
                        return false;
                    out.append(QString::number(j));
                }
                return true;
            case Kind::Labels:
                // shortage has already made sure there are at least count labels.
                out = labels.mid(0, wanted);
                return true;
            case Kind::Fixed:
                out = QStringList(wanted, entry.Detail);
                return true;
        }
        return true;
    }

    // The number of different values this row gives in a batch of batchCount, used by
    // distinctResults.
    std::uint64_t distinctValues(std::uint64_t batchCount) const {
        switch (kind) {
            case Kind::Numbers:
                return batchCount;
            case Kind::Labels: {
                // Duplicate labels among those used count once. Example: with the labels A B A, a
                // batch of 2 gives 2, and a batch of 3 also gives 2.
                const QStringList used =
                    labels.mid(0, static_cast<qsizetype>(std::min<std::uint64_t>(
                                      batchCount, static_cast<std::uint64_t>(labels.size()))));
                return static_cast<std::uint64_t>(QSet<QString>(used.begin(), used.end()).size());
            }
            case Kind::Fixed:
                return 1;
            default:
                // Range, List and Password, whose generators are set whenever read succeeds.
                return generator->distinctCount();
        }
    }
};

// Joins the results in order with ValueList::append.
QString MultiPartOutcome::text() const {
    QString list;
    for (const QString& result : results)
        ValueList::append(list, result);
    return list;
}

// Reading stops at the first row whose detail cannot be read. m_problem then holds the full
// message, and generate returns it instead of drawing.
MultiPartPlan::MultiPartPlan(const PartList& rows, const MultiPartFormat& texts) : m_texts(texts) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto dimension = std::make_unique<Dimension>();
        dimension->number = static_cast<int>(i + 1);
        dimension->entry = rows[i];
        const QString problem = dimension->read();
        if (!problem.isEmpty()) {
            m_problem =
                MultiPartMessages::unreadableDetail(dimension->number, rows[i].Type, rows[i].Detail, problem);
            return;
        }
        m_dimensions.push_back(std::move(dimension));
    }
}

MultiPartPlan::~MultiPartPlan() = default;

MultiPartOutcome MultiPartPlan::generate(const DrawContext& context, std::uint64_t count) {
    if (!m_problem.isEmpty())
        return MultiPartOutcome::error(m_problem);
    // Columns are filled one dimension at a time, so a shortage in a later dimension is found only
    // after the earlier columns have been drawn.
    std::vector<QStringList> columns(m_dimensions.size());
    for (size_t d = 0; d < m_dimensions.size(); ++d) {
        const QString shortage = m_dimensions[d]->shortage(count);
        if (!shortage.isEmpty())
            return MultiPartOutcome::error(shortage);
        if (context.stop.stop_requested() || !m_dimensions[d]->column(context, count, columns[d]))
            return MultiPartOutcome::stopped();
    }
    MultiPartOutcome outcome;
    const auto wanted = static_cast<qsizetype>(count);
    outcome.results.reserve(wanted);
    for (qsizetype j = 0; j < wanted; ++j) {
        if (context.stop.stop_requested())
            return MultiPartOutcome::stopped();
        // Result j joins row j of every column. Example: prefix "[", separator "-" and suffix "]"
        // with the columns 1, 2 and a, b give "[1-a]" and "[2-b]".
        QString result = m_texts.Prefix;
        for (size_t d = 0; d < columns.size(); ++d) {
            if (d > 0)
                result += m_texts.Separator;
            result += columns[d][j];
        }
        result += m_texts.Suffix;
        outcome.results.append(std::move(result));
    }
    return outcome;
}

// The product of every dimension's different values, capped at the uint64 maximum.
std::uint64_t MultiPartPlan::distinctResults(std::uint64_t batchCount) const {
    std::uint64_t product = 1;
    for (const auto& dimension : m_dimensions)
        product = saturatingProduct(product, dimension->distinctValues(batchCount));
    return product;
}

namespace MultiPartMessages {

// The shortage head followed by the range's three fields as typed.
QString rangeShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                      const QString& minimum, const QString& maximum, const QString& precision) {
    return shortageHead(dimension, type, available, count) +
           QCoreApplication::translate("MultiDimensionGenerator",
                                       "随机数详细参数：最小值：%1　最大值：%2　精确度：%3")
               .arg(minimum, maximum, precision);
}

QString listShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                     const QString& detail) {
    return shortageHead(dimension, type, available, count) +
           QCoreApplication::translate("MultiDimensionGenerator", "随机数集合：%1").arg(detail);
}

QString passwordShortage(int dimension, const QString& type, std::uint64_t available, std::uint64_t count,
                         const QString& detail) {
    return shortageHead(dimension, type, available, count) +
           QCoreApplication::translate("MultiDimensionGenerator", "随机数详细参数：%1").arg(detail);
}

// Custom labels have a message of their own, without the shortage head.
QString numberingShortage(int dimension, const QString& type, std::uint64_t labels, std::uint64_t count,
                          const QString& detail) {
    return QCoreApplication::translate(
               "MultiDimensionGenerator",
               "自定义编号数量小于生成的随机数数量，生成出错！\r出错位置：第%1维\r生成类型：%2\r"
               "自定义编号数量：%3\r生成的随机数总数：%4\r随机数集合：%5")
        .arg(QString::number(dimension), type, QString::number(labels), QString::number(count), detail);
}

// Wraps a row's read problem with its dimension number, type and detail, with the problem placed
// last.
QString unreadableDetail(int dimension, const QString& type, const QString& detail, const QString& problem) {
    return QCoreApplication::translate(
               "MultiDimensionGenerator",
               "详细参数有误，生成出错！\r出错位置：第%1维\r生成类型：%2\r随机数详细参数：%3\r%4")
        .arg(QString::number(dimension), type, detail, problem);
}

}  // namespace MultiPartMessages

namespace RandomMake {

// Gathers RanCount different results. It first takes the unseen results of RanResult in order,
// then whole batches of RanCount from plan until enough are found. An error or stop from a batch
// is returned as it is, and what was gathered so far is dropped.
MultiPartOutcome drawDistinctParts(const DrawContext& context, MultiPartPlan& plan, std::uint64_t RanCount,
                                   const QStringList& RanResult) {
    MultiPartOutcome outcome;
    QSet<QString> seen;
    const auto wanted = static_cast<qsizetype>(RanCount);
    // Stops at wanted, so a batch may be only partly used, and repeats of results already seen are
    // skipped.
    const auto take = [&](const QStringList& values) {
        for (const QString& value : values) {
            if (outcome.results.size() >= wanted)
                return;
            if (seen.contains(value))
                continue;
            seen.insert(value);
            outcome.results.append(value);
        }
    };
    take(RanResult);
    while (outcome.results.size() < wanted) {
        if (context.stop.stop_requested())
            return MultiPartOutcome::stopped();
        const MultiPartOutcome batch = plan.generate(context, RanCount);
        if (batch.kind != MultiPartOutcome::Kind::Done)
            return batch;
        take(batch.results);
    }
    return outcome;
}

}  // namespace RandomMake
