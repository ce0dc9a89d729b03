// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stop_token>

class Exclusion;
class RandomSource;
class ValueGenerator;

struct DrawContext {
    RandomSource& rng;
    std::stop_token stop;
};

struct DrawOutcome {
    enum class Kind { Done, Unavailable, Stopped };
    Kind kind = Kind::Done;
    QString text;                 // value list text; empty unless Done
    std::uint64_t available = 0;  // Unavailable: the distinct values that exist
    std::uint64_t requested = 0;  // Unavailable: the count asked for

    static DrawOutcome stopped() { return {Kind::Stopped, {}, 0, 0}; }
    static DrawOutcome unavailable(std::uint64_t available, std::uint64_t requested) {
        return {Kind::Unavailable, {}, available, requested};
    }
};

// `count` values as a value list text. With repeats, each value is drawn anew and excluded ones are
// discarded; without repeats, the availability check comes first and then values are drawn until
// `count` distinct, non-excluded ones are accepted. The stop token is checked before every draw.
DrawOutcome runDrawingLoop(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                           bool allowRepeat, const Exclusion& exclusion);

// The no-repeat generator: availability check, then distinct values in order of acceptance.
DrawOutcome drawDistinct(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                         const Exclusion& exclusion);
