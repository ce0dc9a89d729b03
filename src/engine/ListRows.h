// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// The items of the multi-row list form held compactly, for lists read from big files: the text once, as
// UTF-8, where every 16th item starts, and one table entry per different item (its first index). The
// same items as ListItems::fromRows up to the first empty one (the usable items); a QStringList of them
// would take dozens of bytes an item besides the text.
class ListRows {
public:
    // The lines of a file's bytes, decoded as TextCodec::decode does (UTF-8 with or without BOM,
    // UTF-16 with BOM, else GBK). Takes the bytes over: UTF-8, the usual case, is kept as it is.
    static std::shared_ptr<const ListRows> fromFileBytes(QByteArray bytes);

    qsizetype size() const { return m_count; }
    QByteArrayView bytesAt(qsizetype k) const;
    QString textAt(qsizetype k) const { return QString::fromUtf8(bytesAt(k)); }
    // The index of the first item equal to item k (k itself when it is the first).
    std::uint32_t firstIndex(qsizetype k) const;
    // How many different items there are.
    std::uint64_t distinctCount() const { return m_distinct; }
    // Calls visit(k, bytes) for every item in order.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        std::uint32_t at = m_sampleStarts.empty() ? 0 : m_sampleStarts.front();
        for (qsizetype k = 0; k < m_count; ++k) {
            const std::uint32_t end = itemEnd(at);
            visit(k, QByteArrayView(m_text.constData() + at, end - at));
            at = nextStart(end);
        }
    }
    QStringList toList() const;

private:
    void split();
    void findRepeats();
    std::uint32_t itemEnd(std::uint32_t start) const;
    std::uint32_t nextStart(std::uint32_t end) const;
    std::uint32_t lookUp(QByteArrayView item) const;

    static constexpr qsizetype kSampleStep = 16;
    QByteArray m_text;
    qsizetype m_count = 0;
    std::vector<std::uint32_t> m_sampleStarts;  // where items 0, 16, 32, … start
    // Open addressing: the first index of each different item, UINT32_MAX for an empty slot.
    std::vector<std::uint32_t> m_table;
    std::uint64_t m_distinct = 0;
};
