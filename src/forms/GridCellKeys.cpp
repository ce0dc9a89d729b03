// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/GridCellKeys.h"

namespace GridCellKeys {

namespace {

bool isDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

// The text that stays beside the typed key: a selection is replaced by it.
QString keptText(const QString& text, int cursor, int selectionLength) {
    if (selectionLength <= 0)
        return text;
    const int start = qBound(0, cursor, int(text.size()));
    return text.left(start) + text.mid(start + selectionLength);
}

}  // namespace

QChar filter(Rule rule, const QString& text, int cursor, int selectionLength, QChar key) {
    if (rule == Rule::None)
        return {};
    if (rule == Rule::Any || key == u'\b')
        return key;
    const QString kept = keptText(text, cursor, selectionLength);
    switch (rule) {
        case Rule::None:
        case Rule::Any:
            return {};
        case Rule::Letter:
            // A cell that holds its letter takes only backspace, even when the letter is selected (as
            // it is when typing starts on the cell): the user deletes it before typing another.
            return (text.isEmpty() && key >= u'a' && key <= u'z') ? key : QChar();
        case Rule::Digits:
            return isDigit(key) ? key : QChar();
        case Rule::Signed:
            if (key == u'-')
                return kept.contains(u'-') ? QChar() : key;
            [[fallthrough]];
        case Rule::Unsigned:
            if (key == u'.')
                return kept.contains(u'.') ? QChar() : key;
            return (isDigit(key) || key == u'\r') ? key : QChar();
    }
    return {};
}

}  // namespace GridCellKeys
