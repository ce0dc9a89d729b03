// SPDX-License-Identifier: GPL-3.0-or-later
#include "StdinBuffer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A big record is read into memory that the system may back with huge pages: far fewer page faults
// while it is filled. Only a hint; nothing depends on it being taken.
void adviseHugePages(char* data, std::size_t size) {
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

StdinBuffer::~StdinBuffer() {
    std::free(m_data);
}

void StdinBuffer::release() {
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

bool StdinBuffer::reserve(std::size_t capacity) {
    if (capacity <= m_capacity)
        return true;
    char* grown = static_cast<char*>(std::realloc(m_data, capacity));
    if (grown == nullptr) {
        errno = ENOMEM;
        return false;
    }
    m_data = grown;
    m_capacity = capacity;
    adviseHugePages(m_data, m_capacity);
    return true;
}

bool StdinBuffer::readAll(std::size_t limit) {
    struct stat info {};
    if (fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<std::size_t>(info.st_size) > limit) {
            m_tooLarge = true;
            return false;
        }
        if (!reserve(static_cast<std::size_t>(info.st_size) + 1))
            return false;
    }
    for (;;) {
        // One byte beyond the limit tells a stream that is too long from one that is exactly as long.
        if (m_size > limit) {
            m_tooLarge = true;
            return false;
        }
        if (m_size == m_capacity &&
            !reserve(std::min(std::max<std::size_t>(1 << 16, m_capacity + m_capacity / 2), limit + 1)))
            return false;
        const ssize_t got = read(STDIN_FILENO, m_data + m_size, m_capacity - m_size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        m_size += static_cast<std::size_t>(got);
    }
}

bool StdinBuffer::isValidUtf8() const {
    std::size_t ascii = 0;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    while (ascii + 8 <= m_size) {
        std::uint64_t word;
        std::memcpy(&word, m_data + ascii, 8);
        if ((word & kHighBits) != 0)
            break;
        ascii += 8;
    }
    // A UTF-8 sequence starts at any ASCII byte, so the rest is checked on its own.
    return QByteArrayView(m_data + ascii, static_cast<qsizetype>(m_size - ascii)).isValidUtf8();
}

bool StdinBuffer::lfToCrLf() {
    const void* const firstLf = m_size == 0 ? nullptr : std::memchr(m_data, '\n', m_size);
    if (firstLf == nullptr)
        return true;
    std::size_t lone = 0;
    for (std::size_t i = static_cast<std::size_t>(static_cast<const char*>(firstLf) - m_data); i < m_size;
         ++i) {
        if (m_data[i] == '\n' && (i == 0 || m_data[i - 1] != '\r'))
            ++lone;
    }
    if (lone == 0)
        return true;
    if (!reserve(m_size + lone))
        return false;
    // Widen from the end so that every byte moves once.
    std::size_t to = m_size + lone;
    for (std::size_t from = m_size; from > 0;) {
        const char c = m_data[--from];
        m_data[--to] = c;
        if (c == '\n' && (from == 0 || m_data[from - 1] != '\r'))
            m_data[--to] = '\r';
    }
    m_size += lone;
    return true;
}

void StdinBuffer::trim() {
    if (m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0) {
        std::memmove(m_data, m_data + 3, m_size - 3);
        m_size -= 3;
    }
    if (m_size >= 2 && m_data[m_size - 2] == '\r' && m_data[m_size - 1] == '\n')
        m_size -= 2;
    else if (m_size >= 1 && m_data[m_size - 1] == '\n')
        m_size -= 1;
}
