// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

#include "CandidateRange.h"
#include "CharacterRange.h"
#include "ListRows.h"
#include "ValueGenerator.h"

// Numbers of a range, written by the number-to-text rule and then the digit rule.
class RangeGenerator final : public ValueGenerator {
public:
    RangeGenerator(const CandidateRange& candidates, int sizeFront, int sizeBehind);

    std::uint64_t distinctCount() const override { return m_candidates.count; }
    QString draw(RandomSource& rng) override;
    void appendDraw(RandomSource& rng, QString& out) override { appendTextAt(drawIndex(rng), out); }
    bool isIndexed() const override { return m_indexed; }
    std::uint64_t indexCount() const override { return m_candidates.count; }
    std::uint64_t drawIndex(RandomSource& rng) override;
    QString textAt(std::uint64_t k) const override;
    void appendTextAt(std::uint64_t k, QString& out) const override;
    // Plain whole numbers below 10^15: a sign and 15 digits at most.
    std::size_t asciiLimit() const override { return m_plainIntegers ? 16 : 0; }
    char* appendDrawAscii(RandomSource& rng, char* out) override;
    bool writesAsciiAt() const override { return m_plainIntegers; }
    char* appendTextAtAscii(std::uint64_t k, char* out) const override;

private:
    CandidateRange m_candidates;
    int m_front;
    int m_behind;
    bool m_shortTexts;  // every candidate fits the 15 significant digits of the number format
    bool m_indexed;
    bool m_plainIntegers;  // whole numbers in plain notation, no digit rule: written directly
};

// Characters whose code points lie from the first to the last character, both included.
class CharacterGenerator final : public ValueGenerator {
public:
    explicit CharacterGenerator(const CharacterRange& range);

    std::uint64_t distinctCount() const override { return m_span; }
    QString draw(RandomSource& rng) override { return textAt(drawIndex(rng)); }
    void appendDraw(RandomSource& rng, QString& out) override {
        CharacterRange::append(m_range.at(static_cast<std::uint32_t>(drawIndex(rng))), out);
    }
    bool isIndexed() const override { return true; }
    std::uint64_t indexCount() const override { return m_span; }
    std::uint64_t drawIndex(RandomSource& rng) override;
    QString textAt(std::uint64_t k) const override;

private:
    CharacterRange m_range;
    std::uint32_t m_span;
};

// Items of a list; a duplicated item is drawn as often as it is listed.
class ListGenerator final : public ValueGenerator {
public:
    // Only the first `usableCount` items take part.
    ListGenerator(const QStringList& items, int usableCount);

    std::uint64_t distinctCount() const override { return m_distinct; }
    QString draw(RandomSource& rng) override;
    // The item's first appearance has the same text as the item drawn.
    void appendDraw(RandomSource& rng, QString& out) override {
        if (!m_items.isEmpty())
            out.append(m_items[static_cast<qsizetype>(drawIndex(rng))]);
    }
    bool isIndexed() const override { return true; }
    std::uint64_t indexCount() const override { return m_items.size(); }
    // The index of the item's first appearance, so equal items share an index.
    std::uint64_t drawIndex(RandomSource& rng) override;
    QString textAt(std::uint64_t k) const override { return m_items[static_cast<qsizetype>(k)]; }

private:
    QStringList m_items;
    std::vector<std::uint32_t> m_firstIndex;
    std::uint64_t m_distinct = 0;
};

// The same for items held compactly (ListRows): draws the same random words and gives the same texts
// as ListGenerator over the same items, so a draw made from either verifies with the other.
class ListRowsGenerator final : public ValueGenerator {
public:
    explicit ListRowsGenerator(std::shared_ptr<const ListRows> rows) : m_rows(std::move(rows)) {}

    std::uint64_t distinctCount() const override { return m_rows->distinctCount(); }
    QString draw(RandomSource& rng) override;
    void appendDraw(RandomSource& rng, QString& out) override {
        if (m_rows->size() > 0)
            out.append(m_rows->textAt(static_cast<qsizetype>(drawIndex(rng))));
    }
    bool isIndexed() const override { return true; }
    std::uint64_t indexCount() const override { return static_cast<std::uint64_t>(m_rows->size()); }
    std::uint64_t drawIndex(RandomSource& rng) override;
    QString textAt(std::uint64_t k) const override { return m_rows->textAt(static_cast<qsizetype>(k)); }

private:
    std::shared_ptr<const ListRows> m_rows;
};
