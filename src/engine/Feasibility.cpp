// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feasibility.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

#include "BasicGenerators.h"
#include "BigCount.h"
#include "CandidateRange.h"
#include "CharacterRange.h"
#include "Count.h"
#include "Exclusion.h"
#include "InputMessages.h"
#include "ListItems.h"
#include "ListRows.h"
#include "PasswordGenerator.h"
#include "common/Tags.h"
#include "engine/arithmetic/ArithmeticFeasibility.h"
#include "engine/equations/EquationFeasibility.h"
#include "engine/multidimension/DimensionFeasibility.h"

namespace {

// Ranges this small are judged value by value, exactly as the drawing loop judges them.
constexpr std::uint64_t kEnumerated = std::uint64_t{1} << 16;
// Zero-fill widths from the entry are clamped to 0 through this before a generator is built for
// enumeration.
constexpr int kMaxKeptDigits = 255;

// A non-empty problem marks failure and the count is then unused; drawEntropy is set only by the
// password count.
struct Counted {
    BigCount count;
    QString problem;
    std::optional<double> drawEntropy;
};

Counted failed(const QString& message) {
    Counted c;
    c.problem = message;
    return c;
}

Counted counted(BigCount count) {
    Counted c;
    c.count = std::move(count);
    return c;
}

// The texts a single-value or list exclusion names; only these can be excluded.
QStringList namedTexts(const AdvancedEntry& entry) {
    // A single value is one text even when it holds spaces; the list form is split at single
    // spaces with duplicates dropped, so each named text is tried once.
    if (entry.RemoveForm == RemoveFormKind::SingleValue)
        return {entry.RemoveContent};
    QStringList texts = entry.RemoveContent.split(u' ');
    texts.removeDuplicates();
    return texts;
}

// Index of the candidate whose value `text` denotes, when there is one.
std::optional<std::uint64_t> candidateIndex(const CandidateRange& c, const QString& text) {
    // Inverts value = minimum + k × precision. Example: minimum 1.5, precision 0.5 and text "3"
    // give offset 1.5 and k 3, kept only when the range has more than 3 candidates.
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value)
        return std::nullopt;
    const auto offset = Decimal::subtract(*value, Decimal::fromParts(c.minimumCoefficient, c.scale));
    if (!offset)
        return std::nullopt;
    // A zero offset is index 0 without dividing.
    if (offset->isZero())
        return 0;
    const auto k = Decimal::wholeQuotient(*offset, Decimal::fromParts(c.precisionCoefficient, c.scale));
    // A failed quotient, a negative k or one at or beyond count means the text names no candidate.
    if (!k || *k < 0 || static_cast<UInt128>(*k) >= c.count)
        return std::nullopt;
    return static_cast<std::uint64_t>(*k);
}

// Rescales a coefficient written at `scale` to `toScale` by multiplying by 10^(toScale − scale);
// callers pass the largest scale in play, so the power is not negative.
mpz_class scaled(Int128 coefficient, int scale, int toScale) {
    return BigNumbers::fromInt128(coefficient) *
           BigNumbers::power(10, static_cast<unsigned long>(toScale - scale));
}

// Candidates whose value lies in [lower, upper].
mpz_class candidatesBetween(const CandidateRange& c, const Decimal& lower, const Decimal& upper) {
    if (upper < lower)
        return 0;
    // All values become integers at the common scale. Example: minimum 0, precision 1 and 6
    // candidates (0 to 5) with bounds 2.5 and 7 work at scale 1: first = ceil(25 / 10) = 3, last =
    // floor(70 / 10) = 7, clamped to 5, giving 3 candidates.
    const int scale = std::max({c.scale, lower.scale(), upper.scale()});
    const mpz_class minimum = scaled(c.minimumCoefficient, c.scale, scale);
    const mpz_class step = scaled(c.precisionCoefficient, c.scale, scale);
    mpz_class first = scaled(lower.coefficient(), lower.scale(), scale) - minimum;
    mpz_class last = scaled(upper.coefficient(), upper.scale(), scale) - minimum;
    // Rounding the lower end up and the upper end down keeps only candidates inside the inclusive
    // bounds.
    mpz_cdiv_q(first.get_mpz_t(), first.get_mpz_t(), step.get_mpz_t());
    mpz_fdiv_q(last.get_mpz_t(), last.get_mpz_t(), step.get_mpz_t());
    if (first < 0)
        first = 0;
    const mpz_class top = BigNumbers::fromUnsigned(c.count) - 1;
    if (last > top)
        last = top;
    return last < first ? mpz_class(0) : mpz_class(last - first + 1);
}

