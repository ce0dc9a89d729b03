// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exclusion.h"

#include <QCoreApplication>

namespace ExclusionMessages {
QString rangeBoundMissing() {
    return QCoreApplication::translate("ExclusionMessages", "排除随机数的最小值和最大值均不能为空！");
}
QString rangeBoundNotNumber() {
    return QCoreApplication::translate("ExclusionMessages", "排除随机数的最小值和最大值必须是数字！");
}
}  // namespace ExclusionMessages

Checked<Exclusion> Exclusion::fromEntry(const AdvancedEntry& entry, bool rangeFormApplies) {
    // A default Checked holds an inactive exclusion and no error; it is returned as is when the
    // entry's exclusion is off.
    Checked<Exclusion> built;
    if (!entry.RemoveUse)
        return built;
    Exclusion& e = built.value;
    switch (entry.RemoveForm) {
        case RemoveFormKind::SingleValue:
            e.m_form = RemoveFormKind::SingleValue;
            e.m_content = entry.RemoveContent;
            break;
        case RemoveFormKind::Range: {
            // The content holds the lower and upper bound split at single spaces; parts after the
            // second are ignored.
            const QStringList parts = entry.RemoveContent.split(u' ');
            // A missing bound is reported even where the range form does not apply, because this
            // check comes before rangeFormApplies.
            if (parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty()) {
                built.error = ExclusionMessages::rangeBoundMissing();
                return built;
            }
            // Leaves the exclusion inactive, with no error.
            if (!rangeFormApplies)
                return built;
            const auto lower = Decimal::parse(parts[0]);
            const auto upper = Decimal::parse(parts[1]);
            if (!lower || !upper) {
                built.error = ExclusionMessages::rangeBoundNotNumber();
                return built;
            }
            e.m_form = RemoveFormKind::Range;
            e.m_lower = *lower;
            e.m_upper = *upper;
            break;
        }
        case RemoveFormKind::List:
            e.m_form = RemoveFormKind::List;
            e.m_content = entry.RemoveContent;
            e.m_paddedContent = u' ' + entry.RemoveContent + u' ';
            // Consecutive spaces yield empty parts, which go into the set too.
            for (const QString& part : entry.RemoveContent.split(u' '))
                e.m_entries.insert(part);
            break;
        default:
            break;
    }
    return built;
}

bool Exclusion::excludes(const QString& value) const {
    switch (m_form) {
        case RemoveFormKind::SingleValue:
            return value == m_content;
        case RemoveFormKind::Range: {
            // A value that cannot be read as a number lies in no numeric range.
            const auto number = Decimal::parse(value);
            // Both bounds are inclusive.
            return number && m_lower <= *number && *number <= m_upper;
        }
        // Example: content "a b c" excludes "a b" through the padded test though the set holds
        // only a, b and c; an empty value matches only where the content has two spaces in a row
        // or a leading or trailing space.
        case RemoveFormKind::List:
            // Set lookup equals the " v " substring test for values without spaces; others take the test.
            if (value.isEmpty() || value.contains(u' '))
                return m_paddedContent.contains(u' ' + value + u' ');
            return m_entries.contains(value);
        // Also reached for an inactive exclusion, so excludes() on one returns false.
        default:
            return false;
    }
}
