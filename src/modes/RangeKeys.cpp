// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeKeys.h"

#include "forms/GridCellKeys.h"

namespace RangeKeys {

// Hands the key to GridCellKeys under its Unsigned rule, passing the caret and the selection
// unchanged, so this edit follows the same decimal-point rule as a grid cell.
QChar precisionKey(const QString& text, int cursor, int selectionLength, QChar key) {
    return GridCellKeys::filter(GridCellKeys::Rule::Unsigned, text, cursor, selectionLength, key);
}

QChar oneCharacterKey(const QString& text, int, int, QChar key) {
    // The caret and selection are ignored. Backspace always passes, and with text present every
    // other key is dropped, even one typed over a selected character.
    if (text.isEmpty() || key == u'\b')
        return key;
    return {};
}

QString typed(const QString& text, int cursor, int selectionLength, QChar key) {
    QString after = text;
    // A null key, which is one a filter discarded, and Enter both leave the text as it was.
    if (key.isNull() || key == u'\r')
        return after;
    // The caret is clamped into the text and the selection to what lies after it. For example,
    // "abcd" with cursor 10 and selection 3 gives start 4 and length 0, so the key is appended.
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
