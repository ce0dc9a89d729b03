// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordText.h"

#include <algorithm>

namespace RecordText {

namespace {
// Any of these three characters is one line break in the editor, so fromEditor turns each of them
// into a CR LF pair.
bool isEditorBreak(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// True only when a full CR LF pair starts at i; a CR in the last position, or one followed by
// anything other than LF, is an ordinary character.
bool crLfAt(QStringView text, qsizetype i) {
    return i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n';
}
}  // namespace

QString fromEditor(QStringView editorText) {
    QString record;
    // Each line break grows from one unit to two, so the extra eighth holds up to one break per
    // eight characters before append has to reallocate.
    record.reserve(editorText.size() + editorText.size() / 8);
    for (const QChar c : editorText) {
        if (isEditorBreak(c))
            record.append(kLineBreak);
        else
            record.append(c);
    }
    return record;
}

QString toEditor(QStringView record) {
    QString text;
    text.reserve(record.size());
    // Skipping the LF after a CR turns each pair into one "\n": "a\r\nb" becomes "a\nb", while a
    // lone CR or a lone LF is copied as it is.
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (crLfAt(record, i)) {
            text.append(u'\n');
            ++i;
        } else {
            text.append(record[i]);
        }
    }
    return text;
}

QString fromCrLfOrLf(QStringView text) {
    // Lone LFs are the only change: count them to size the result once, then copy the runs between
    // them whole (a pasted text of tens of megabytes is converted on the UI thread).
    const auto loneLf = [&text](qsizetype i) { return text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'); };
    qsizetype lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        lone += loneLf(i) ? 1 : 0;
    if (lone == 0)
        return text.toString();
    // The result is the input plus one CR per lone LF: "a\nb\r\nc" has one lone LF, so its 6 units
    // become 7.
    QString record(text.size() + lone, Qt::Uninitialized);
    QChar* out = record.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!loneLf(i))
            continue;
        out = std::copy(text.data() + start, text.data() + i, out);
        *out++ = u'\r';
        *out++ = u'\n';
        start = i + 1;
    }
    // Copies the run after the last lone LF, which the loop leaves uncopied.
    std::copy(text.data() + start, text.data() + text.size(), out);
    return record;
}

qsizetype editorPosition(QStringView record, qsizetype recordPosition) {
    const qsizetype end = std::clamp<qsizetype>(recordPosition, 0, record.size());
    qsizetype position = 0;
    // Each pair moves position on once while i passes two units: in "a\r\nb", record position 3
    // maps to editor position 2, and record position 2 stops at 1.
    for (qsizetype i = 0; i < end; ++i, ++position) {
        if (crLfAt(record, i)) {
            if (i + 1 == end)
                break;  // between CR and LF: the line break itself
            ++i;
        }
    }
    return position;
}

qsizetype recordPosition(QStringView record, qsizetype editorPosition) {
    qsizetype i = 0;
    // Stops at the record's end, so an editor position past it gives record.size().
    for (qsizetype position = 0; position < editorPosition && i < record.size(); ++position)
        i += crLfAt(record, i) ? 2 : 1;
    return i;
}

QString joined(QStringView record) {
    // Works on a copy, so the record itself is unchanged; resize drops the tail that joinInPlace
    // left behind after compacting.
    QString text = record.toString();
    text.resize(static_cast<qsizetype>(
        joinInPlace(reinterpret_cast<char16_t*>(text.data()), static_cast<std::size_t>(text.size()))));
    return text;
}

QList<QStringView> items(QStringView text) {
    QList<QStringView> result;
    forEachItem(units(text), [&](std::u16string_view item) {
        result.append(QStringView(item.data(), static_cast<qsizetype>(item.size())));
    });
    return result;
}

QStringList joinedItems(QStringView record) {
    const QString text = joined(record);
    QStringList result;
    forEachItem(units(text), [&](std::u16string_view item) {
        result.append(
            QString(reinterpret_cast<const QChar*>(item.data()), static_cast<qsizetype>(item.size())));
    });
    return result;
}

// Any unit other than a space belongs to an item, so an empty text or one of only spaces has none.
bool hasItems(QStringView text) {
    for (const QChar c : text) {
        if (c != u' ')
            return true;
    }
    return false;
}

QList<QStringView> lines(QStringView record) {
    QList<QStringView> result;
    forEachLine(units(record), [&](std::u16string_view line) {
        result.append(QStringView(line.data(), static_cast<qsizetype>(line.size())));
    });
    return result;
}

qsizetype lineCount(QStringView record) {
    // Starts at one because a record without CR LF is one line; skipping each pair's LF makes
    // "\r\n\r\n" count three.
    qsizetype count = 1;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (crLfAt(record, i)) {
            ++count;
            ++i;
        }
    }
    return count;
}

QString canonical(const QStringList& items) {
    // Sums each item plus its two spaces so the text is allocated once; an empty list gives an
    // empty text.
    qsizetype size = 0;
    for (const QString& item : items)
        size += item.size() + kItemEnd.size();
    QString text;
    text.reserve(size);
    for (const QString& item : items)
        appendItem(text, item);
    return text;
}

// Removes only one pair, so a text that ends in two line breaks keeps one of them.
void chopFinalLineBreak(QString& text) {
    if (text.endsWith(kLineBreak))
        text.chop(kLineBreak.size());
}

}  // namespace RecordText
