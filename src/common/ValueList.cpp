// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueList.h"

#include <QSet>

namespace ValueList {

QStringList values(const QString& list) {
    QStringList result;
    qsizetype start = 0;
    // Every value is followed by the separator, so the loop ends exactly at the text's end and
    // adds no empty last value: "a  b  " gives a and b, and an empty text gives none.
    while (start < list.size()) {
        const qsizetype end = list.indexOf(kSeparator, start);
        if (end < 0) {
            // A text without a final separator still yields its last part.
            result.append(list.mid(start));
            break;
        }
        result.append(list.mid(start, end - start));
        start = end + kSeparator.size();
    }
    return result;
}

QString distinctJoined(const QString& list) {
    QSet<QString> seen;
    QStringList ordered;
    for (const QString& value : values(list)) {
        // The set gives fast lookups and the list keeps the order in which values first appear.
        if (!seen.contains(value)) {
            seen.insert(value);
            ordered.append(value);
        }
    }
    return ordered.join(u' ');
}

}  // namespace ValueList
