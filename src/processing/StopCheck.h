// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stop_token>

// A stop check cheap enough to call for every item: it asks the token only every 16,384 calls.
class StopCheck {
public:
    explicit StopCheck(const std::stop_token& stop) : m_stop(stop) {}
    bool stopped() {
        if (++m_count < kCheckEvery)
            return false;
        m_count = 0;
        return m_stop.stop_requested();
    }

private:
    static constexpr std::size_t kCheckEvery = 1 << 14;
    const std::stop_token& m_stop;
    std::size_t m_count = 0;
};
