// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemHashSet.h"

#include <bit>
#include <cstring>

#include "platform/FreshMemory.h"

namespace {
constexpr double kMaxLoad = 0.7;

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 29;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 32;
    return h;
}
}  // namespace

ItemHashSet::ItemHashSet(std::string_view buffer, std::size_t expectedItems, std::size_t maxInitialBytes,
                         std::size_t unitBytes)
    : m_buffer(buffer), m_unitBytes(unitBytes) {
    // Room for expectedItems at 70 % load, rounded up to a power of two and at least 1024: 1000
    // expected items give 1429, so 2048 slots.
    std::size_t capacity = std::bit_ceil(std::max<std::size_t>(
        1024, static_cast<std::size_t>(static_cast<double>(expectedItems) / kMaxLoad) + 1));
    // Halved while the table would exceed maxInitialBytes, but never below 1024 slots; growth
    // covers the rest.
    while (capacity > 1024 && capacity * sizeof(std::uint64_t) > maxInitialBytes)
        capacity /= 2;
    clearSlots(capacity);
}

std::uint64_t ItemHashSet::hash(std::string_view bytes) {
    // Mixing in the length keeps items that differ only in trailing zero bytes apart, since the
    // tail is zero-padded.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ bytes.size();
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    std::uint64_t tail = 0;
    // The last 0 to 7 bytes go into a zeroed word.
    std::memcpy(&tail, p, n);
    return mix(h ^ tail);
}

bool ItemHashSet::sameItem(std::uint64_t slot, std::string_view item) const {
    // Offsets are stored plus one so that 0 can mean an empty slot.
    const std::size_t offset = static_cast<std::size_t>((slot & kOffsetMask) - 1);
    // A stored item too close to the buffer's end to hold `item` cannot equal it.
    if (m_buffer.size() - offset < item.size())
        return false;
    if (std::memcmp(m_buffer.data() + offset, item.data(), item.size()) != 0)
        return false;
    // The stored item is exactly as long when it ends right there.
    return endsAt(offset + item.size());
}

bool ItemHashSet::insert(std::string_view item, std::uint64_t h) {
    // The top 24 bits form the tag and the low bits pick the slot; a tag mismatch skips the byte
    // comparison.
    const std::uint64_t tag = h >> kOffsetBits;
    std::size_t index = static_cast<std::size_t>(h) & m_mask;
    while (const std::uint64_t slot = m_slots[index]) {
        if ((slot >> kOffsetBits) == tag && sameItem(slot, item))
            return false;
        index = (index + 1) & m_mask;
    }
    const auto offset = static_cast<std::uint64_t>(item.data() - m_buffer.data());
    m_slots[index] = tag << kOffsetBits | (offset + 1);
    // Grows after the insert that passes the limit: 1024 slots allow 716 items, and the 717th
    // doubles the table.
    if (++m_count > m_limit)
        grow();
    return true;
}

void ItemHashSet::place(std::uint64_t slot, std::uint64_t h) {
    std::size_t index = static_cast<std::size_t>(h) & m_mask;
    // No comparison is needed: the items in the old table are already distinct.
    while (m_slots[index] != 0)
        index = (index + 1) & m_mask;
    m_slots[index] = slot;
}

void ItemHashSet::clearSlots(std::size_t capacity) {
    // The table of a big record is hundreds of megabytes written at once: advised before its zeros.
    m_slots.clear();
    FreshMemory::reserve(m_slots, capacity);
    m_slots.resize(capacity, 0);
    m_mask = capacity - 1;
    // The item count allowed before doubling, 70 % of the slots.
    m_limit = static_cast<std::size_t>(static_cast<double>(capacity) * kMaxLoad);
}

void ItemHashSet::grow() {
    std::vector<std::uint64_t> old;
    old.swap(m_slots);
    clearSlots(old.size() * 2);
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        // Slots keep no full hash, so the item's end is found by stepping unit by unit to the next
        // space and its hash computed again; this needs the buffer unchanged.
        const std::size_t offset = static_cast<std::size_t>((slot & kOffsetMask) - 1);
        std::size_t end = offset;
        while (!endsAt(end))
            end += m_unitBytes;
        place(slot, hash(m_buffer.substr(offset, end - offset)));
    }
}
