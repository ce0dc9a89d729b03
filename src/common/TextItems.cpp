// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextItems.h"

namespace TextItems {

QStringList split(const QString& s, QChar dot) {
    // Empty parts are kept so that usableCount can see where the usable items end.
    return s.split(dot, Qt::KeepEmptyParts);
}

int usableCount(const QStringList& ItemArr) {
    int count = 0;
    for (const QString& item : ItemArr) {
        // Counting stops at the first empty part, so items after a gap are ignored: "a,,b" split
        // on ',' counts 1.
        if (item.isEmpty())
            break;
        ++count;
    }
    return count;
}

}  // namespace TextItems
