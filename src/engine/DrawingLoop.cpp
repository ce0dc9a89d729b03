// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingLoop.h"

#include <QSet>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Exclusion.h"
#include "ValueGenerator.h"
#include "ValueSink.h"
#include "common/ValueList.h"
#include "platform/FreshMemory.h"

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
    // Starts loading the bitmap word of an index that insert() will soon be asked about: a bitmap of
    // millions of indexes is far bigger than the caches, and drawn indexes fall anywhere in it.
    void prefetch(std::uint64_t index) const {
        if (!m_bits.empty())
            __builtin_prefetch(&m_bits[static_cast<size_t>(index / 64)]);
    }

private:
    std::vector<std::uint64_t> m_bits;
    std::unordered_set<std::uint64_t> m_hashed;
};

// Where a loop writes its values: the whole text, or pieces of about kPiece characters handed to a sink.
class TextOut {
public:
    explicit TextOut(ValueSink* sink) : m_sink(sink) {}

    bool streaming() const { return m_sink != nullptr; }
    QString& text() { return m_text; }
    // Ends the value just written into text().
    void endValue() {
        m_text.append(ValueList::kSeparator);
        if (m_sink && m_text.size() >= kPiece) {
            m_sink->write(m_text);
            m_text.resize(0);  // keeps the capacity
        }
    }
    DrawOutcome finish() {
        DrawOutcome outcome;
        if (m_sink) {
            if (!m_text.isEmpty())
                m_sink->write(m_text);
            outcome.streamed = true;
        } else {
            outcome.text = std::move(m_text);
        }
        return outcome;
    }

private:
    static constexpr qsizetype kPiece = 1 << 15;
    ValueSink* m_sink;
    QString m_text;
};

// Pieces of ASCII values for a sink, written straight into a byte buffer: no text object, no
// conversion. A piece is handed over at the same size as TextOut's.
class AsciiOut {
public:
    AsciiOut(ValueSink& sink, std::size_t valueLimit)
        : m_sink(sink), m_buffer(kPiece + valueLimit + 2), m_at(m_buffer.data()) {}

    // Where the next value is written; at most the generator's ASCII limit of bytes.
    char* at() { return m_at; }
    // Ends the value written up to `end`.
    void endValue(char* end) {
        *end++ = ' ';
        *end++ = ' ';
        m_at = end;
        if (filled() >= kPiece)
            flush();
    }
    DrawOutcome finish() {
        if (filled() > 0)
            flush();
        DrawOutcome outcome;
        outcome.streamed = true;
        return outcome;
    }

private:
    static constexpr std::size_t kPiece = std::size_t(1) << 15;
    std::size_t filled() const { return static_cast<std::size_t>(m_at - m_buffer.data()); }
    void flush() {
        m_sink.writeAscii(std::string_view(m_buffer.data(), filled()));
        m_at = m_buffer.data();
    }

    ValueSink& m_sink;
    std::vector<char> m_buffer;
    char* m_at;
};

// Streams values of a generator that writes ASCII: the same draws, values and pieces of text as the
// loop below.
DrawOutcome streamAscii(ValueGenerator& generator, const DrawContext& context, std::uint64_t count) {
    AsciiOut out(*context.sink, generator.asciiLimit());
    for (std::uint64_t accepted = 0; accepted < count; ++accepted) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        out.endValue(generator.appendDrawAscii(context.rng, out.at()));
    }
    return out.finish();
}

// A kept text grows to about count × (value + separator): reserved at once (in memory advised for huge
// pages) rather than regrown, which would copy it into fresh memory at every doubling.
void reserveText(const ValueGenerator& generator, std::uint64_t count, QString& text) {
    qsizetype typical = qsizetype(generator.asciiLimit());
    if (generator.isIndexed() && generator.indexCount() > 0)
        typical = std::max(generator.textAt(0).size(), generator.textAt(generator.indexCount() - 1).size());
    if (typical > 0)
        FreshMemory::reserve(text,
                             static_cast<qsizetype>(std::min<std::uint64_t>(
                                 count * static_cast<std::uint64_t>(typical + 2), std::uint64_t{1} << 28)));
}

DrawOutcome drawWithRepeats(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                            const Exclusion& exclusion, TextOut out) {
    if (out.streaming() && !exclusion.isActive() && generator.asciiLimit() > 0)
        return streamAscii(generator, context, count);
    QString& text = out.text();
    if (!out.streaming())
        reserveText(generator, count, text);
    std::uint64_t accepted = 0;
    while (accepted < count) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        const qsizetype mark = text.size();
        generator.appendDraw(context.rng, text);
        if (exclusion.isActive() && exclusion.excludes(text.sliced(mark))) {
            text.truncate(mark);
            continue;
        }
        out.endValue();
        ++accepted;
    }
    return out.finish();
}

