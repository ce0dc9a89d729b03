// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>

// A source of uniformly distributed 32-bit words and the unbiased bounded draws built on them.
// Not thread-safe: each job owns its own source.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual std::uint32_t nextWord() = 0;
    std::uint64_t nextWord64();

    // A value in 0 … n−1 with equal chance (Lemire's multiply-shift with rejection); 0 when n is 0.
    std::uint32_t below(std::uint32_t n);
    std::uint64_t below64(std::uint64_t n);
};

// A ChaCha20 key stream, read in blocks. Seeded once from the operating system, or from a text for a
// reproducible stream.
class ChaChaRandom final : public RandomSource {
public:
    static std::unique_ptr<ChaChaRandom> fromSystem();
    static std::unique_ptr<ChaChaRandom> fromSeedText(const QByteArray& seed);

    std::uint32_t nextWord() override;

private:
    explicit ChaChaRandom(const std::array<unsigned char, 32>& key);
    void refill();

    static constexpr std::size_t kBlockWords = 1024;
    std::array<unsigned char, 32> m_key;
    std::uint64_t m_nonce = 0;
    std::array<std::uint32_t, kBlockWords> m_block{};
    std::size_t m_position = kBlockWords;
};
