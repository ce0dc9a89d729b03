// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "AdvancedParams.h"
#include "common/Checked.h"
#include "common/Decimal.h"

// The exclusion test of one advanced entry: a single value, a numeric range, or a listed set.
class Exclusion {
public:
    Exclusion() = default;  // excludes nothing

    // The entry's exclusion, or the alert text when a range form lacks a bound. `rangeFormApplies` is false
    // where the values are no numbers (range characters): the range form then excludes nothing.
    static Checked<Exclusion> fromEntry(const AdvancedEntry& entry, bool rangeFormApplies = true);

    bool isActive() const { return m_form != RemoveFormKind::None; }
    bool excludes(const QString& value) const;

private:
    int m_form = RemoveFormKind::None;
    QString m_content;
    QString m_paddedContent;  // " " + content + " ", for values that hold spaces
    QSet<QString> m_entries;
    Decimal m_lower;
    Decimal m_upper;
};

namespace ExclusionMessages {
QString rangeBoundMissing();
QString rangeBoundNotNumber();
}  // namespace ExclusionMessages
