// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordItems.h"

#include "RecordText.h"

RecordItems::RecordItems(QString record) : m_text(std::move(record)) {
    if (m_text.contains(RecordText::kLineBreak))
        m_text.resize(static_cast<qsizetype>(RecordText::joinInPlace(
            reinterpret_cast<char16_t*>(m_text.data()), static_cast<std::size_t>(m_text.size()))));
    // The base pointer is taken after the join and resize, so offsets count UTF-16 units from the
    // start of the final m_text that at() slices.
    const auto* const base = reinterpret_cast<const char16_t*>(m_text.utf16());
    RecordText::forEachItem(RecordText::units(m_text), [&](std::u16string_view item) {
        m_items.push_back(
            {static_cast<std::uint32_t>(item.data() - base), static_cast<std::uint32_t>(item.size())});
    });
}

QString RecordItems::canonical(const std::vector<Item>& order) const {
    qsizetype size = 0;
    // Each item's length plus its two-space end, so the reserve covers the whole output at once.
    for (const Item& item : order)
        size += item.length + RecordText::kItemEnd.size();
    QString text;
    text.reserve(size);
    for (const Item& item : order)
        RecordText::appendItem(text, at(item));
    return text;
}
