// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <stop_token>

#include "common/RandomSource.h"

// Passes words on from a seeded stream and requests a stop once `limit` words were read, so that a request
// that can never complete is seen to end on the stop request.
class StopAfterDraws final : public RandomSource {
public:
    explicit StopAfterDraws(std::uint64_t limit) : m_limit(limit) {}
    std::uint32_t nextWord() override {
        if (++m_read >= m_limit)
            m_stop.request_stop();
        return m_inner->nextWord();
    }
    std::stop_token token() const { return m_stop.get_token(); }
    std::uint64_t read() const { return m_read; }

private:
    std::unique_ptr<ChaChaRandom> m_inner = ChaChaRandom::fromSeedText("stop after draws");
    std::stop_source m_stop;
    std::uint64_t m_limit;
    std::uint64_t m_read = 0;
};