// Counts the number candidates the exclusion leaves: by enumeration up to kEnumerated candidates,
// by arithmetic on the bounds for the range form, and otherwise by locating each named text among
// the candidates.
Counted rangeNumbers(const GenerationRequest& request) {
    const CandidateRangeResult range =
        makeCandidateRange(request.smallValue, request.bigValue, request.precision);
    if (!range.candidates)
        return failed(rangeProblemMessage(range.problem));
    const CandidateRange& c = *range.candidates;
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced, true);
    if (!exclusion.ok())
        return failed(exclusion.error);
    // Without an active exclusion every candidate counts.
    const mpz_class all = BigNumbers::fromUnsigned(c.count);
    if (!exclusion.value.isActive())
        return counted(BigCount::of(all));

    const AdvancedEntry& entry = request.advanced;
    const bool zeroFill = entry.AddZeroUse;
    const RangeGenerator generator(c, zeroFill ? std::clamp(entry.Front, 0, kMaxKeptDigits) : 0,
                                   zeroFill ? std::clamp(entry.Behind, 0, kMaxKeptDigits) : 0);
    // Same generator texts and the same excludes() test as the drawing loop, so this count is
    // exact.
    if (c.count <= kEnumerated) {
        std::uint64_t left = 0;
        for (std::uint64_t k = 0; k < c.count; ++k)
            left += exclusion.value.excludes(generator.textAt(k)) ? 0 : 1;
        return counted(BigCount::of(BigNumbers::fromUnsigned(left)));
    }
    // Zero fill writes a negative number as "0-5": such texts read as no number.
    const bool textsReadBack = !zeroFill || c.minimumCoefficient >= 0;
    // The range form falls back to the full count marked not exact when a bound fails to read,
    // texts may not read back as numbers, or zero-filled texts are not all distinct.
    if (entry.RemoveForm == RemoveFormKind::Range) {
        const QStringList parts = entry.RemoveContent.split(u' ');
        const auto lower = Decimal::parse(parts.value(0));
        const auto upper = Decimal::parse(parts.value(1));
        // Read by fromEntry already; past 15 digits a zero-filled text may be written in E notation.
        if (!lower || !upper || !textsReadBack || (zeroFill && !c.textsAreDistinct()))
            return counted(BigCount::of(all, false));
        // Otherwise the excluded candidates are those whose value lies within the bounds.
        return counted(BigCount::of(all - candidatesBetween(c, *lower, *upper)));
    }
    // A set, so several texts naming the same candidate remove it once.
    QSet<std::uint64_t> excluded;
    bool exact = true;
    // When candidate texts may not read back as numbers, a text that names no candidate could
    // still equal one of them, so the count becomes an upper bound.
    for (const QString& text : namedTexts(entry)) {
        const std::optional<std::uint64_t> k = candidateIndex(c, text);
        // A text removes a candidate only when it equals that candidate's text exactly, as
        // excludes() compares texts: "3.0" locates candidate 3 but does not remove it if that
        // candidate is written "3".
        if (k && generator.textAt(*k) == text)
            excluded.insert(*k);
        else if (!k && !textsReadBack)
            exact = false;
    }
    return counted(BigCount::of(all - static_cast<unsigned long>(excluded.size()), exact));
}

