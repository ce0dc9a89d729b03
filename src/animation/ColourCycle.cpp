// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/ColourCycle.h"

#include "common/RandomSource.h"

std::optional<AnimateRgb> ColourCycle::next(RandomSource& rng) {
    const QList<AnimateRgb>& colours = m_settings.ColorList;
    if (colours.isEmpty())
        return std::nullopt;
    // The position starts at -1, so form 1 shows colour 0 first; with three colours it goes 0, 1,
    // 2, 0. No colour returned leaves the position as it was.
    if (m_settings.Form == 1)
        m_position = (m_position + 1) % int(colours.size());
    else if (m_settings.Form == 2)
        m_position = int(rng.below(std::uint32_t(colours.size())));
    else
        return std::nullopt;
    return colours.at(m_position);
}
