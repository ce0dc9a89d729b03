// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <string_view>

// The record text as every record operation reads and writes it.
//
// - Record: the record box's text spelled with CR LF line breaks, whatever the editor stores (the editor
//   keeps one character per line break; positions in the record count a line break as two characters).
// - Joined record: the record with every CR LF pair removed, not replaced by anything, so a line that
//   does not end in spaces runs into the next one.
// - Items of a text: the maximal runs of characters other than the space (U+0020). Empty pieces between
//   spaces are no items; tabs, a lone CR and a lone LF belong to items.
// - Lines: the pieces of the record between CR LF pairs (a record without CR LF is one line).
// - Canonical layout: each item followed by exactly two spaces.
//
// The scanning templates work on any code unit (char16_t for QString, char for UTF-8 bytes): the space,
// CR and LF are single code units in both encodings and never occur inside another character.
namespace RecordText {

inline constexpr QStringView kLineBreak = u"\r\n";
inline constexpr QStringView kItemEnd = u"  ";

// ---- Conversions --------------------------------------------------------------------------------

// The editor's text (one "\n" or U+2029 per line break) as a record (CR LF), and back.
QString fromEditor(QStringView editorText);
QString toEditor(QStringView record);
// A text from outside (a file, standard input) whose line breaks are CR LF or a lone LF, as a record.
// A lone CR stays a character of its item.
QString fromCrLfOrLf(QStringView text);
// A position in the record (a line break counts two) as a position in the editor (one), and back. A
// record position between CR and LF maps to the editor position of that line break.
qsizetype editorPosition(QStringView record, qsizetype recordPosition);
qsizetype recordPosition(QStringView record, qsizetype editorPosition);

// ---- Reading ------------------------------------------------------------------------------------

QString joined(QStringView record);
// Items of a text, as views into it.
QList<QStringView> items(QStringView text);
// Items of the joined record (an item may run across a line break that was not preceded by spaces).
QStringList joinedItems(QStringView record);
bool hasItems(QStringView text);
// Lines as views into the record; k CR LF pairs give k + 1 lines.
QList<QStringView> lines(QStringView record);
qsizetype lineCount(QStringView record);

// ---- Writing ------------------------------------------------------------------------------------

// Appends the item and two spaces.
inline void appendItem(QString& out, QStringView item) {
    out.append(item);
    out.append(kItemEnd);
}
// The items in the canonical layout, on one line.
QString canonical(const QStringList& items);
// Removes one CR LF at the end, when there is one.
void chopFinalLineBreak(QString& text);

// ---- Scanning over code units -------------------------------------------------------------------

// Calls visit(item) for each item of `text`, in order.
template <typename Char, typename Visit>
void forEachItem(std::basic_string_view<Char> text, Visit&& visit) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        while (i < size && text[i] == Char(' '))
            ++i;
        const std::size_t start = i;
        while (i < size && text[i] != Char(' '))
            ++i;
        if (i > start)
            visit(text.substr(start, i - start));
    }
}

// Calls visit(line) for each line of `text`, in order; a text without CR LF is one line.
template <typename Char, typename Visit>
void forEachLine(std::basic_string_view<Char> text, Visit&& visit) {
    const std::size_t size = text.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (text[i] == Char('\r') && text[i + 1] == Char('\n')) {
            visit(text.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    visit(text.substr(start));
}

// Joins in place: removes every CR LF pair, left to right, and returns the new size.
template <typename Char>
std::size_t joinInPlace(Char* data, std::size_t size) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == Char('\r') && i + 1 < size && data[i + 1] == Char('\n')) {
            ++i;
            continue;
        }
        data[out++] = data[i];
    }
    return out;
}

inline std::u16string_view units(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace RecordText
