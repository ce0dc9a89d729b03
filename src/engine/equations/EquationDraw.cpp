// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/equations/EquationDraw.h"

#include <thread>

#include "common/RandomSource.h"
#include "engine/BasicGenerators.h"
#include "engine/equations/EquationMatrix.h"

namespace {

// A value drawn from a range and taken as the number its text denotes (the text has at most 15
// significant digits, so that is what the reader sees). Draws again while it is 0.
std::optional<Decimal> drawNonZero(const CandidateRange& range, const DrawContext& context) {
    if (range.count == 0) {
        // No candidate at all: like a range of zeros, this never completes.
        while (!context.stop.stop_requested())
            std::this_thread::yield();
        return std::nullopt;
    }
    RangeGenerator generator(range, 0, 0);
    while (!context.stop.stop_requested()) {
        const std::uint64_t index = generator.drawIndex(context.rng);
        const std::optional<Decimal> value = Decimal::parse(generator.textAt(index));
        const Decimal drawn = value ? *value : Decimal::fromParts(range.coefficientAt(index), range.scale);
        if (!drawn.isZero())
            return drawn;
    }
    return std::nullopt;
}

}  // namespace

bool drawSystem(const EquationSetup& setup, const DrawContext& context, EquationInfo& info) {
    const int n = static_cast<int>(setup.names.size());
    info.ECount = n;
    info.kName = setup.names;
    info.k.resize(n);
    for (int j = 0; j < n; ++j) {
        const std::optional<Decimal> value = drawNonZero(setup.values[j], context);
        if (!value)
            return false;
        info.k[j] = *value;
    }
    info.xa = QList<QList<Decimal>>(n, QList<Decimal>(n));
    info.NotError = false;
    while (!info.NotError) {
        for (int j = 0; j < n; ++j) {
            for (int e = 0; e < n; ++e) {
                const std::optional<Decimal> coefficient = drawNonZero(setup.coefficients[j], context);
                if (!coefficient)
                    return false;
                info.xa[j][e] = *coefficient;
            }
        }
        switch (solvability(info.xa, context.stop)) {
            case Solvability::Unique:
                info.NotError = true;
                break;
            case Solvability::NotUnique:
                break;
            case Solvability::Stopped:
                return false;
        }
    }
    info.EqXStr = EquationText::writeSystem(info);
    return true;
}
