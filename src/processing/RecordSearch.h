// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Finding a whole item in the record. The search text model is the record with one space pair in
// front and every CR LF replaced by two spaces; the searched text S is found only as the pattern
// "  S  ", so searching 1 does not stop inside 12 and an item at the start of a line is found. The
// model is read in place, never built: positions are the record's (a line break counts two).
namespace RecordData {

struct SearchOptions {
    bool forward = true;
    bool caseSensitive = false;  // without it, a to z compare as A to Z; other characters exactly
};

// Where S begins in the record, or -1. Forward: the first occurrence in the model from the selection's
// end on (its separator just before included); backward: the last of the occurrences, taken from left
// to right without overlap, that end by the selection's start (the separator right before the selected
// item included, so the item just before the selection is found).
qsizetype find(QStringView record, qsizetype selectionStart, qsizetype selectionEnd, QStringView S,
               const SearchOptions& Options);

// The remembered search of the search dialog and "查找下一个(&N)" (F4): find, and wrap around once
// after earlier finds.
class RememberedSearch {
public:
    struct Selection {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    struct Outcome {
        bool found = false;
        Selection selection;  // found: S selected; otherwise the caret to put back, when moved
        bool caretMoved = false;
    };

    // "查找": remembers S and the options; starting at the caret remembers the selection start.
    void start(const QString& S, const SearchOptions& options, bool fromFront, qsizetype caretStart);
    // One search from the current selection (record positions), wrapping once after earlier finds.
    Outcome next(QStringView record, Selection current);

    QString text() const { return m_text; }
    bool fromFront() const { return m_fromFront; }

private:
    QString m_text;
    SearchOptions m_options;
    bool m_fromFront = true;
    qsizetype m_startPosition = 0;
    int m_finds = 0;
};

QString notFoundMessage(const QString& S);

}  // namespace RecordData
