// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// The key filter of the exclusion content input (xremoveinfo), which depends on the chosen form.
namespace ModeHighKeys {

constexpr QChar Backspace = u'\b';
constexpr QChar Enter = u'\r';

// The character `key` typed into `text` with the caret at `cursor` and `selectionLength` characters
// selected from there becomes: itself, another character (a space may act as backspace), or a null
// QChar when the key is discarded. The one space of a range is judged on the text that stays beside
// the key: a selection the key replaces does not count.
QChar filter(int form, const QString& text, int cursor, int selectionLength, QChar key);

struct Typed {
    QString text;
    int caret = 0;
};
// The input after typing `key` at `caret` (no selection): the filter, then the edit's own handling
// (a printable character is inserted, backspace removes the character before the caret).
Typed type(int form, const QString& text, int caret, QChar key);

}  // namespace ModeHighKeys
