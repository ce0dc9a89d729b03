// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListItems.h"

#include <QSet>

#include "common/TextItems.h"

namespace ListItems {

// Lines end at CR, LF or CRLF, and a CRLF ends only one line. For example, "a\r\nb\n" gives
// ["a","b"] and "a\n\nb" gives ["a","","b"]. Empty lines are kept, and a final line break adds no
// empty line.
QStringList fromRows(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// Duplicates after the first occurrence are dropped, and the first-seen order is kept: "x y x"
// gives ["x","y"].
QStringList fromSingleRow(const QString& text) {
    QStringList items;
    QSet<QString> seen;
    for (const QString& part : TextItems::split(text, u' ')) {
        if (seen.contains(part))
            continue;
        seen.insert(part);
        items.append(part);
    }
    return items;
}

int usableCount(const QStringList& items) {
    return TextItems::usableCount(items);
}

}  // namespace ListItems