Counted rangeCharacters(const GenerationRequest& request) {
    const Checked<CharacterRange> range = CharacterRange::read(request.smallChar, request.bigChar);
    if (!range.ok())
        return failed(range.error);
    // Passing false builds the range form inactive, so only single-value and list exclusions
    // reduce the character count.
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced, false);
    if (!exclusion.ok())
        return failed(exclusion.error);
    // count() already leaves out the surrogate code points.
    const std::uint32_t all = range.value.count();
    if (!exclusion.value.isActive())
        return counted(BigCount::of(all));
    // Only the named texts, and the space (which the list form matches within its text), can be excluded.
    QStringList texts = namedTexts(request.advanced);
    texts.append(QStringLiteral(" "));
    QSet<char32_t> excluded;
    for (const QString& text : texts) {
        const QList<uint> points = text.toUcs4();
        // Only a text of exactly one code point outside the surrogate block can be a drawn
        // character.
        if (points.size() != 1 || QChar::isSurrogate(points[0]))
            continue;
        const char32_t point = points[0];
        // Kept only inside the range and where the exclusion's own test excludes it, so the count
        // matches what drawing rejects; the set drops a space named twice.
        if (point >= range.value.first && point <= range.value.last && exclusion.value.excludes(text))
            excluded.insert(point);
    }
    return counted(BigCount::of(all - static_cast<std::uint32_t>(excluded.size())));
}

Counted list(const GenerationRequest& request) {
    if (request.useRows && request.rows) {
        // Items held compactly: their repeats are known, the texts made one at a time.
        const ListRows& rows = *request.rows;
        if (rows.size() == 0)
            return failed(InputMessages::listEmpty());
        const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
        if (!exclusion.ok())
            return failed(exclusion.error);
        if (!exclusion.value.isActive())
            return counted(BigCount::of(static_cast<unsigned long>(rows.distinctCount())));
        std::uint64_t left = 0;
        rows.forEach([&](qsizetype k, QByteArrayView item) {
            // An item counts only at its first occurrence (firstIndex equals its own index), so
            // repeated items count once.
            if (rows.firstIndex(k) == static_cast<std::uint32_t>(k) &&
                !exclusion.value.excludes(QString::fromUtf8(item)))
                ++left;
        });
        return counted(BigCount::of(static_cast<unsigned long>(left)));
    }
    // Only the first `usable` items are considered; the set counts each distinct item left once,
    // and an inactive exclusion excludes nothing, so then all distinct items count.
    const QStringList items = request.useRows ? ListItems::fromRows(request.rowsItem)
                                              : ListItems::fromSingleRow(request.randomItem);
    const int usable = ListItems::usableCount(items);
    if (usable == 0)
        return failed(InputMessages::listEmpty());
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.ok())
        return failed(exclusion.error);
    QSet<QString> left;
    for (qsizetype i = 0; i < usable; ++i) {
        if (!exclusion.value.excludes(items[i]))
            left.insert(items[i]);
    }
    return counted(BigCount::of(static_cast<unsigned long>(left.size())));
}

Counted password(const GenerationRequest& request) {
    // Length and character options are checked before the exclusion, so their messages come first.
    const Checked<int> length = readPasswordLength(request.randomLength);
    if (!length.ok())
        return failed(length.error);
    const QString options = passwordOptionsMessage(request.passwordOptions);
    if (!options.isEmpty())
        return failed(options);
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(request.advanced);
    if (!exclusion.ok())
        return failed(exclusion.error);
    const PwdOption& o = request.passwordOptions;
    QString pool;
    double classBits = 0;
    int classes = 0;
    // The pool joins the enabled classes; classBits sums log2 of each class size for the mean
    // below.
    for (const auto& [on, characters] :
         {std::pair{o.Lower, PasswordPools::lower()}, std::pair{o.Upper, PasswordPools::upper()},
          std::pair{o.Digits, PasswordPools::digits()}, std::pair{o.Signs, PasswordPools::signs()}}) {
        if (!on)
            continue;
        pool += characters;
        classBits += std::log2(static_cast<double>(characters.size()));
        ++classes;
    }
    // Every string of pool characters at the given length counts: a pool of 10 and length 4 give
    // 10^4.
    const mpz_class all =
        BigNumbers::power(static_cast<unsigned long>(pool.size()), static_cast<unsigned long>(length.value));
    // Example of the draw entropy: two classes of 8 and 32 characters give log2 2 + (3 + 5) / 2 =
    // 5 bits a character, so 20 bits for length 4.
    Counted result = counted(BigCount::of(all));
    // A class first, each alike, then a character of it.
    result.drawEntropy =
        length.value * (std::log2(static_cast<double>(classes)) + classBits / static_cast<double>(classes));
    if (!exclusion.value.isActive())
        return result;
    // The range form leaves the count exact only without digits; with digits it becomes an upper
    // bound, the number itself unchanged.
    if (request.advanced.RemoveForm == RemoveFormKind::Range) {
        // Passwords of digits (and signs) may read as numbers in the range: not counted here.
        if (o.Digits)
            result.count = BigCount::of(all, false);
        return result;
    }
    // Named texts are deduplicated, so each one that could be drawn removes one password.
    int excluded = 0;
    for (const QString& text : namedTexts(request.advanced)) {
        // A drawable text has exactly the password length and only pool characters.
        if (text.size() != length.value)
            continue;
        const bool fromPool =
            std::all_of(text.begin(), text.end(), [&](QChar c) { return pool.contains(c); });
        excluded += fromPool ? 1 : 0;
    }
    result.count = BigCount::of(all - excluded);
    return result;
}

