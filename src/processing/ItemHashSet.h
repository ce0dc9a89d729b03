// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// The set of items seen so far while de-duplicating a joined record held in one buffer. A slot holds
// the item's offset in the buffer and 24 bits of its hash, 8 bytes in all, so the set needs no copy of
// the items: an item ends at the next space or at the end of the buffer. The buffer holds UTF-8 (a unit
// of one byte) or UTF-16 in the machine's order (two bytes: an item's byte 0x20 is no end unless its
// whole unit is a space). Open addressing with linear probing; the table
// doubles when it is 70 % full.
class ItemHashSet {
public:
    // `buffer` (below 2^40 bytes) must stay unchanged while the set is used; `expectedItems` sizes the table
    // at once, up to `maxInitialBytes` of table.
    ItemHashSet(std::string_view buffer, std::size_t expectedItems, std::size_t maxInitialBytes,
                std::size_t unitBytes = 1);

    // Adds the item (a view into the buffer); true when it was not in the set yet.
    bool insert(std::string_view item) { return insert(item, hash(item)); }
    // The same with the item's hash(); prefetch() it a few items ahead to hide the memory latency.
    bool insert(std::string_view item, std::uint64_t itemHash);
    void prefetch(std::uint64_t itemHash) const {
        __builtin_prefetch(m_slots.data() + (static_cast<std::size_t>(itemHash) & m_mask));
    }
    std::size_t size() const { return m_count; }

    static std::uint64_t hash(std::string_view bytes);

private:
    static constexpr int kOffsetBits = 40;
    static constexpr std::uint64_t kOffsetMask = (std::uint64_t(1) << kOffsetBits) - 1;

    bool sameItem(std::uint64_t slot, std::string_view item) const;
    // True when a unit at `offset` is a space (or the buffer ends there).
    bool endsAt(std::size_t offset) const {
        if (offset >= m_buffer.size())
            return true;
        if (m_unitBytes == 1)
            return m_buffer[offset] == ' ';
        char16_t unit;
        std::memcpy(&unit, m_buffer.data() + offset, sizeof unit);
        return unit == u' ';
    }
    // An empty table of `capacity` slots (a power of two).
    void clearSlots(std::size_t capacity);
    void grow();
    void place(std::uint64_t slot, std::uint64_t hash);

    std::string_view m_buffer;
    std::size_t m_unitBytes;
    std::vector<std::uint64_t> m_slots;  // 0: empty; else tag << 40 | (offset + 1)
    std::uint64_t m_mask = 0;
    std::size_t m_count = 0;
    std::size_t m_limit = 0;
};
