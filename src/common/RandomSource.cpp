// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <sodium.h>

#include <QSysInfo>
#include <QtEndian>
#include <stdexcept>

#include "Int128.h"

std::uint64_t RandomSource::nextWord64() {
    // The high word is read in its own statement, because the two operands of | may be evaluated
    // in either order; this keeps the word order fixed.
    const std::uint64_t high = nextWord();
    return (high << 32) | nextWord();
}

std::uint32_t RandomSource::below(std::uint32_t n) {
    if (n == 0)
        return 0;
    // Multiply-shift: the top 32 bits of word × n lie in 0 … n−1.
    std::uint64_t product = static_cast<std::uint64_t>(nextWord()) * n;
    auto low = static_cast<std::uint32_t>(product);
    // Only a low half below n can fall in the biased zone, so most draws skip the modulo entirely.
    if (low < n) {
        // This is 2^32 mod n, computed as (2^32 − n) mod n in 32 bits; for n = 3 it is 1, so only
        // a low half of 0 is drawn again.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextWord()) * n;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::uint64_t RandomSource::below64(std::uint64_t n) {
    // Bounds that fit 32 bits take the one-word path, so they use one word per try and give the
    // same value as below(); n = 0 gives 0 here too.
    if (n <= 0xFFFFFFFFu)
        return below(static_cast<std::uint32_t>(n));
    // The same method at 64 bits: two words per try and a 128-bit product, with the result in the
    // top 64 bits.
    UInt128 product = static_cast<UInt128>(nextWord64()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t threshold = static_cast<std::uint64_t>(-n) % n;
        while (low < threshold) {
            product = static_cast<UInt128>(nextWord64()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

namespace {
void ensureSodium() {
    // libsodium's initialiser returns a negative value only on failure; a repeated call is
    // harmless, so each factory calls it.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

ChaChaRandom::ChaChaRandom(const Key& key) : m_key(key) {}

std::unique_ptr<ChaChaRandom> ChaChaRandom::fromKey(const Key& key) {
    ensureSodium();
    return std::unique_ptr<ChaChaRandom>(new ChaChaRandom(key));
}

std::unique_ptr<ChaChaRandom> ChaChaRandom::fromSystem() {
    ensureSodium();
    std::array<unsigned char, 32> key{};
    // The key comes from libsodium's system random bytes, so this stream cannot be reproduced.
    randombytes_buf(key.data(), key.size());
    return std::unique_ptr<ChaChaRandom>(new ChaChaRandom(key));
}

std::unique_ptr<ChaChaRandom> ChaChaRandom::fromSeedText(const QByteArray& seed) {
    ensureSodium();
    std::array<unsigned char, 32> key{};
    // An unkeyed BLAKE2b hash of the seed bytes, 32 bytes long: the same seed text always gives
    // the same key and so the same stream.
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(seed.constData()),
                       static_cast<unsigned long long>(seed.size()), nullptr, 0);
    return std::unique_ptr<ChaChaRandom>(new ChaChaRandom(key));
}

void ChaChaRandom::refill() {
    // Each block is the key stream under its own nonce, so the stream never repeats within a job.
    // Nonce and words are little-endian whatever the machine, so the stream is the same everywhere.
    unsigned char nonce[crypto_stream_chacha20_NONCEBYTES] = {};
    static_assert(sizeof(nonce) == sizeof(m_nonce));
    // The counter is encoded before it is incremented, so the first block uses nonce 0, the next
    // nonce 1, and so on.
    qToLittleEndian(m_nonce, nonce);
    ++m_nonce;
    // The whole 4,096-byte block is filled at once, straight into the word array.
    crypto_stream_chacha20(reinterpret_cast<unsigned char*>(m_block.data()), sizeof(m_block), nonce,
                           m_key.data());
    // The stream bytes are little-endian words, so big-endian hosts swap each word; the branch is
    // decided at compile time.
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (std::uint32_t& word : m_block)
            word = qFromLittleEndian(word);
    }
    m_position = 0;
}

std::uint32_t ChaChaRandom::nextWord() {
    // m_position starts at kBlockWords, so the first call computes block 0 before any word is
    // returned.
    if (m_position == kBlockWords)
        refill();
    return m_block[m_position++];
}
