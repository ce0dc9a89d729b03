// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeHighKeys.h"

#include "engine/AdvancedParams.h"

namespace ModeHighKeys {

QChar filter(int form, const QString& text, int cursor, int selectionLength, QChar key) {
    if (form == RemoveFormKind::SingleValue)
        return key == u' ' ? QChar() : key;
    if (form != RemoveFormKind::Range)
        return key;
    // A range: two whole numbers and the one space between them.
    if ((key >= u'0' && key <= u'9') || key == Backspace)
        return key;
    // A space is let through only when the text, without any selection it would replace, has none
    // yet: "12" takes one, "12 3" does not.
    if (key == u' ') {
        QString kept = text;
        if (selectionLength > 0)
            kept.remove(qBound(0, cursor, int(text.size())), selectionLength);
        if (!kept.contains(u' '))
            return key;
        // A space typed while the kept text begins with its space comes back as Backspace, which
        // type() then applies to the character before the caret.
        if (kept.startsWith(u' '))
            return Backspace;
    }
    return {};
}

Typed type(int form, const QString& text, int caret, QChar key) {
    // The caret is clamped into 0 to size first, and type() always passes filter() an empty
    // selection.
    Typed typed{text, qBound(0, caret, int(text.size()))};
    const QChar result = filter(form, text, typed.caret, 0, key);
    if (result.isNull())
        return typed;
    if (result == Backspace) {
        if (typed.caret > 0) {
            typed.text.remove(typed.caret - 1, 1);
            --typed.caret;
        }
        return typed;
    }
    // Only printable results are inserted, so control keys other than Backspace leave the text and
    // the caret unchanged.
    if (result.isPrint()) {
        typed.text.insert(typed.caret, result);
        ++typed.caret;
    }
    return typed;
}

}  // namespace ModeHighKeys
