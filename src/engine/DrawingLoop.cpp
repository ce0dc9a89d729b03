// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingLoop.h"

#include <QSet>
#include <unordered_set>
#include <vector>

#include "Exclusion.h"
#include "ValueGenerator.h"
#include "common/ValueList.h"

namespace {

// Remembers which indexes were taken: a bitmap when the index space is small next to the request,
// a hash set otherwise.
class IndexSet {
public:
    IndexSet(std::uint64_t indexCount, std::uint64_t count) {
        constexpr std::uint64_t kBitmapFloor = std::uint64_t{1} << 20;
        constexpr std::uint64_t kBitmapCeiling = std::uint64_t{1} << 30;
        if (indexCount <= kBitmapCeiling && (indexCount <= kBitmapFloor || indexCount / 16 <= count))
            m_bits.assign(static_cast<size_t>((indexCount + 63) / 64), 0);
        else
            m_hashed.reserve(static_cast<size_t>(std::min<std::uint64_t>(count, 1u << 24)));
    }

    // True when the index was not there before.
    bool insert(std::uint64_t index) {
        if (!m_bits.empty()) {
            std::uint64_t& word = m_bits[static_cast<size_t>(index / 64)];
            const std::uint64_t bit = std::uint64_t{1} << (index % 64);
            if (word & bit)
                return false;
            word |= bit;
            return true;
        }
        return m_hashed.insert(index).second;
    }

private:
    std::vector<std::uint64_t> m_bits;
    std::unordered_set<std::uint64_t> m_hashed;
};

DrawOutcome drawWithRepeats(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                            const Exclusion& exclusion) {
    DrawOutcome outcome;
    std::uint64_t accepted = 0;
    while (accepted < count) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        const QString value = generator.draw(context.rng);
        if (exclusion.isActive() && exclusion.excludes(value))
            continue;
        ValueList::append(outcome.text, value);
        ++accepted;
    }
    return outcome;
}

}  // namespace

DrawOutcome drawDistinct(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                         const Exclusion& exclusion) {
    const std::uint64_t available = generator.distinctCount();
    if (available < count)
        return DrawOutcome::unavailable(available, count);

    DrawOutcome outcome;
    std::uint64_t accepted = 0;
    if (generator.isIndexed()) {
        IndexSet taken(generator.indexCount(), count);
        // The text grows to about count × (value + separator): reserve it rather than regrow it.
        const qsizetype typical =
            std::max(generator.textAt(0).size(), generator.textAt(generator.indexCount() - 1).size());
        outcome.text.reserve(static_cast<qsizetype>(std::min<std::uint64_t>(
            count * static_cast<std::uint64_t>(typical + 2), std::uint64_t{1} << 28)));
        while (accepted < count) {
            if (context.stop.stop_requested())
                return DrawOutcome::stopped();
            const std::uint64_t index = generator.drawIndex(context.rng);
            // An excluded index is marked too: it can never be accepted, so it is not formatted again.
            if (!taken.insert(index))
                continue;
            if (exclusion.isActive()) {
                const QString value = generator.textAt(index);
                if (exclusion.excludes(value))
                    continue;
                ValueList::append(outcome.text, value);
            } else {
                generator.appendTextAt(index, outcome.text);
                outcome.text.append(ValueList::kSeparator);
            }
            ++accepted;
        }
        return outcome;
    }

    QSet<QString> taken;
    while (accepted < count) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        QString value = generator.draw(context.rng);
        if (taken.contains(value) || (exclusion.isActive() && exclusion.excludes(value)))
            continue;
        ValueList::append(outcome.text, value);
        taken.insert(std::move(value));
        ++accepted;
    }
    return outcome;
}

DrawOutcome runDrawingLoop(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                           bool allowRepeat, const Exclusion& exclusion) {
    if (allowRepeat)
        return drawWithRepeats(generator, context, count, exclusion);
    return drawDistinct(generator, context, count, exclusion);
}
