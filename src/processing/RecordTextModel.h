// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

// The record box's text and its visual rows, without any widget.
//
// The text is kept once, as the record spells it (CR LF line breaks), so it can be handed to a job as it
// is (QString shares it). Positions are positions in that text; a caret never sits between CR and LF.
//
// Rows: each line (the text between CR LF pairs) is wrapped into rows no wider than the given width.
// A row breaks after the last space that still fits; a run without spaces that is wider than the row is
// broken where it no longer fits. Spaces at the end of a row may stand past the width. Widths are whole
// units (the view uses 1/64 pixel), summed per character.
//
// The index is built by a linear scan. A big text is indexed in slices (indexMore) so that the caller can
// keep answering between them; an edit rescans only from the row before the edit until the rows meet
// the old ones again.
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

    const QString& text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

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
    qsizetype rowStart(qsizetype row) const { return m_rows[row]; }
    // The end of a row's characters: before its line break, if it ends one.
    qsizetype rowEnd(qsizetype row) const;
    // The row that shows `position`; a position at a row's wrap point belongs to the next row.
    qsizetype rowOf(qsizetype position) const;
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

    QString m_text;
    QList<qsizetype> m_rows{0};
    qsizetype m_indexedTo = 0;  // -1 once every row is known
    Widths m_widths;
    mutable QHash<char32_t, int> m_otherCache;
    int m_wrapWidth = 0;
    qsizetype m_editBudget;
};
