// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrDispose.h"

namespace StrDispose {

QStringList Split(const QString& s, QChar dot) {
    // Empty parts are kept so that GetArrKey can see where the usable items end.
    return s.split(dot, Qt::KeepEmptyParts);
}

int GetArrKey(const QStringList& ItemArr) {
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

}  // namespace StrDispose
