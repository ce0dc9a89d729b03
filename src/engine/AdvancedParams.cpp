// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdvancedParams.h"

#include <stdexcept>

AdvancedTable::AdvancedTable() {
    // Contexts are numbered from 1, hence the − 1. Only the combination context starts at form
    // None; the others keep SingleValue from the member initializer.
    m_entries[AdvancedContext::Combination - 1].RemoveForm = RemoveFormKind::None;
}

AdvancedEntry& AdvancedTable::entry(int context) {
    // Contexts outside 1 … Count throw std::out_of_range instead of indexing past the array.
    if (context < 1 || context > AdvancedContext::Count)
        throw std::out_of_range("advanced-parameter context");
    return m_entries[static_cast<size_t>(context - 1)];
}

const AdvancedEntry& AdvancedTable::entry(int context) const {
    // The const overload goes through the non-const one so both share the same range check.
    return const_cast<AdvancedTable*>(this)->entry(context);
}

QString appendToRemoveContent(const QString& removeContent, const QString& values) {
    // An empty value list leaves the content unchanged. A space is added only when both sides are
    // non-empty: "3 5" and "7" give "3 5 7".
    if (values.isEmpty())
        return removeContent;
    if (removeContent.isEmpty())
        return values;
    return removeContent + u' ' + values;
}