// Counting is left to DimensionFeasibility; the batch is the requested count, at least 1.
Counted multiPart(const GenerationRequest& request, std::uint64_t batch, bool combination) {
    DimensionFeasibility::Outcome outcome =
        DimensionFeasibility::count(request.dimensions, request.advanced, batch, combination);
    if (!outcome.problem.isEmpty())
        return failed(outcome.problem);
    return counted(std::move(outcome.count));
}

Counted arithmetic(const GenerationRequest& request) {
    const Arithmetic::Prepared prepared = Arithmetic::prepare(request.arithmetic);
    if (!prepared.problem.isEmpty())
        return failed(prepared.problem);
    return counted(Arithmetic::countExercises(*prepared.form, *prepared.operands));
}

Counted equations(const GenerationRequest& request) {
    EquationFeasibility::Outcome outcome = EquationFeasibility::count(request.equations);
    if (!outcome.problem.isEmpty())
        return failed(outcome.problem);
    return counted(std::move(outcome.count));
}

// The count as the branch reads it: arithmetic and equations take an empty count as 0 or 1 and allow 0.
std::optional<std::uint64_t> requestedCount(const GenerationRequest& request) {
    // Example: an empty count gives 0 for arithmetic and 1 for equations; "000" gives 0 in both;
    // other modes read it with readCount, which rejects 0, and any failure gives nullopt.
    const QString& text = request.count;
    const bool exercises =
        request.modeTag == ModeTag::arithmetic() || request.modeTag == ModeTag::equations();
    if (exercises && text.isEmpty())
        return request.modeTag == ModeTag::equations() ? 1 : 0;
    if (exercises && text.count(u'0') == text.size())
        return 0;
    const Checked<std::uint64_t> count = readCount(text);
    if (!count.ok())
        return std::nullopt;
    return count.value;
}

// Example: "123456789" with maxDigits 5 is shown from the leading digit 1, the next digits 234,
// exponent 8 and 9 digits; maxDigits 0 or less shows every digit.
QString shortNumber(const QString& digits, int maxDigits) {
    if (maxDigits <= 0 || digits.size() <= maxDigits)
        return digits;
    return QCoreApplication::translate("Feasibility", "约 %1.%2×10^%3（%4 位数）")
        .arg(digits.left(1), digits.mid(1, 3))
        .arg(digits.size() - 1)
        .arg(digits.size());
}

}  // namespace

