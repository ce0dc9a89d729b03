// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/RowLimitMemory.h"

void RowLimitMemory::remember(int position, const QString& minimum, const QString& maximum) {
    if (position < 0)
        return;
    // Growing fills the skipped positions with empty limits, so reading one of them gives the same
    // result as a position never stored.
    if (position >= m_limits.size())
        m_limits.resize(position + 1);
    m_limits[position] = Limits{minimum, maximum};
}

RowLimitMemory::Limits RowLimitMemory::at(int position) const {
    // Any position outside the list, negative ones included, reads as empty limits.
    return position >= 0 && position < m_limits.size() ? m_limits.at(position) : Limits{};
}
