// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "animation/ColourAnimationSettings.h"

class RandomSource;

// A running colour animation: its settings and the position of the colour shown (-1 before the first
// change).
class ColourCycle {
public:
    ColourCycle() = default;
    explicit ColourCycle(ColourAnimationSettings settings) : m_settings(std::move(settings)) {}

    const ColourAnimationSettings& settings() const { return m_settings; }
    int position() const { return m_position; }

    // One tick: form 1 moves to the next colour (after the last back to the first), form 2 picks any
    // colour of the list at random. No colour for an empty list or another form.
    std::optional<AnimateRgb> next(RandomSource& rng);

private:
    ColourAnimationSettings m_settings;
    int m_position = -1;
};
