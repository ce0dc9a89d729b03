// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshMemory.h"

#include <QByteArray>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

namespace FreshMemory {

// Buffers under kAdviseBytes (8 MiB) are skipped. The start is rounded up and the end rounded down
// to 4096, so only whole pages inside the buffer are advised. For data at 4112 with 10485760
// bytes: begin is 8192, and end is 10489872 rounded down to 10489856. The result of madvise is not
// checked.
void preferHugePages(const void* data, qsizetype bytes) {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    if (data == nullptr || bytes < kAdviseBytes)
        return;
    // madvise works on whole pages; the kernel then uses a huge page for every aligned 2 MiB inside.
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(bytes)) & ~(kPage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

// Advises only the unwritten tail from size to capacity. Each QChar is two bytes, so the byte
// count is units × sizeof(QChar).
void reserve(QString& text, qsizetype length) {
    text.reserve(length);
    const qsizetype written = text.size();
    preferHugePages(text.constData() + written, (text.capacity() - written) * qsizetype(sizeof(QChar)));
}

// The same as the QString overload, at one byte per unit.
void reserve(QByteArray& bytes, qsizetype length) {
    bytes.reserve(length);
    const qsizetype written = bytes.size();
    preferHugePages(bytes.constData() + written, bytes.capacity() - written);
}

}  // namespace FreshMemory
