// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/multidimension/DimensionFeasibility.h"

#include <QSet>
#include <algorithm>
#include <optional>

#include "common/TextItems.h"
#include "engine/BasicGenerators.h"
#include "engine/CandidateRange.h"
#include "engine/Exclusion.h"
#include "engine/InputMessages.h"
#include "engine/ListItems.h"
#include "engine/PasswordGenerator.h"
#include "engine/multidimension/MultiDimensionGenerator.h"
#include "engine/multidimension/MultiDimensionJob.h"

namespace {

// Ranges with at most 2^16 candidates are listed text by text. Larger ones are judged by their
// alphabet and the lengths of their end values.
constexpr std::uint64_t kListedTexts = std::uint64_t{1} << 16;

// What one part's texts look like: listed when few, else the characters they may hold.
struct Part {
    // The number of different values this part can give.
    mpz_class values;
    std::optional<mpz_class> batchLimit;  // the most values one batch can take from it
    QStringList texts;                    // every text, when listed
    bool listed = false;
    QString alphabet;  // when not listed: the characters a text may hold
    // Read only when the part is not listed: whether all its texts have one length.
    bool oneLength = false;

    // An empty list counts as one length, and texts[0] is read only while there is a text to
    // compare with it.
    bool allOneLength() const {
        if (!listed)
            return oneLength;
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& t) { return t.size() == texts[0].size(); });
    }
    // A listed part checks its actual texts and an unlisted part checks its alphabet. An unlisted
    // part can therefore report a shared character that none of its drawn texts holds. An empty
    // separator shares nothing.
    bool sharesCharacterWith(const QString& separator) const {
        for (const QChar c : separator) {
            if (!listed && alphabet.contains(c))
                return true;
            if (listed &&
                std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(c); }))
                return true;
        }
        return false;
    }
};

// Only the first `usable` items count, and duplicates are removed so that the values count
// different texts.
QStringList distinctTexts(const QStringList& items, qsizetype usable) {
    QStringList texts = items.mid(0, usable);
    texts.removeDuplicates();
    return texts;
}

// The dereference and the three fields rely on count having built a MultiPartPlan from the same
// rows without a problem, because the plan reads and checks each range first.
Part rangePart(const PartEntry& entry) {
    Part part;
    const QStringList fields = TextItems::split(entry.Detail, u';');
    const CandidateRange c = *makeCandidateRange(fields[0], fields[1], fields[2]).candidates;
    part.values = BigNumbers::fromUnsigned(c.count);
    const RangeGenerator generator(c, 0, 0);
    if (c.count <= kListedTexts) {
        part.listed = true;
        for (std::uint64_t k = 0; k < c.count; ++k)
            part.texts.append(generator.textAt(k));
        return part;
    }
    // The characters taken as possible in a range's texts when those texts are not listed.
    part.alphabet = QStringLiteral("0123456789.-+E");
    const Int128 last = c.coefficientAt(c.count - 1);
    // Whole numbers of one sign below 10^15 whose ends have as many digits have one length throughout.
    part.oneLength = c.scale == 0 && c.textsAreDistinct() && (c.minimumCoefficient >= 0) == (last >= 0) &&
                     generator.textAt(0).size() == generator.textAt(c.count - 1).size();
    return part;
}

Part listPart(const PartEntry& entry) {
    Part part;
    const qsizetype cut = entry.Detail.indexOf(u';');
    const QString items = entry.Detail.mid(cut + 1);
    // A detail starting with "1" has its items split on "//newline//", keeping empty items. Any
    // other start reads the items as one row.
    const QStringList parts = entry.Detail.startsWith(u'1')
                                  ? items.split(QStringLiteral("//newline//"), Qt::KeepEmptyParts)
                                  : ListItems::fromSingleRow(items);
    part.texts = distinctTexts(parts, ListItems::usableCount(parts));
    part.listed = true;
    part.values = static_cast<unsigned long>(part.texts.size());
    return part;
}

Part passwordPart(const PartEntry& entry) {
    Part part;
    const qsizetype cut = entry.Detail.indexOf(u';');
    // The length is used without its check, because count has already had MultiPartPlan reject an
    // unreadable one.
    const int length = readPasswordLength(entry.Detail.left(cut)).value;
    const QString names = entry.Detail.mid(cut + 1);
    if (names.contains(QStringLiteral("Lower")))
        part.alphabet += PasswordPools::lower();
    if (names.contains(QStringLiteral("Upper")))
        part.alphabet += PasswordPools::upper();
    if (names.contains(QStringLiteral("Number")))
        part.alphabet += PasswordPools::digits();
    if (names.contains(QStringLiteral("Sign")))
        part.alphabet += PasswordPools::signs();
    // Every string of the pools' characters at this length. Example: 26 lower-case and 10 digit
    // characters at length 4 give 36^4 = 1679616.
    part.values = BigNumbers::power(static_cast<unsigned long>(part.alphabet.size()),
                                    static_cast<unsigned long>(length));
    part.oneLength = true;
    return part;
}

