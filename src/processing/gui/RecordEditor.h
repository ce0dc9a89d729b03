// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QList>
#include <QString>

#include "processing/RecordTextModel.h"

class ProcessingJob;
class WaitBanner;

// The record box `randrecord`: a word-wrapped multi-line editor over RecordTextModel that stays fast for
// records of millions of items. It lays out and paints only the rows in view; the row index of a big
// text is built in slices between events. The text keeps CR LF line breaks; Enter inserts CR LF.
//
// Font, text colour (QPalette::Text) and background (QPalette::Base) come from the widget, so the
// style commands set them as on any box. Positions are positions in the record text.
class RecordEditor final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit RecordEditor(QWidget* parent = nullptr);
    ~RecordEditor() override;

    const QString& text() const { return m_model.text(); }
    bool isEmpty() const { return m_model.isEmpty(); }
    const RecordTextModel& model() const { return m_model; }

    // Replaces the whole text (one undo step); the caret goes to the start.
    void setText(const QString& text);
    // Adds text at the end and removes characters from the end; the caret and the view stay.
    void append(const QString& text);
    void chop(qsizetype count);

    bool isReadOnly() const { return m_readOnly; }
    // A big paste is turned into the record's line breaks on a worker; the box takes no edits meanwhile,
    // and a wait panel with "取消" shows when it takes longer than a moment.
    bool isPasting() const;
    void cancelPaste();
    void setReadOnly(bool readOnly);

    qsizetype caret() const { return m_caret; }
    qsizetype anchor() const { return m_anchor; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_caret); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_caret); }
    bool hasSelection() const { return m_anchor != m_caret; }
    QString selectedText() const;
    // Selects from `anchor` to `caret` (the same for no selection) and scrolls the caret into view.
    void setSelection(qsizetype anchor, qsizetype caret);
    void setCaret(qsizetype position) { setSelection(position, position); }
    void moveCaretToEnd() { setCaret(m_model.size()); }
    void ensureCaretVisible();
    // The first row in view (the vertical scroll bar's value).
    qsizetype topRow() const;

    // The rectangle of the character at `position` in viewport coordinates.
    QRect characterRect(qsizetype position) const;
    qsizetype positionAtPoint(const QPoint& viewportPoint) const;

public Q_SLOTS:
    void undo();
    void cut();
    void copy();
    void paste();
    // Removes the selection, or the character after the caret.
    void del();
    void clear();
    void selectAll();
    void insertText(const QString& text);

Q_SIGNALS:
    void textChanged();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class EditKind { Program, Typing, Other };
    struct UndoStep {
        qsizetype position = 0;
        qsizetype insertedLength = 0;
        QString removed;
        qsizetype anchor = 0;
        qsizetype caret = 0;
        bool typing = false;
    };

    // Every change of the text goes through here: undo, accessibility, the row index, the caret.
    // `whole`, when given, is `inserted` as a string that an empty text can share instead of copying.
    void edit(qsizetype position, qsizetype removed, QStringView inserted, EditKind kind,
              const QString* whole = nullptr);
    void recordUndo(qsizetype position, qsizetype removed, qsizetype insertedLength, bool typing);
    void replaceSelection(const QString& text, EditKind kind);
    void finishPaste(const QString& converted);
    void relayout();
    void continueIndexing();
    void indexingProgressed();
    void updateScrollBar();
    int visibleRows() const;
    int lineHeight() const;
    void moveCaret(qsizetype position, bool keepAnchor, bool keepGoal = false);
    void restartBlink();
    qsizetype wordStep(qsizetype position, bool forward) const;
    // The keys of the editor by kind, tried in this order; each says whether it took the key.
    bool caretKey(QKeyEvent* event);
    bool commandKey(QKeyEvent* event);
    bool typedKey(QKeyEvent* event);
    void moveRows(qsizetype rows, bool keepAnchor);
    void stepCaret(bool toEnd, qsizetype position, bool keepAnchor);

    RecordTextModel m_model;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    qint64 m_goalX = -1;
    bool m_readOnly = false;
    bool m_dragging = false;
    bool m_caretShown = true;
    bool m_followCaret = false;
    qsizetype m_keepTopPosition = -1;  // the row in view while the index is rebuilt
    QList<UndoStep> m_undo;
    bool m_undoing = false;
    QBasicTimer m_indexTimer;
    QBasicTimer m_blinkTimer;
    ProcessingJob* m_pasteJob = nullptr;  // made on the first big paste
    WaitBanner* m_pasteWait = nullptr;
    QBasicTimer m_pasteWaitTimer;
};
