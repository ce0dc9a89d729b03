// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

// All of standard input in one buffer that grows in place (realloc), so reading a big record never
// holds two copies of it.
class StdinBuffer {
public:
    StdinBuffer() = default;
    ~StdinBuffer();
    StdinBuffer(const StdinBuffer&) = delete;
    StdinBuffer& operator=(const StdinBuffer&) = delete;

    // Reads to the end, up to `limit` bytes; false with errno set when reading failed or memory ran out,
    // or with tooLarge() when there was more than `limit` (nothing beyond it is read).
    bool readAll(std::size_t limit);
    bool tooLarge() const { return m_tooLarge; }
    // Makes every lone LF a CR LF (grows the buffer by their count); false when memory ran out.
    bool lfToCrLf();
    // Whether the bytes are UTF-8 text. A run of ASCII, the common case, is passed over a word at a time.
    bool isValidUtf8() const;
    // Drops a leading UTF-8 byte order mark and one final line break (CR LF or LF).
    void trim();

    std::span<char> bytes() { return {m_data, m_size}; }
    // Frees the bytes once they were taken over (decoded into a text).
    void release();

private:
    bool reserve(std::size_t capacity);

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    bool m_tooLarge = false;
};
