// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <utility>

// The record box's text and its visual rows, without any widget.
//
// The text is kept as the record spells it (CR LF line breaks), so it can be handed to a job as it is
// (text() shares it). Positions are positions in that text; a caret never sits between CR and LF.
//
// Typing in the middle of a huge record must not move the rest of it at every key, so the text lies in a
// gap buffer: the characters before the last edit, a gap of free room, the characters after it. An edit
// moves the gap only as far as it is from the last one. text() closes the gap (once after a run of edits)
// and the view reads rows, characters and slices without closing it.
//
// Rows: each line (the text between CR LF pairs) is wrapped into rows no wider than the given width.
// A row breaks after the last space that still fits; a run without spaces that is wider than the row is
// broken where it no longer fits. Spaces at the end of a row may stand past the width. Widths are whole
// units (the view uses 1/64 pixel), summed per character.
//
// The index is built by a linear scan. A big text is indexed in slices (indexMore) so that the caller can
// keep answering between them; an edit rescans only from the row before the edit until the rows meet
// the old ones again. The rows after the edit are not rewritten: every row from one index on is stored
// without the shift that the edits before it made, and that shift is added when a row is read.
class RecordTextModel {
public:
    // The advance of each character: a table for ASCII, a function for the others (asked once per
    // character and kept).
    struct Widths {
        std::array<int, 128> ascii{};
        std::function<int(char32_t)> other;
    };

    // An edit or a new text indexes up to `editBudget` characters at once; the rest is left to indexMore.
    explicit RecordTextModel(qsizetype editBudget = qsizetype(1) << 21);

    // The whole text in one piece; closes the gap when edits left one (a move of the text after it).
    const QString& text() const;
    qsizetype size() const { return m_buffer.size() - m_gapLength; }
    bool isEmpty() const { return size() == 0; }
    QChar at(qsizetype position) const {
        // Through the const buffer: the mutable one's operator[] would detach a text shared with a job.
        return std::as_const(m_buffer)[position < m_gapStart ? position : position + m_gapLength];
    }
    // Characters from `position` (clamped to the text), without closing the gap.
    QString mid(qsizetype position, qsizetype length) const;
    bool endsWith(QStringView tail) const;
    // The position of the next CR LF at or after `position`, or -1.
    qsizetype nextLineBreak(qsizetype position) const;

    // Replaces the whole text; the rows are indexed again from the start.
    void setText(QString text);
    // Replaces `removed` characters at `position` by `inserted`.
    void replace(qsizetype position, qsizetype removed, QStringView inserted);
    void append(QStringView inserted) { replace(size(), 0, inserted); }
    void chop(qsizetype count);

    // The wrap width (in width units) and the advances; the rows are indexed again. A width of 0 or less
    // puts each line on one row.
    void setLayout(Widths widths, int wrapWidth);
    int wrapWidth() const { return m_wrapWidth; }

    // Rows are known from the start of the text up to indexedTo(); the rest is indexed by indexMore.
    bool indexComplete() const { return m_indexedTo < 0; }
    // Indexes up to about `budget` more characters; true when the index is complete.
    bool indexMore(qsizetype budget);
    void indexAll() {
        while (!indexMore(1 << 22)) {
        }
    }

    qsizetype rowCount() const { return m_rows.size(); }
    qsizetype rowStart(qsizetype row) const { return m_rows[row] + (row >= m_shiftFrom ? m_shift : 0); }
    // The end of a row's characters: before its line break, if it ends one.
    qsizetype rowEnd(qsizetype row) const;
    // The row that shows `position`; a position at a row's wrap point belongs to the next row.
    qsizetype rowOf(qsizetype position) const;
    // A row's characters in one piece (the gap is moved out of the row if it lay inside). The view is
    // valid until the next rowText(), text() or edit.
    QStringView rowText(qsizetype row) const;

    // The width of the characters from a row's start to `position`, and the position nearest `x`.
    qint64 xOf(qsizetype position) const;
    qsizetype positionAt(qsizetype row, qint64 x) const;
    int advance(char32_t c) const;

    // Caret helpers: a position moved to a character boundary (never between CR and LF nor inside a
    // surrogate pair), the next and previous boundaries, and the item (run without spaces and line
    // breaks) around a position.
    qsizetype boundary(qsizetype position) const;
    qsizetype nextBoundary(qsizetype position) const;
    qsizetype previousBoundary(qsizetype position) const;
    std::pair<qsizetype, qsizetype> itemAt(qsizetype position) const;

private:
    // The start of the row after the one that starts at `start`, or -1 when that row ends the text.
    qsizetype nextRowStart(qsizetype start) const;
    template <typename CharAt>
    qsizetype scanRow(qsizetype start, qsizetype size, CharAt charAt) const;
    bool isBreakAt(qsizetype position) const {
        return at(position) == u'\r' && position + 1 < size() && at(position + 1) == u'\n';
    }

    // Adds a row start at the end of the index (a big index grows into advised memory).
    void appendRow(qsizetype start);
    // Moves the gap so that it starts at `position`.
    void moveGap(qsizetype position) const;
    // Moves the gap to `position` and makes it at least `length` long (and the buffer our own).
    void makeRoom(qsizetype position, qsizetype length);
    // Copies `count` characters from `position` on to `to`, across the gap.
    void copyOut(qsizetype position, qsizetype count, char16_t* to) const;
    // Stores the rows from `row` on without the pending shift (adds it to, or takes it off, the rows
    // between the old start and `row`).
    void moveShiftStart(qsizetype row);
    // The first row at or after `from` that starts at `position`, or -1.
    qsizetype findRow(qsizetype position, qsizetype from) const;

    mutable QString m_buffer;  // text before the gap, the gap, text after it
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gapLength = 0;
    QList<qsizetype> m_rows{0};  // from m_shiftFrom on, each without m_shift
    qsizetype m_shiftFrom = 1;
    qsizetype m_shift = 0;
    qsizetype m_indexedTo = 0;  // -1 once every row is known
    Widths m_widths;
    int m_widestAscii = 1;
    mutable QHash<char32_t, int> m_otherCache;
    int m_wrapWidth = 0;
    qsizetype m_editBudget;
};
