// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <stop_token>

class Exclusion;
class RandomSource;
class ValueGenerator;
class ValueSink;

struct DrawContext {
    RandomSource& rng;
    std::stop_token stop;
    // When set, runDrawingLoop hands its values to the sink as they are drawn instead of returning them.
    ValueSink* sink = nullptr;
};

struct DrawOutcome {
    // AllExcluded: the exclusion leaves no candidate at all.
    enum class Kind { Done, Unavailable, AllExcluded, Stopped };
    Kind kind = Kind::Done;
    QString text;                 // value list text; empty unless Done and not streamed
    bool streamed = false;        // Done: the values went to the context's sink
    std::uint64_t available = 0;  // Unavailable: the distinct values that exist
    std::uint64_t requested = 0;  // Unavailable: the count asked for

    static DrawOutcome stopped() { return {Kind::Stopped, {}, false, 0, 0}; }
    static DrawOutcome allExcluded() { return {Kind::AllExcluded, {}, false, 0, 0}; }
    static DrawOutcome unavailable(std::uint64_t available, std::uint64_t requested) {
        return {Kind::Unavailable, {}, false, available, requested};
    }
};

// `count` values as a value list text. With repeats, each value is drawn anew and excluded ones are
// discarded; without repeats, the availability check comes first and then values are drawn until
// `count` distinct, non-excluded ones are accepted. The stop token is checked before every draw (before
// every few draws of distinct indexes, which are drawn a few ahead).
// With a sink in the context the text goes there in pieces; a stopped loop may have handed some over.
DrawOutcome runDrawingLoop(ValueGenerator& generator, const DrawContext& context, std::uint64_t count,
                           bool allowRepeat, const Exclusion& exclusion);
