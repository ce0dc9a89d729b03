// SPDX-License-Identifier: GPL-3.0-or-later
#include "FwModeKeys.h"

namespace FwModeKeys {

QChar precisionKey(const QString& text, QChar key) {
    if (key == u'.')
        return text.contains(u'.') ? QChar() : key;
    if (key == u'\r' || key == u'\b' || (key >= u'0' && key <= u'9'))
        return key;
    return {};
}

QChar oneCharacterKey(const QString& text, QChar key) {
    // Once the input holds a character, only backspace gets through, which keeps the input to one
    // character.
    if (text.isEmpty() || key == u'\b')
        return key;
    return {};
}

QString typed(const QString& text, int cursor, int selectionLength, QChar key) {
    QString after = text;
    if (key.isNull() || key == u'\r')
        return after;
    if (key == u'\b') {
        if (selectionLength > 0)
            after.remove(cursor, selectionLength);
        else if (cursor > 0)
            after.remove(cursor - 1, 1);
        return after;
    }
    // This inserts at the cursor, or replaces the selection if there is one: "1234" with cursor 2
    // and selection length 1 gives "1254" for key '5'.
    after.replace(cursor, selectionLength, key);
    return after;
}

}  // namespace FwModeKeys
