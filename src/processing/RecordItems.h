// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// The items of the joined record as positions into one text, eight bytes an item: a record of
// 10,000,000 items is sorted and counted without a string object per item.
class RecordItems {
public:
    struct Item {
        std::uint32_t offset;
        std::uint32_t length;
    };

    // Takes the record (moved in where the caller no longer needs it) and joins it in place.
    explicit RecordItems(QString record);

    qsizetype size() const { return static_cast<qsizetype>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    QStringView at(const Item& item) const { return QStringView(m_text).sliced(item.offset, item.length); }
    QStringView at(qsizetype index) const { return at(m_items[static_cast<size_t>(index)]); }
    const std::vector<Item>& items() const { return m_items; }

    // The given items in the canonical layout: each followed by two spaces, on one line.
    QString canonical(const std::vector<Item>& order) const;

private:
    QString m_text;  // the joined record
    std::vector<Item> m_items;
};
