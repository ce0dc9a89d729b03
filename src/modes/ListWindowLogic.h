// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

// The list mode window's logic beyond its form (forms/ListForm.h): the set import and the multi-row
// popup's click parity and placement.
namespace ListWindowLogic {

QString multiRowMark();  // what randomitem shows in multi-row form

// A memo's text with CR LF line breaks (the popup's memo keeps LF), and back.
QString toCrLf(const QString& text);
QString toMemoText(const QString& text);

// The longest line the single-row set input takes from a file. A one-line input lays its whole text out
// again on every keystroke; far beyond this the window would stall for seconds, so a longer line is
// refused with a message rather than placed (or cut).
inline constexpr qsizetype kLongestImportedLine = 200000;

// Import of a text file's contents into the set.
struct ImportOutcome {
    bool changes = false;       // false: the set input stays as it was
    QString randomItem;         // single-row form: the first line
    QString rowsItem;           // multi-row form: the whole text, CR LF line breaks
    qsizetype lineTooLong = 0;  // single-row form: the first line's length when beyond kLongestImportedLine
};
ImportOutcome importText(bool useRows, const QString& fileText);

// A click on randomitem: the new parity and what happens to the popup.
enum class PopupStep { None, Show, Hide };
struct ClickOutcome {
    bool odd = false;
    PopupStep popup = PopupStep::None;
};
ClickOutcome click(bool odd, bool useRows);

// Where the popup goes: under the input (screen coordinates), as wide as it, its height kept.
QRect popupGeometry(const QRect& inputOnScreen, int popupHeight);

}  // namespace ListWindowLogic
