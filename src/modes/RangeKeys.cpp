// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeKeys.h"

namespace RangeKeys {

QChar precisionKey(const QString& text, int cursor, int selectionLength, QChar key) {
    if (key == u'.')
        return typed(text, cursor, selectionLength, key).count(u'.') > 1 ? QChar() : key;
    if (key == u'\r' || key == u'\b' || (key >= u'0' && key <= u'9'))
        return key;
    return {};
}

QChar oneCharacterKey(const QString& text, int, int, QChar key) {
    if (text.isEmpty() || key == u'\b')
        return key;
    return {};
}

QString typed(const QString& text, int cursor, int selectionLength, QChar key) {
    QString after = text;
    if (key.isNull() || key == u'\r')
        return after;
    const int start = qBound(0, cursor, int(text.size()));
    const int length = qBound(0, selectionLength, int(text.size()) - start);
    if (key == u'\b') {
        if (length > 0)
            after.remove(start, length);
        else if (start > 0)
            after.remove(start - 1, 1);
        return after;
    }
    after.replace(start, length, key);
    return after;
}

}  // namespace RangeKeys
