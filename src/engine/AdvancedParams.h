// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// Advanced parameters: exclusion and zero fill, one entry for each advanced-parameter context.
namespace AdvancedContext {
constexpr int RangeNumbers = 1;
constexpr int List = 2;
constexpr int MultiDimension = 3;
constexpr int RangeCharacters = 4;
constexpr int Password = 5;
constexpr int Combination = 6;
constexpr int Count = 6;
}  // namespace AdvancedContext

namespace RemoveFormKind {
constexpr int None = 0;
constexpr int SingleValue = 1;  // "指定随机数"
constexpr int Range = 2;        // "指定范围内的随机数"
constexpr int List = 3;         // "列举范围内的随机数"
}  // namespace RemoveFormKind

struct AdvancedEntry {
    bool RemoveUse = false;
    int RemoveForm = RemoveFormKind::SingleValue;
    QString RemoveContent;
    bool AddAfterRandom = false;
    bool AddZeroUse = false;
    int Front = 0;
    int Behind = 0;

    friend bool operator==(const AdvancedEntry&, const AdvancedEntry&) = default;
};

class AdvancedTable {
public:
    AdvancedTable();  // the start values: everything off, form 1 except form 0 for combinations

    // `context` is 1 … 6.
    AdvancedEntry& entry(int context);
    const AdvancedEntry& entry(int context) const;

private:
    std::array<AdvancedEntry, AdvancedContext::Count> m_entries;
};

// `RemoveContent` after the add-after update: the new values appended after one space.
QString appendToRemoveContent(const QString& removeContent, const QString& values);
