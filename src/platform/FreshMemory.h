// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <vector>

// Big buffers written for the first time. Each fresh 4 KiB page costs the kernel a fault on its first
// write, and on some machines that is the largest cost of reading or building a record of hundreds of
// megabytes (about 3 ms per MB, against 0.05 ms to write the same memory again). Asking for
// transparent huge pages on such a buffer before it is written turns 512 faults into one.
namespace FreshMemory {

// Buffers smaller than this are left alone: their faults cost little and huge pages would waste memory.
inline constexpr qsizetype kAdviseBytes = 8 << 20;

// Asks the kernel to back the whole 2 MiB pages inside [data, data + bytes) with huge pages when they are
// first touched. Only advice: nothing changes where the system has no such pages.
void preferHugePages(const void* data, qsizetype bytes);

// Reserves room for `length` units and advises the part not yet written, so filling it stays cheap.
void reserve(QString& text, qsizetype length);
void reserve(QByteArray& bytes, qsizetype length);
template <typename T>
void reserve(QList<T>& items, qsizetype count) {
    items.reserve(count);
    preferHugePages(items.constData() + items.size(),
                    (items.capacity() - items.size()) * qsizetype(sizeof(T)));
}
template <typename T>
void reserve(std::vector<T>& items, std::size_t count) {
    items.reserve(count);
    preferHugePages(items.data() + items.size(), qsizetype((items.capacity() - items.size()) * sizeof(T)));
}

// Moves a list into advised room for `capacity` items. Growing a big list in place would copy it into
// fresh memory that no advice reaches in time (the allocator writes it before returning).
template <typename T>
void regrow(QList<T>& items, qsizetype capacity) {
    QList<T> grown;
    reserve(grown, std::max(capacity, items.size()));
    grown.append(items);
    items = std::move(grown);
}

}  // namespace FreshMemory
