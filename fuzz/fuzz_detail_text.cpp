// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts to the readers of the texts users type into grids and boxes: multi-dimension and
// combination detail texts (read and drawn from), list items, exclusion texts, the arithmetic operand
// rows, the equation rows, ranges, counts and character ranges. The first byte picks the reader; the
// rest is UTF-8 (or whatever it decodes to), one field per line.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/Decimal.h"
#include "common/RandomSource.h"
#include "documents/ConfigMapping.h"
#include "engine/CandidateRange.h"
#include "engine/CharacterRange.h"
#include "engine/Count.h"
#include "engine/DrawingLoop.h"
#include "engine/Exclusion.h"
#include "engine/ListItems.h"
#include "engine/PasswordGenerator.h"
#include "engine/arithmetic/ArithmeticOperands.h"
#include "engine/equations/EquationSetup.h"
#include "engine/multidimension/MultiDimensionGenerator.h"
#include "engine/multidimension/MultiDimensionTypes.h"

namespace {

// A cheap, repeatable stream: the draws must not depend on the system.
class StepRandom final : public RandomSource {
public:
    // Three shift-and-xor steps update the 64-bit state, and the high 32 bits are returned.
    // Nothing resets the state, so each StepRandom gives one fixed sequence from its first call
    // onward.
    std::uint32_t nextWord() override {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 32);
    }

private:
    // The seed is fixed and nonzero. A shift-xor state of zero would stay zero forever, and every
    // StepRandom starts here, so two of them give identical words.
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

// Each line that PartEntry::fromRowText accepts becomes a row, and refused lines are skipped.
// choice is the first byte divided by 6 (0 to 42), and choice % 4 sets a result count of 1 to 4.
// For example, first byte 200 gives choice 33 and count 2.
void multiDimension(const QStringList& lines, std::uint8_t choice) {
    PartList rows;
    for (const QString& line : lines)
        if (const auto entry = PartEntry::fromRowText(line))
            rows.append(*entry);
    // With no rows there is nothing to draw, and plans of more than eight rows are not built.
    if (rows.isEmpty() || rows.size() > 8)
        return;
    // The first input line is read as a format text whether or not it was also a row. Its written
    // form is read again, and neither result is checked.
    const PartType format = ConfigMapping::formatFromText(lines.value(0));
    ConfigMapping::formatFromText(ConfigMapping::formatText(format));
    MultiPartPlan plan(rows, MultiPartFormat{QStringLiteral("("), QStringLiteral(","), QStringLiteral(")")});
    const std::uint64_t count = 1 + choice % 4;
    // Distinct results are counted before any draw. A plan that reports a problem, or has none for
    // this count, is not drawn from.
    const std::uint64_t distinct = plan.distinctResults(count);
    if (!plan.problem().isEmpty() || distinct == 0)
        return;
    StepRandom rng;
    // A Done outcome must hold exactly count results. Other outcome kinds return without a check.
    const MultiPartOutcome outcome = plan.generate(DrawContext{rng, {}, nullptr}, count);
    if (outcome.kind == MultiPartOutcome::Kind::Done && std::uint64_t(outcome.results.size()) != count)
        std::abort();
}

// The whole text, line breaks included, goes to both readers: one item per line and all on one
// row. usableCount may never exceed the items read, and a per-line item that still holds CR or LF
// aborts.
void listItems(const QString& text) {
    const QStringList rows = ListItems::fromRows(text);
    const QStringList single = ListItems::fromSingleRow(text);
    if (ListItems::usableCount(rows) > rows.size() || ListItems::usableCount(single) > single.size())
        std::abort();
    for (const QString& row : rows)
        if (row.contains(u'\n') || row.contains(u'\r'))
            std::abort();
}

// The first line is the exclusion text. choice % 4 gives RemoveForm 0 to 3, and bit 2 of choice is
// the second fromEntry argument. For example, choice 13 gives form 1 with the bit set.
void exclusion(const QStringList& lines, std::uint8_t choice) {
    AdvancedEntry entry;
    entry.RemoveUse = true;
    entry.RemoveForm = choice % 4;
    entry.RemoveContent = lines.value(0);
    const Checked<Exclusion> read = Exclusion::fromEntry(entry, choice & 4);
    if (!read.ok())
        return;
    // Up to eight further lines are tested against a read exclusion. Only the calls returning is
    // checked, not their answers.
    for (const QString& value : lines.mid(1, 8))
        read.value.excludes(value);
}

// At most three lines become operand rows, each split on ';' into four fields. Missing fields come
// back empty from QStringList::value.
void arithmeticRows(const QStringList& lines) {
    QList<ArithmeticRow> rows;
    for (const QString& line : lines.mid(0, 3)) {
        const QStringList fields = line.split(u';');
        rows.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
    }
    const Arithmetic::OperandsRead read = Arithmetic::readOperands(rows);
    if (!read.operands)
        return;
    StepRandom rng;
    // Every range read must have a nonzero count, a non-negative step and minimum not above
    // maximum. It gets four draws from one stream, and each must fall inside both bounds.
    for (const Arithmetic::OperandRange& range : read.operands->ranges) {
        if (range.count == 0 || range.step < 0 || range.minimum > range.maximum)
            std::abort();
        for (int i = 0; i < 4; ++i) {
            const Int128 candidate = Arithmetic::drawCandidate(range, rng);
            if (candidate < range.minimum || candidate > range.maximum)
                std::abort();
            // The denoted value is computed with the operands' scale but not checked.
            Arithmetic::denotedValue(range, candidate, read.operands->scale);
        }
    }
}

// A line with four or more ';' fields is an unknown; any other line, an empty one too, is a
// coefficient row of three fields. At most eight lines are read. A setup that is read must name
// exactly one unknown per unknown row.
void equationRows(const QStringList& lines) {
    EquationRequest request;
    for (const QString& line : lines.mid(0, 8)) {
        const QStringList fields = line.split(u';');
        if (fields.size() >= 4)
            request.unknowns.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
        else
            request.coefficients.append({fields.value(0), fields.value(1), fields.value(2)});
    }
    const EquationSetupRead read = readEquationSetup(request);
    if (read.setup && read.setup->names.size() != request.unknowns.size())
        std::abort();
}

// The first three lines go to makeCandidateRange. A range with candidates must report no problem,
// a nonzero count and a positive precision coefficient, and both typed bounds must parse as
// Decimal.
void rangeAndNumbers(const QStringList& lines) {
    const CandidateRangeResult range = makeCandidateRange(lines.value(0), lines.value(1), lines.value(2));
    if (range.candidates) {
        const CandidateRange& c = *range.candidates;
        if (range.problem != RangeProblem::None || c.count == 0 || c.precisionCoefficient <= 0)
            std::abort();
        const auto minimum = Decimal::parse(lines.value(0));
        const auto maximum = Decimal::parse(lines.value(1));
        if (!minimum || !maximum)
            std::abort();
        // The last candidate is within the bounds typed.
        if (Decimal::fromParts(c.coefficientAt(c.count - 1), c.scale) > *maximum ||
            Decimal::fromParts(c.minimumCoefficient, c.scale) < *minimum)
            std::abort();
        // The answer is not checked; only that the call returns.
        c.textsAreDistinct();
    } else if (range.problem == RangeProblem::None) {
        std::abort();
    } else {
        rangeProblemMessage(range.problem);
    }
    // The count, password-length and character-range readers run on lines four to seven, whatever
    // the range gave.
    readCount(lines.value(3));
    readPasswordLength(lines.value(4));
    const Checked<CharacterRange> characters = CharacterRange::read(lines.value(5), lines.value(6));
    if (characters.ok()) {
        const CharacterRange& r = characters.value;
        // A character range read must be non-empty, with index 0 giving first and the last index
        // giving last. The middle character (index 2 of 5, say) is then appended to a string.
        if (r.count() == 0 || r.at(0) != r.first || r.at(r.count() - 1) != r.last)
            std::abort();
        QString out;
        CharacterRange::append(r.at(r.count() / 2), out);
    }
}

}  // namespace

// An empty input has no selector byte. The first byte mod 6 picks the reader, and the quotient
// goes to the readers that take a choice. For example, byte 14 runs exclusion with choice 2.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    // QString::fromUtf8 decodes invalid sequences too, so every input reaches its reader.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QStringList lines = text.split(u'\n');
    switch (choice % 6) {
        case 0:
            multiDimension(lines, choice / 6);
            break;
        case 1:
            listItems(text);
            break;
        case 2:
            exclusion(lines, choice / 6);
            break;
        case 3:
            arithmeticRows(lines);
            break;
        case 4:
            equationRows(lines);
            break;
        // Remainder 5 lands here.
        default:
            rangeAndNumbers(lines);
            break;
    }
    return 0;
}
