// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListRows.h"

#include <QHashFunctions>
#include <cstring>

#include "platform/TextCodec.h"

namespace {

constexpr std::uint32_t kEmpty = UINT32_MAX;

std::uint32_t hashOf(QByteArrayView item) {
    return static_cast<std::uint32_t>(qHash(item, 0x5a17));
}

}  // namespace

std::shared_ptr<const ListRows> ListRows::fromFileBytes(QByteArray bytes) {
    auto rows = std::make_shared<ListRows>();
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF") && view.sliced(3).isValidUtf8()) {
        bytes.remove(0, 3);
        rows->m_text = std::move(bytes);
    } else if (!view.startsWith("\xFF\xFE") && !view.startsWith("\xFE\xFF") && view.isValidUtf8()) {
        rows->m_text = std::move(bytes);
    } else {
        // Never two copies of the text beside the bytes: the bytes go before the text is encoded.
        QString text = TextCodec::decode(bytes).text;
        bytes = QByteArray();
        rows->m_text = text.toUtf8();
    }
    rows->split();
    rows->findRepeats();
    return rows;
}

// Where the item starting at `start` ends: at its line break (CR LF, CR or LF) or the end of the text.
std::uint32_t ListRows::itemEnd(std::uint32_t start) const {
    const char* const data = m_text.constData();
    const auto size = static_cast<std::uint32_t>(m_text.size());
    for (std::uint32_t i = start; i < size; ++i) {
        if (data[i] == '\n' || data[i] == '\r')
            return i;
    }
    return size;
}

// Where the next item starts after the line break at `end`.
std::uint32_t ListRows::nextStart(std::uint32_t end) const {
    const auto size = static_cast<std::uint32_t>(m_text.size());
    if (end >= size)
        return size;
    if (m_text[end] == '\r' && end + 1 < size && m_text[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

QByteArrayView ListRows::bytesAt(qsizetype k) const {
    std::uint32_t at = m_sampleStarts[static_cast<size_t>(k / kSampleStep)];
    for (qsizetype skip = k % kSampleStep; skip > 0; --skip)
        at = nextStart(itemEnd(at));
    return QByteArrayView(m_text.constData() + at, itemEnd(at) - at);
}

void ListRows::split() {
    const auto size = static_cast<std::uint32_t>(m_text.size());
    std::uint32_t start = 0;
    while (start < size) {
        const std::uint32_t end = itemEnd(start);
        // The first empty item ends the usable ones.
        if (end == start)
            break;
        if (m_count % kSampleStep == 0)
            m_sampleStarts.push_back(start);
        ++m_count;
        start = nextStart(end);
    }
    m_sampleStarts.shrink_to_fit();
}

std::uint32_t ListRows::lookUp(QByteArrayView item) const {
    const std::uint64_t slots = m_table.size();
    std::uint64_t slot = (std::uint64_t{hashOf(item)} * slots) >> 32;
    for (;;) {
        const std::uint32_t there = m_table[slot];
        if (there == kEmpty || bytesAt(there) == item)
            return there;
        if (++slot == slots)
            slot = 0;
    }
}

std::uint32_t ListRows::firstIndex(qsizetype k) const {
    return lookUp(bytesAt(k));
}

// One table entry per different item, its first index; the table grows with the different items, not
// with the items, so a long list of few values stays small.
void ListRows::findRepeats() {
    m_table.assign(64, kEmpty);
    forEach([&](qsizetype k, QByteArrayView item) {
        if (lookUp(item) != kEmpty)
            return;
        if ((m_distinct + 1) * 3 > m_table.size() * 2) {
            std::vector<std::uint32_t> grown(m_table.size() * 2, kEmpty);
            for (const std::uint32_t first : m_table) {
                if (first == kEmpty)
                    continue;
                std::uint64_t slot = (std::uint64_t{hashOf(bytesAt(first))} * grown.size()) >> 32;
                while (grown[slot] != kEmpty)
                    slot = slot + 1 == grown.size() ? 0 : slot + 1;
                grown[slot] = first;
            }
            m_table = std::move(grown);
        }
        std::uint64_t slot = (std::uint64_t{hashOf(item)} * m_table.size()) >> 32;
        while (m_table[slot] != kEmpty)
            slot = slot + 1 == m_table.size() ? 0 : slot + 1;
        m_table[slot] = static_cast<std::uint32_t>(k);
        ++m_distinct;
    });
}

QStringList ListRows::toList() const {
    QStringList items;
    items.reserve(size());
    forEach([&items](qsizetype, QByteArrayView item) { items.append(QString::fromUtf8(item)); });
    return items;
}
