// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

class RandomSource;

// One kind of value a drawing loop draws from: a range, a character span, a list, a password form …
class ValueGenerator {
public:
    virtual ~ValueGenerator() = default;

    // How many different texts draw() can give; saturates at UINT64_MAX.
    virtual std::uint64_t distinctCount() const = 0;
    virtual QString draw(RandomSource& rng) = 0;

    // An indexed generator draws an index first and turns it into text only when needed; equal indexes
    // give equal texts and different indexes different texts, so uniqueness can be judged on indexes.
    virtual bool isIndexed() const { return false; }
    virtual std::uint64_t indexCount() const { return 0; }
    virtual std::uint64_t drawIndex(RandomSource&) { return 0; }
    virtual QString textAt(std::uint64_t) const { return {}; }
    // Appends textAt(k) to `out`; generators with a cheaper way to write their text override it.
    virtual void appendTextAt(std::uint64_t k, QString& out) const { out.append(textAt(k)); }
};