Part numberingPart(const PartEntry& entry, std::uint64_t batch) {
    Part part;
    if (entry.Detail.startsWith(QStringLiteral("数字"))) {
        // Numbering counts 1 … batch, so a batch holds batch values. Up to 9 values, they all have
        // one digit.
        part.values = BigNumbers::fromUnsigned(batch);
        part.alphabet = QStringLiteral("0123456789");
        part.oneLength = batch <= 9;
        return part;
    }
    // Custom labels: only the first min(batch, usable) labels are drawn, and values is how many of
    // them differ.
    const QStringList labels = TextItems::split(entry.Detail.mid(entry.Detail.indexOf(u';') + 1), u' ');
    const qsizetype usable = TextItems::usableCount(labels);
    part.texts =
        distinctTexts(labels.mid(0, usable), static_cast<qsizetype>(std::min<std::uint64_t>(batch, usable)));
    part.listed = true;
    part.values = static_cast<unsigned long>(part.texts.size());
    // Fewer labels than the batch is an error of the job, whatever the repeat setting.
    part.batchLimit = static_cast<unsigned long>(usable);
    return part;
}

}  // namespace

namespace DimensionFeasibility {

Outcome count(const MultiDimensionRequest& request, const AdvancedEntry& advanced, std::uint64_t batch,
              bool combination) {
    Outcome outcome;
    const PartList& rows = request.rows;
    // Problems are looked for in the job's order: first the rows, then the exclusion, then each
    // row's detail. The first problem found is the outcome.
    outcome.problem =
        dimensionRowProblem(rows, combination ? QStringLiteral("组数") : QStringLiteral("维数"));
    if (!outcome.problem.isEmpty())
        return outcome;
    const Checked<Exclusion> exclusion = Exclusion::fromEntry(advanced);
    if (!exclusion.ok()) {
        outcome.problem = exclusion.error;
        return outcome;
    }
    MultiPartFormat texts;
    // The combination joins with no separator, prefix or suffix, so the default format stands for
    // it.
    if (!combination) {
        texts = request.format.Type3Query;
        texts.Separator = PartTypeTexts::decodedSeparator(texts.Separator);
    }
    const MultiPartPlan plan(rows, texts);
    if (!plan.problem().isEmpty()) {
        outcome.problem = plan.problem();
        return outcome;
    }

    // available tracks the smallest batch limit seen so far, and limited says whether any part has
    // set one.
    mpz_class product = 1;
    mpz_class available;
    bool oneLength = true;
    bool separated = !texts.Separator.isEmpty();
    bool limited = false;
    for (const PartEntry& row : rows) {
        Part part;
        if (row.Type == PartTypeTexts::range())
            part = rangePart(row);
        else if (row.Type == PartTypeTexts::list())
            part = listPart(row);
        else if (row.Type == PartTypeTexts::password())
            part = passwordPart(row);
        else if (row.Type == PartTypeTexts::numbering())
            part = numberingPart(row, batch);
        else {
            // Any other type counts as one value, the detail itself.
            part.values = 1;
            part.texts = {row.Detail};
            part.listed = true;
        }
        // A part that refuses repeats can give no more than its different values in one batch.
        // Numbering and fixed parts are left out of this rule.
        if (row.Repeat == PartTypeTexts::repeatRefused() && row.Type != PartTypeTexts::numbering() &&
            row.Type != PartTypeTexts::fixed())
            part.batchLimit = part.values;
        product *= part.values;
        // Example: a range of 100 values and a list of 3 that refuses repeats give a product of
        // 300 and an available count of 3.
        if (part.batchLimit && (!limited || *part.batchLimit < available)) {
            available = *part.batchLimit;
            limited = true;
        }
        oneLength = oneLength && part.allOneLength();
        separated = separated && !part.sharesCharacterWith(texts.Separator);
    }
    // The prefix and suffix are the same on every result, so only the parts decide whether a
    // joined text can be cut back into them.
    const bool exact = !exclusion.value.isActive() && (oneLength || separated);
    outcome.count = BigCount::of(product, exact);
    // available is set only when it is below the product.
    if (limited && available < product)
        outcome.count.available = available;
    return outcome;
}

}  // namespace DimensionFeasibility
