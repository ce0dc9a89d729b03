// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

class RandomSource;

// One kind of value a drawing loop draws from: a range, a character span, a list, a password form …
class ValueGenerator {
public:
    virtual ~ValueGenerator() = default;

    // How many different texts draw() can give; saturates at UINT64_MAX.
    virtual std::uint64_t distinctCount() const = 0;
    virtual QString draw(RandomSource& rng) = 0;
    // Appends what draw() would give, drawing the same random words; cheaper where it writes in place.
    virtual void appendDraw(RandomSource& rng, QString& out) { out.append(draw(rng)); }
    // Generators whose every text is ASCII of at most asciiLimit() bytes also write a draw as bytes:
    // appendDrawAscii() writes at `out` what appendDraw() would append, drawing the same random words,
    // and returns the end. A limit of 0: no such way. Streaming millions of values skips the text then.
    virtual std::size_t asciiLimit() const { return 0; }
    virtual char* appendDrawAscii(RandomSource&, char* out) { return out; }

    // An indexed generator draws an index first and turns it into text only when needed; equal indexes
    // give equal texts and different indexes different texts, so uniqueness can be judged on indexes.
    virtual bool isIndexed() const { return false; }
    virtual std::uint64_t indexCount() const { return 0; }
    virtual std::uint64_t drawIndex(RandomSource&) { return 0; }
    virtual QString textAt(std::uint64_t) const { return {}; }
    // Appends textAt(k) to `out`; generators with a cheaper way to write their text override it.
    virtual void appendTextAt(std::uint64_t k, QString& out) const { out.append(textAt(k)); }
    // Indexed generators whose every text is ASCII of at most asciiLimit() bytes write textAt(k) as bytes
    // at `out` and return the end when this is true.
    virtual bool writesAsciiAt() const { return false; }
    virtual char* appendTextAtAscii(std::uint64_t, char* out) const { return out; }
};
