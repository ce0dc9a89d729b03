// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// Keystroke filters of the range window. Each answers `key` typed into `text` with the caret at
// `cursor` and `selectionLength` characters selected from there: the character to insert, or a null
// QChar to discard it. Enter is '\r', backspace '\b'.
namespace RangeKeys {

// `precisiont`: GridCellKeys' Unsigned rule: digits, Enter, backspace, and one decimal point; no minus
// sign. The point is judged on the text as it will be after the key, so typing "." over a selection
// that holds the only point is allowed, and a selected completion never counts.
QChar precisionKey(const QString& text, int cursor, int selectionLength, QChar key);

// `smallchar` and `bigchar`: an empty edit takes any key; one holding text takes only backspace, so
// the user deletes the character before typing another. A selected character still counts as held: a
// key typed over it is discarded.
QChar oneCharacterKey(const QString& text, int cursor, int selectionLength, QChar key);

// What a line edit shows after `key` was let through at `cursor` with `selectionLength` characters
// selected from there: backspace deletes the selection or the character before the caret, Enter
// changes nothing, any other character replaces the selection.
QString typed(const QString& text, int cursor, int selectionLength, QChar key);

}  // namespace RangeKeys