// Few enough candidates to test each against the exclusion before drawing.
constexpr std::uint64_t kCountableCandidates = std::uint64_t{1} << 16;

// The distinct candidates the exclusion leaves, where counting them is cheap; nullopt otherwise.
std::optional<std::uint64_t> candidatesLeft(const ValueGenerator& generator, const Exclusion& exclusion) {
    if (!exclusion.isActive() || !generator.isIndexed() || generator.indexCount() > kCountableCandidates)
        return std::nullopt;
    QSet<QString> left;
    for (std::uint64_t k = 0; k < generator.indexCount(); ++k) {
        QString value = generator.textAt(k);
        if (!exclusion.excludes(value))
            left.insert(std::move(value));
    }
    return std::uint64_t(left.size());
}

// Indexes are drawn a few ahead and their places in the taken set loaded meanwhile. A batch never holds
// more draws than values still missing, so exactly the same indexes are drawn, in the same order, as one
// at a time: the random stream is left where it would be, and a seed gives the same values.
constexpr std::uint64_t kDrawAhead = 16;

struct DrawBatch {
    std::array<std::uint64_t, kDrawAhead> indexes;
    std::size_t size = 0;
};

void drawBatch(ValueGenerator& generator, const DrawContext& context, const IndexSet& taken,
               std::uint64_t missing, DrawBatch& batch) {
    batch.size = static_cast<std::size_t>(std::min(missing, kDrawAhead));
    for (std::size_t i = 0; i < batch.size; ++i) {
        batch.indexes[i] = generator.drawIndex(context.rng);
        taken.prefetch(batch.indexes[i]);
    }
}

// Distinct values of a generator that writes ASCII straight into a byte buffer, streamed as in
// streamAscii: the same draws, values and pieces of text as the loop below.
DrawOutcome streamDistinctAscii(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                                IndexSet& taken) {
    AsciiOut out(*context.sink, generator.asciiLimit());
    DrawBatch batch;
    std::uint64_t accepted = 0;
    while (accepted < count) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        drawBatch(generator, context, taken, count - accepted, batch);
        for (std::size_t i = 0; i < batch.size; ++i) {
            if (!taken.insert(batch.indexes[i]))
                continue;
            out.endValue(generator.appendTextAtAscii(batch.indexes[i], out.at()));
            ++accepted;
        }
    }
    return out.finish();
}

DrawOutcome drawDistinctTo(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                           const Exclusion& exclusion, TextOut out) {
    const std::uint64_t available = generator.distinctCount();
    if (available < count)
        return DrawOutcome::unavailable(available, count);
    // Without this a request the exclusion makes impossible would draw until stopped.
    if (const std::optional<std::uint64_t> left = candidatesLeft(generator, exclusion); left && *left < count)
        return *left == 0 ? DrawOutcome::allExcluded() : DrawOutcome::unavailable(*left, count);

    QString& text = out.text();
    std::uint64_t accepted = 0;
    if (generator.isIndexed()) {
        IndexSet taken(generator.indexCount(), count);
        if (out.streaming() && !exclusion.isActive() && generator.writesAsciiAt() &&
            generator.asciiLimit() > 0)
            return streamDistinctAscii(generator, context, count, taken);
        if (!out.streaming())
            reserveText(generator, count, text);
        DrawBatch batch;
        while (accepted < count) {
            if (context.stop.stop_requested())
                return DrawOutcome::stopped();
            drawBatch(generator, context, taken, count - accepted, batch);
            for (std::size_t i = 0; i < batch.size; ++i) {
                const std::uint64_t index = batch.indexes[i];
                // An excluded index is marked too: it can never be accepted, so it is not formatted again.
                if (!taken.insert(index))
                    continue;
                if (exclusion.isActive()) {
                    const QString value = generator.textAt(index);
                    if (exclusion.excludes(value))
                        continue;
                    text.append(value);
                } else {
                    generator.appendTextAt(index, text);
                }
                out.endValue();
                ++accepted;
            }
        }
        return out.finish();
    }

    QSet<QString> taken;
    while (accepted < count) {
        if (context.stop.stop_requested())
            return DrawOutcome::stopped();
        QString value = generator.draw(context.rng);
        if (taken.contains(value) || (exclusion.isActive() && exclusion.excludes(value)))
            continue;
        text.append(value);
        out.endValue();
        taken.insert(std::move(value));
        ++accepted;
    }
    return out.finish();
}

}  // namespace

DrawOutcome runDrawingLoop(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                           bool allowRepeat, const Exclusion& exclusion) {
    if (allowRepeat) {
        if (candidatesLeft(generator, exclusion) == std::uint64_t{0})
            return DrawOutcome::allExcluded();
        return drawWithRepeats(generator, context, count, exclusion, TextOut(context.sink));
    }
    return drawDistinctTo(generator, context, count, exclusion, TextOut(context.sink));
}