namespace FeasibilityCheck {

Feasibility assess(const GenerationRequest& request) {
    Feasibility f;
    f.requested = requestedCount(request);
    // An unreadable count still lets the counts be shown, with a batch of 1.
    const std::uint64_t batch = f.requested.value_or(1);
    const QString& tag = request.modeTag;
    Counted c;
    // Character ranges and number ranges share the range tag and are told apart by the sub-mode.
    if (tag == ModeTag::range())
        c = request.characterSubMode ? rangeCharacters(request) : rangeNumbers(request);
    else if (tag == ModeTag::list())
        c = list(request);
    else if (tag == ModeTag::password())
        c = password(request);
    else if (tag == ModeTag::multiDimension())
        c = multiPart(request, std::max<std::uint64_t>(batch, 1), false);
    else if (tag == ModeTag::combination())
        c = multiPart(request, std::max<std::uint64_t>(batch, 1), true);
    else if (tag == ModeTag::arithmetic())
        c = arithmetic(request);
    else if (tag == ModeTag::equations())
        c = equations(request);
    else
        c = failed(QCoreApplication::translate("Feasibility", "这种模式不抽取随机数。"));
    if (!c.problem.isEmpty()) {
        f.problem = c.problem;
        return f;
    }
    // A count that went below zero by subtracting exclusions is shown as 0.
    if (c.count.count < 0)
        c.count.count = 0;
    // The available count is kept between 0 and the count.
    if (c.count.available > c.count.count || c.count.available < 0)
        c.count.available = c.count.count;
    f.count = BigNumbers::text(c.count.count);
    f.available = BigNumbers::text(c.count.available);
    f.exact = c.count.exact;
    f.log2Count = BigNumbers::log2(c.count.count);
    if (f.requested) {
        // Compared with the requested count; without a readable count the verdict keeps its
        // default.
        const bool enough = c.count.available >= BigNumbers::fromUnsigned(*f.requested);
        if (!enough)
            f.noRepeat = Feasibility::Verdict::No;  // an upper bound too small settles it
        else
            f.noRepeat = f.exact ? Feasibility::Verdict::Yes : Feasibility::Verdict::Unknown;
    }
    // Only passwords report entropy: the log2 of the count and the per-draw entropy.
    if (tag == ModeTag::password()) {
        f.entropyBits = f.log2Count;
        f.drawEntropyBits = c.drawEntropy;
    }
    return f;
}

QStringList lines(const Feasibility& f, int maxDigits) {
    // A failed assessment shows its problem alone.
    if (!f.ok())
        return {f.problem};
    const QString count = shortNumber(f.count, maxDigits);
    QStringList out;
    // An inexact count is worded as an upper bound.
    out.append(f.exact
                   ? QCoreApplication::translate("Feasibility", "可能结果数：%1").arg(count)
                   : QCoreApplication::translate("Feasibility", "可能结果数：至多 %1（不精确）").arg(count));
    if (f.requested) {
        const QString needed = QString::number(*f.requested);
        const QString available = shortNumber(f.available, maxDigits);
        // The No wording depends on exactness: an inexact available figure is a maximum.
        switch (f.noRepeat) {
            case Feasibility::Verdict::Yes:
                out.append(QCoreApplication::translate("Feasibility", "不重复抽取：可以（需要 %1，共有 %2）")
                               .arg(needed, available));
                break;
            case Feasibility::Verdict::No:
                out.append((f.exact ? QCoreApplication::translate("Feasibility",
                                                                  "不重复抽取：不可以（需要 %1，只有 %2）")
                                    : QCoreApplication::translate("Feasibility",
                                                                  "不重复抽取：不可以（需要 %1，至多 %2）"))
                               .arg(needed, available));
                break;
            case Feasibility::Verdict::Unknown:
                out.append(
                    QCoreApplication::translate("Feasibility", "不重复抽取：不确定（需要 %1，至多 %2）")
                        .arg(needed, available));
                break;
        }
    }
    // Entropy lines appear only where assess set them, with one decimal place.
    if (f.entropyBits)
        out.append(QCoreApplication::translate("Feasibility", "熵：%1 位").arg(*f.entropyBits, 0, 'f', 1));
    if (f.drawEntropyBits)
        out.append(QCoreApplication::translate("Feasibility", "抽取熵：%1 位（先等概率选类别，再选字符）")
                       .arg(*f.drawEntropyBits, 0, 'f', 1));
    return out;
}

}  // namespace FeasibilityCheck
