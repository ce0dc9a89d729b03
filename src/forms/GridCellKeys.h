// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// What a numeric or otherwise limited input lets in: the cells of the arithmetic and linear-equation
// grids, the number fields of the windows and dialogs (InputLimit) and the range precision lists. Each
// rule answers one key typed into the input's text with the caret at `cursor` and `selectionLength`
// characters selected from there: the character to insert, or a null QChar to discard the key. Enter
// is '\r', backspace '\b'. "One" point or minus sign is judged on the text that stays beside the key,
// so typing over a selection that holds the only point is allowed. A letter is judged on the whole
// cell: one held, even selected, leaves only backspace.
namespace GridCellKeys {

enum class Rule {
    None,      // every key discarded (the name column)
    Digits,    // the digits 0 to 9 and backspace
    Unsigned,  // digits, backspace, Enter and one decimal point
    Signed,    // as Unsigned, and one minus sign anywhere in the cell
    Letter,    // one lower-case letter a to z into an empty cell; backspace always
    Any,       // every key let in
};

QChar filter(Rule rule, const QString& text, int cursor, int selectionLength, QChar key);

}  // namespace GridCellKeys
