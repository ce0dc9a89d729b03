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
// reproducible stream, or from a 32-byte key (draw certificates).
//
// The stream is frozen: draw certificates written by any version are re-drawn from it, so the mapping
// from key to words never changes. Block n (n = 0, 1, …) is the first 4,096 bytes of libsodium's
// crypto_stream_chacha20 (the original ChaCha20: 64-bit nonce, 64-bit block counter from 0) under the
// key, with n as the nonce in 8 little-endian bytes; each block gives 1,024 words, 4 little-endian
// bytes each, in order. nextWord64() is (first word << 32) | second word.
class ChaChaRandom final : public RandomSource {
public:
    using Key = std::array<unsigned char, 32>;

    static std::unique_ptr<ChaChaRandom> fromSystem();
    static std::unique_ptr<ChaChaRandom> fromSeedText(const QByteArray& seed);
    static std::unique_ptr<ChaChaRandom> fromKey(const Key& key);

    std::uint32_t nextWord() override;

private:
    explicit ChaChaRandom(const Key& key);
    void refill();

    static constexpr std::size_t kBlockWords = 1024;
    Key m_key;
    std::uint64_t m_nonce = 0;
    std::array<std::uint32_t, kBlockWords> m_block{};
    std::size_t m_position = kBlockWords;
};
