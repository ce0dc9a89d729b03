// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include "common/RandomSource.h"

// Hands out the given words in order, then a counter; for exact draws in tests.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> words = {}) : m_words(std::move(words)) {}
    std::uint32_t nextWord() override {
        ++consumed;
        if (m_words.empty())
            return m_counter++;
        const std::uint32_t word = m_words.front();
        m_words.pop_front();
        return word;
    }
    int consumed = 0;

private:
    std::deque<std::uint32_t> m_words;
    std::uint32_t m_counter = 0;
};
