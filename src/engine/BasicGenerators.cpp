// SPDX-License-Identifier: GPL-3.0-or-later
#include "BasicGenerators.h"

#include "common/NumberText.h"
#include "common/RandomSource.h"

// Index-based drawing is offered only when no digit rule applies (front and behind both 0). The
// direct integer path also needs scale 0 and texts of at most 15 digits. For example, 1 … 100 with
// precision 1 and no digit rule takes it.
RangeGenerator::RangeGenerator(const CandidateRange& candidates, int sizeFront, int sizeBehind)
    : m_candidates(candidates),
      m_front(sizeFront),
      m_behind(sizeBehind),
      m_shortTexts(candidates.textsAreDistinct()),
      // Values are written exactly, so only the digit rule can make two candidates share a text.
      m_indexed(sizeFront == 0 && sizeBehind == 0),
      m_plainIntegers(m_indexed && m_shortTexts && candidates.scale == 0) {}

std::uint64_t RangeGenerator::drawIndex(RandomSource& rng) {
    // The 64-bit bound is needed because a candidate count may reach 2^63.
    return rng.below64(m_candidates.count);
}

QString RangeGenerator::textAt(std::uint64_t k) const {
    const Int128 coefficient = m_candidates.coefficientAt(k);
    // Candidates beyond 15 significant digits use the exact format, so neighbouring values do not
    // round to one shared text.
    const QString text = m_shortTexts ? NumberText::format(coefficient, m_candidates.scale)
                                      : NumberText::formatExact(coefficient, m_candidates.scale);
    return NumberText::applyDigitRule(text, m_front, m_behind);
}

void RangeGenerator::appendTextAt(std::uint64_t k, QString& out) const {
    // Only plain integers skip the general textAt path.
    if (!m_plainIntegers) {
        out.append(textAt(k));
        return;
    }
    // Below 10^15 in magnitude (checked by textsAreDistinct).
    NumberText::appendPlainWhole(out, static_cast<long long>(m_candidates.coefficientAt(k)));
}

char* RangeGenerator::appendDrawAscii(RandomSource& rng, char* out) {
    return appendTextAtAscii(drawIndex(rng), out);
}

char* RangeGenerator::appendTextAtAscii(std::uint64_t k, char* out) const {
    // The coefficient is written as a plain whole number, with no scale and no digit rule. It is
    // meant only for generators whose writesAsciiAt is true.
    return NumberText::writePlainWhole(out, static_cast<long long>(m_candidates.coefficientAt(k)));
}

QString RangeGenerator::draw(RandomSource& rng) {
    return textAt(drawIndex(rng));
}

CharacterGenerator::CharacterGenerator(const CharacterRange& range) : m_range(range), m_span(range.count()) {}

std::uint64_t CharacterGenerator::drawIndex(RandomSource& rng) {
    // The span is 32-bit, so character indices always fit the narrowing in textAt.
    return rng.below(m_span);
}

QString CharacterGenerator::textAt(std::uint64_t k) const {
    QString text;
    CharacterRange::append(m_range.at(static_cast<std::uint32_t>(k)), text);
    return text;
}

// mid keeps the first usableCount items, or all of them when the list is shorter.
ListGenerator::ListGenerator(const QStringList& items, int usableCount) : m_items(items.mid(0, usableCount)) {
    // `first` maps each text to its first position. m_firstIndex[i] records that position for item
    // i, and m_distinct counts texts met for the first time. Items a, b, a give indices 0, 1, 0
    // and 2 distinct values.
    QHash<QString, std::uint32_t> first;
    m_firstIndex.reserve(static_cast<size_t>(m_items.size()));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        auto it = first.constFind(m_items[i]);
        if (it == first.constEnd()) {
            it = first.insert(m_items[i], static_cast<std::uint32_t>(i));
            ++m_distinct;
        }
        m_firstIndex.push_back(it.value());
    }
}

std::uint64_t ListGenerator::drawIndex(RandomSource& rng) {
    // The draw covers all positions, so a duplicate weighs as often as it is listed. The index
    // returned is that of its first appearance.
    return m_firstIndex[rng.below(static_cast<std::uint32_t>(m_items.size()))];
}

std::uint64_t ListRowsGenerator::drawIndex(RandomSource& rng) {
    // This draw has the same shape as ListGenerator's: one below() call over the row count. It
    // consumes the same random words for the same items.
    return m_rows->firstIndex(static_cast<qsizetype>(rng.below(static_cast<std::uint32_t>(m_rows->size()))));
}

QString ListRowsGenerator::draw(RandomSource& rng) {
    // An empty row set yields empty text and consumes no random word.
    if (m_rows->size() == 0)
        return {};
    // The drawn position's text is returned directly; equal items share a text, so this matches
    // the first-appearance index.
    return m_rows->textAt(static_cast<qsizetype>(rng.below(static_cast<std::uint32_t>(m_rows->size()))));
}

QString ListGenerator::draw(RandomSource& rng) {
    // An empty list yields empty text without drawing.
    if (m_items.isEmpty())
        return {};
    return m_items[static_cast<qsizetype>(rng.below(static_cast<std::uint32_t>(m_items.size())))];
}
