// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordBoxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// QTextDocument reports each block boundary as U+2029 from characterAt, and one record CR LF
// corresponds to one such boundary.
constexpr QChar kBlockBreak = QChar::ParagraphSeparator;

// Record text (CR LF) to editor text (LF, which the editor turns into block breaks).
QString toEditorText(const QString& record) {
    // Only CR LF pairs are converted; a lone CR is passed through as it is.
    QString text = record;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The last `count` characters of the record as the record spells them (CR LF for a block break).
QString recordTail(const QTextDocument* document, qsizetype count) {
    QString tail;
    // characterCount includes the final block separator, so the last real character sits at count
    // − 2. For an empty document, position is −1 and the tail is empty.
    int position = document->characterCount() - 2;  // the last one is the closing block break
    while (position >= 0 && tail.size() < count) {
        const QChar c = document->characterAt(position--);
        // A block break adds two characters at once, so the tail can overshoot by one. For
        // example, with "ab\r\ncd" and count 3, the tail grows "cd" then "\r\ncd", and right(3)
        // trims it to "\ncd".
        tail.prepend(c == kBlockBreak ? QStringLiteral("\r\n") : QString(c));
    }
    return tail.right(count);
}
}  // namespace

bool boxIsShowing(const QWidget* box) {
    // Both conditions are needed. A box hidden by the user fails the first check, and any box on a
    // minimised or hidden window fails the second.
    return box->isVisibleTo(box->window()) && box->window()->isVisible();
}

bool LineEditGenerationBox::isShowing() const {
    return boxIsShowing(m_edit);
}

void LineEditGenerationBox::setText(const QString& text) {
    m_edit->setText(text);
}

bool PlainTextRecordBox::isShowing() const {
    return boxIsShowing(m_edit);
}

bool PlainTextRecordBox::isEmpty() const {
    return m_edit->document()->isEmpty();
}

bool PlainTextRecordBox::endsWith(QStringView tail) const {
    // The comparison uses the record's spelling, so a tail containing "\r\n" matches a block
    // break.
    return recordTail(m_edit->document(), tail.size()) == tail;
}

void PlainTextRecordBox::append(const QString& text) {
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // Converting first makes each CR LF arrive as one block break, not a break plus a stray CR.
    cursor.insertText(toEditorText(text));
}

void PlainTextRecordBox::chop(qsizetype count) {
    const QTextDocument* document = m_edit->document();
    // The walk goes back from the end, counting record characters: a block break counts 2 and
    // anything else counts 1. If the count ends in the middle of a CR LF, the whole break is
    // removed. Asking for more than the text holds stops at position 0 and clears everything.
    int position = document->characterCount() - 1;  // the end of the text
    while (count > 0 && position > 0) {
        count -= document->characterAt(position - 1) == kBlockBreak ? 2 : 1;
        --position;
    }
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // The anchor stays at the end and the cursor moves back to `position`, which selects the tail
    // that removeSelectedText then deletes.
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void PlainTextRecordBox::moveCaretToEnd() {
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_edit->setTextCursor(cursor);
    // Setting the cursor alone may leave the view scrolled elsewhere; ensureCursorVisible brings
    // the end into view.
    m_edit->ensureCursorVisible();
}

QString PlainTextRecordBox::text(const QPlainTextEdit* edit) {
    QString text = edit->toPlainText();
    // toPlainText writes each block break as LF, so every LF here becomes one CR LF, the inverse
    // of toEditorText.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void PlainTextRecordBox::setText(QPlainTextEdit* edit, const QString& record) {
    // The editor's whole contents are replaced with the record.
    edit->setPlainText(toEditorText(record));
}
