// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordEditor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <cmath>

#include "RecordEditorAccessible.h"
#include "WaitBanner.h"
#include "processing/ProcessingJob.h"
#include "processing/RecordText.h"

namespace {
// Gap in pixels between the viewport edge and the text; the wrap width, row y, hit testing and
// painting all subtract it.
constexpr int kMargin = 3;
// Advances are kept as integers in 1/64 pixel so sums over long rows keep sub-pixel precision; an
// advance of 7.3 px becomes lround(467.2) = 467 units.
constexpr int kUnit = 64;  // width units per pixel
// How long one indexing slice may hold the UI thread.
constexpr qint64 kSliceMs = 12;
// Undo keeps at most this many steps, and a replaced text only up to this size (a bigger one would
// double the memory of a huge record; such a step clears the undo history instead).
constexpr qsizetype kUndoSteps = 100;
// 2^23 = 8,388,608 characters; the same limit also cuts the text sent in accessibility events.
constexpr qsizetype kUndoTextLimit = qsizetype(1) << 23;
// Pastes up to this many characters are converted at once; bigger ones on a worker.
constexpr qsizetype kPasteAtOnce = qsizetype(1) << 20;
// A paste still converting after this long shows its wait panel.
constexpr int kPasteWaitMs = 250;

int toUnits(qreal pixels) {
    // Never below 1, so every character advances the layout: 0.004 px gives lround(0.256) = 0,
    // raised to 1.
    return std::max(1, int(std::lround(pixels * kUnit)));
}

// Builds the advance table the model lays rows out with: 128 ASCII entries measured once, and a
// callback for every other code point.
RecordTextModel::Widths widthsFor(const QFont& font) {
    const QFontMetricsF metrics(font);
    RecordTextModel::Widths widths;
    // Control characters and DEL take a space's width, matching drawable(), which paints them as
    // spaces.
    const int space = toUnits(metrics.horizontalAdvance(QLatin1Char(' ')));
    for (int c = 0; c < 128; ++c)
        widths.ascii[c] =
            c < 32 || c == 127 ? space : toUnits(metrics.horizontalAdvance(QLatin1Char(char(c))));
    // The callback holds its own copy of the font, so it stays valid after this function returns;
    // it builds fresh metrics on each call.
    widths.other = [font, space](char32_t c) {
        // Non-characters and lone surrogate code points are given a space's width instead of being
        // turned into a string and measured.
        if (QChar::isNonCharacter(c) || (c < 0x10000 && QChar::isSurrogate(c)))
            return space;
        return toUnits(QFontMetricsF(font).horizontalAdvance(QString::fromUcs4(&c, 1)));
    };
    return widths;
}

// A row as it is drawn: control characters (tab, a lone CR or LF) show as spaces.
QString drawable(QStringView row) {
    // Works on a copy, so the model's text is never changed.
    QString text = row.toString();
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    return text;
}

QFont paintFont(QFont font) {
    // The layout sums the advances of single characters; drawing must not move them by kerning.
    font.setKerning(false);
    return font;
}
}  // namespace

RecordEditor::RecordEditor(QWidget* parent) : QAbstractScrollArea(parent) {
    RecordEditorAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Rows wrap at the viewport width, so there is no horizontal scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The vertical bar counts rows, not pixels: one step is one row and its value is the top row.
    verticalScrollBar()->setSingleStep(1);
    // Sets the wrap width and advance table before the first paint.
    relayout();
}

RecordEditor::~RecordEditor() = default;

int RecordEditor::lineHeight() const {
    // At least 1, so visibleRows and positionAtPoint never divide by zero.
    return std::max(1, QFontMetrics(font()).lineSpacing());
}

int RecordEditor::visibleRows() const {
    // Whole rows only, at least 1: a 100 px viewport with 18 px lines gives (100 - 6) / 18 = 5.
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight());
}

qsizetype RecordEditor::topRow() const {
    return verticalScrollBar()->value();
}

void RecordEditor::relayout() {
    // Rows are renumbered by the new layout, so the text position at the top row is kept instead;
    // 0 when the scroll value lies past the known rows.
    const qsizetype top = m_model.rowCount() > topRow() ? m_model.rowStart(topRow()) : 0;
    // Wrap width in units: a 406 px viewport gives (406 - 6) * 64 = 25600.
    const int width = std::max(1, viewport()->width() - 2 * kMargin) * kUnit;
    m_model.setLayout(widthsFor(paintFont(font())), width);
    // indexingProgressed scrolls back to this position once the rebuilt index reaches it.
    m_keepTopPosition = top;
    indexingProgressed();
}

// Runs after every change to the index (text set, edit, relayout, slice): it settles pending
// scroll targets once their rows are known and keeps the index timer going while the index is
// incomplete.
void RecordEditor::indexingProgressed() {
    updateScrollBar();
    // The end of what the index has settled: while incomplete, the last row is still open, so only
    // positions before its start have a final row.
    const qsizetype known =
        m_model.indexComplete() ? m_model.size() : m_model.rowStart(m_model.rowCount() - 1);
    // The kept top position is applied only once it lies before the open last row, so the row it
    // maps to is final.
    if (m_keepTopPosition >= 0 && (m_model.indexComplete() || m_keepTopPosition < known)) {
        verticalScrollBar()->setValue(int(m_model.rowOf(m_keepTopPosition)));
        m_keepTopPosition = -1;
    }
    // A caret that ensureCaretVisible could not place yet is scrolled to here once its row is
    // indexed.
    if (m_followCaret && (m_model.indexComplete() || m_caret < known)) {
        m_followCaret = false;
        ensureCaretVisible();
    }
    // A zero-interval timer runs a slice each time the event loop gets to it, so input and
    // painting interleave with indexing.
    if (!m_model.indexComplete() && !m_indexTimer.isActive())
        m_indexTimer.start(0, this);
    viewport()->update();
}

void RecordEditor::continueIndexing() {
    QElapsedTimer clock;
    clock.start();
    // Indexes chunks of 2^18 = 262,144 characters until indexMore returns true or 12 ms have
    // passed; time is checked only after each chunk, so a slice can run one chunk past the limit.
    while (!m_model.indexMore(qsizetype(1) << 18) && clock.elapsed() < kSliceMs) {
    }
    if (m_model.indexComplete())
        m_indexTimer.stop();
    indexingProgressed();
}

void RecordEditor::updateScrollBar() {
    // While the index grows, the rows known so far (the last one still open) can be scrolled to.
    const qsizetype rows = m_model.rowCount() - (m_model.indexComplete() ? 0 : 1);
    const int page = visibleRows();
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(page);
    // The maximum is rows minus a page so the last row can sit at the bottom: 500 rows with a
    // 20-row page gives 0..480; clamped because the bar holds int values.
    bar->setRange(0, int(std::clamp<qsizetype>(rows - page, 0, std::numeric_limits<int>::max())));
}

// Dispatches the three QBasicTimers by id; any other timer goes to the base class.
void RecordEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_indexTimer.timerId()) {
        continueIndexing();
        return;
    }
    if (event->timerId() == m_pasteWaitTimer.timerId()) {
        // Stopped at once, so the wait timer fires only once per paste.
        m_pasteWaitTimer.stop();
        // The paste may have finished before this tick; then no panel shows.
        if (isPasting()) {
            // The wait panel is made on the first slow paste and reused later; its cancel signal
            // stops the paste.
            if (m_pasteWait == nullptr) {
                m_pasteWait = new WaitBanner(QStringLiteral("pastewait"), tr("正在粘贴……"), this);
                connect(m_pasteWait, &WaitBanner::cancelled, this, &RecordEditor::cancelPaste);
            }
            m_pasteWait->popUp();
        }
        return;
    }
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_caretShown = !m_caretShown;
        // Only the caret's cell is repainted, widened 2 px each side to cover the 1 px caret line
        // at its left edge.
        viewport()->update(characterRect(m_caret).adjusted(-2, 0, 2, 0));
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void RecordEditor::scrollContentsBy(int, int) {
    // Every paint starts from topRow(), so a scroll simply repaints the whole viewport instead of
    // moving pixels.
    viewport()->update();
}

void RecordEditor::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int width = std::max(1, viewport()->width() - 2 * kMargin) * kUnit;
    // Only a width change rewraps; a height change only alters the page size of the scroll bar.
    if (width != m_model.wrapWidth())
        relayout();
    else
        updateScrollBar();
}

void RecordEditor::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // A new font changes every advance and the line height, so the whole layout is rebuilt; a
    // palette change only needs repainting.
    if (event->type() == QEvent::FontChange)
        relayout();
    else if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}

// ---- Text and selection ---------------------------------------------------------------------------

void RecordEditor::setText(const QString& text) {
    // The whole old text becomes one step; if it exceeds kUndoTextLimit, recordUndo clears the
    // history instead.
    if (!m_undoing)
        recordUndo(0, m_model.size(), text.size(), false);
    if (QAccessible::isActive()) {
        // Screen readers get the old and new text, each cut to kUndoTextLimit characters.
        QAccessibleTextUpdateEvent event(this, 0, m_model.mid(0, kUndoTextLimit), text.left(kUndoTextLimit));
        QAccessible::updateAccessibility(&event);
    }
    // The new text is taken as it is: shared, not copied.
    m_model.setText(text);
    // The old selection and pending scroll targets mean nothing for the new text and are reset.
    m_anchor = m_caret = 0;
    m_goalX = -1;
    m_followCaret = false;
    m_keepTopPosition = -1;
    updateScrollBar();
    // updateScrollBar has set the new range first, so the bar can go to the top.
    verticalScrollBar()->setValue(0);
    indexingProgressed();
    Q_EMIT textChanged();
    Q_EMIT selectionChanged();
}

void RecordEditor::recordUndo(qsizetype position, qsizetype removed, qsizetype insertedLength, bool typing) {
    // Typing that continues where the last typing step ended merges into it: 'a' typed at 10 and
    // 'b' at 11 make one step of length 2, undone together.
    if (typing && removed == 0 && !m_undo.isEmpty() && m_undo.last().typing &&
        m_undo.last().position + m_undo.last().insertedLength == position) {
        m_undo.last().insertedLength += insertedLength;
        return;
    }
    // Too big to keep, so the whole history goes: older steps replay by position and would no
    // longer match the text after this unrecorded change.
    if (removed > kUndoTextLimit) {
        m_undo.clear();
        return;
    }
    // Keeps the removed text and the selection before the change; only pure insertions are marked
    // typing, so a typed character replacing a selection forms its own step and the typing after
    // it starts a new one.
    m_undo.append({position, insertedLength, m_model.mid(position, removed), m_anchor, m_caret,
                   typing && removed == 0});
    // The oldest step is dropped first; at most 100 remain.
    if (m_undo.size() > kUndoSteps)
        m_undo.removeFirst();
}

void RecordEditor::append(const QString& text) {
    // The string itself is passed as whole, so appending to an empty record shares it.
    edit(m_model.size(), 0, text, EditKind::Program, &text);
}

void RecordEditor::chop(qsizetype count) {
    // A negative count removes nothing and one past the size removes everything: chop(5) on 3
    // characters removes 3.
    count = std::clamp<qsizetype>(count, 0, m_model.size());
    edit(m_model.size() - count, count, {}, EditKind::Program);
}

void RecordEditor::edit(qsizetype position, qsizetype removed, QStringView inserted, EditKind kind,
                        const QString* whole) {
    // Callers may pass any values; after clamping, position + removed never exceeds the size.
    position = std::clamp<qsizetype>(position, 0, m_model.size());
    removed = std::clamp<qsizetype>(removed, 0, m_model.size() - position);
    // An empty change records no undo step and emits nothing.
    if (removed == 0 && inserted.isEmpty())
        return;
    // Undo replays its step through here with m_undoing set, so undoing records no new step.
    if (!m_undoing)
        recordUndo(position, removed, inserted.size(), kind == EditKind::Typing);
    if (QAccessible::isActive() && removed > 0) {
        // Sent before the model changes, while the removed characters can still be read from it.
        QAccessibleTextRemoveEvent event(this, int(position),
                                         m_model.mid(position, std::min(removed, kUndoTextLimit)));
        QAccessible::updateAccessibility(&event);
    }
    const qsizetype shift = inserted.size() - removed;
    // A result placed into an empty record is shared, not copied: copying ten million characters into
    // fresh memory costs far more than a quarter second on a slow machine.
    if (whole != nullptr && m_model.isEmpty())
        m_model.setText(*whole);
    else
        m_model.replace(position, removed, inserted);
    // Maps an old position to the new text: after the replaced range it moves by shift, inside it
    // goes to position, before it stays; replacing 3 characters at 10 with 5 turns 15 into 17 and
    // 12 into 10, and a caret exactly at an insertion point moves past the inserted text.
    const auto follow = [&](qsizetype p) {
        if (p >= position + removed)
            return p + shift;
        return p > position ? position : p;
    };
    // Both ends go through m_model.boundary, as every stored caret position does.
    m_caret = m_model.boundary(follow(m_caret));
    m_anchor = m_model.boundary(follow(m_anchor));
    if (QAccessible::isActive() && !inserted.isEmpty()) {
        // Sent after the change, with the inserted text cut to kUndoTextLimit.
        QAccessibleTextInsertEvent event(this, int(position), inserted.left(kUndoTextLimit).toString());
        QAccessible::updateAccessibility(&event);
    }
    // Updates the scroll range and restarts indexing if the edit left the index incomplete.
    indexingProgressed();
    Q_EMIT textChanged();
}

void RecordEditor::replaceSelection(const QString& text, EditKind kind) {
    // Every user edit ends here, so read-only and a running paste block typing, cut, delete and
    // paste alike.
    if (m_readOnly || isPasting())
        return;
    const qsizetype start = selectionStart();
    // A text put into an empty box is shared, not copied.
    edit(start, selectionEnd() - start, text, kind, &text);
    // The selection collapses after the inserted text: replacing 4..9 with "abc" puts the caret at
    // 7.
    m_anchor = m_caret = m_model.boundary(start + text.size());
    // A new horizontal position ends any run of vertical moves.
    m_goalX = -1;
    ensureCaretVisible();
    restartBlink();
    Q_EMIT selectionChanged();
}

void RecordEditor::insertText(const QString& text) {
    // Typing kind, so consecutive insertions, typed or committed by an input method, merge into
    // one undo step.
    replaceSelection(text, EditKind::Typing);
}

QString RecordEditor::selectedText() const {
    return m_model.mid(selectionStart(), selectionEnd() - selectionStart());
}

void RecordEditor::setSelection(qsizetype anchor, qsizetype caret) {
    m_anchor = m_model.boundary(anchor);
    m_caret = m_model.boundary(caret);
    // Any explicit selection ends a run of vertical moves; moveCaret restores the goal when it is
    // one of them.
    m_goalX = -1;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    // Screen readers hear the caret move, and the selection range when there is one.
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, int(m_caret));
        QAccessible::updateAccessibility(&moved);
        if (hasSelection()) {
            QAccessibleTextSelectionEvent selected(this, int(selectionStart()), int(selectionEnd()));
            QAccessible::updateAccessibility(&selected);
        }
    }
    Q_EMIT selectionChanged();
}

void RecordEditor::moveCaret(qsizetype position, bool keepAnchor, bool keepGoal) {
    // setSelection clears the goal column, so vertical moves save it and put it back; Down, Down
    // keeps the column even through shorter rows.
    const qint64 goal = m_goalX;
    setSelection(keepAnchor ? m_anchor : position, position);
    if (keepGoal)
        m_goalX = goal;
}

void RecordEditor::ensureCaretVisible() {
    // Same test as in indexingProgressed: the caret's row is final only before the start of the
    // open last row.
    const bool known = m_model.indexComplete() || m_caret < m_model.rowStart(m_model.rowCount() - 1);
    if (!known) {
        // The caret's row is not indexed yet: scroll to it once it is.
        m_followCaret = true;
        // Meanwhile shows the furthest known rows, the nearest to the caret.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    const qsizetype row = m_model.rowOf(m_caret);
    QScrollBar* bar = verticalScrollBar();
    // Scrolls the least: a caret above the view becomes the top row, one below it the bottom row;
    // with 20 rows in view and top 100, a caret in row 130 sets the top to 111.
    if (row < bar->value())
        bar->setValue(int(row));
    else if (row >= bar->value() + visibleRows())
        bar->setValue(int(row - visibleRows() + 1));
}

void RecordEditor::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // Input method events are turned off too, so no composition starts in a read-only box.
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
}

// Replaces the step's inserted characters with the text it removed, then restores the selection
// from before that change; read-only boxes keep their history but do not undo.
void RecordEditor::undo() {
    if (m_readOnly || m_undo.isEmpty())
        return;
    const UndoStep step = m_undo.takeLast();
    m_undoing = true;
    // m_undoing keeps this replay from being recorded, so undone steps are gone.
    edit(step.position, step.insertedLength, step.removed, EditKind::Other);
    m_undoing = false;
    setSelection(step.anchor, step.caret);
}

void RecordEditor::copy() {
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void RecordEditor::cut() {
    // Read-only is checked first, so cut in a read-only box does not copy either.
    if (!hasSelection() || m_readOnly)
        return;
    copy();
    replaceSelection({}, EditKind::Other);
}

void RecordEditor::paste() {
    if (m_readOnly || isPasting())
        return;
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    // Up to 2^20 = 1,048,576 characters are converted on the UI thread by
    // RecordText::fromCrLfOrLf.
    if (pasted.size() <= kPasteAtOnce) {
        replaceSelection(RecordText::fromCrLfOrLf(pasted), EditKind::Other);
        return;
    }
    // Tens of megabytes: counting and copying them, in fresh memory, would hold the window for longer
    // than a quarter second. The text lands where the selection is when the conversion ends.
    if (m_pasteJob == nullptr)
        m_pasteJob = new ProcessingJob(this);
    // The worker only converts; the returned function calls finishPaste, and the shared pointer
    // lets copies of that function share one converted string.
    m_pasteJob->start([this, pasted](std::stop_token) -> ProcessingJob::Apply {
        auto converted = std::make_shared<QString>(RecordText::fromCrLfOrLf(pasted));
        return [this, converted] { finishPaste(*converted); };
    });
    // If the paste still runs after 250 ms, timerEvent shows the wait panel.
    m_pasteWaitTimer.start(kPasteWaitMs, this);
}

bool RecordEditor::isPasting() const {
    // False before the first big paste, since the job is only made then.
    return m_pasteJob != nullptr && m_pasteJob->isRunning();
}

void RecordEditor::cancelPaste() {
    // Asks the worker to stop, cancels a pending panel, hides a shown one and gives focus back to
    // the editor.
    if (m_pasteJob != nullptr)
        m_pasteJob->requestStop();
    m_pasteWaitTimer.stop();
    if (m_pasteWait != nullptr)
        m_pasteWait->hide();
    setFocus();
}

void RecordEditor::finishPaste(const QString& converted) {
    m_pasteWaitTimer.stop();
    // A visible wait panel had the focus, so focus returns to the editor; a paste that ended
    // before the panel showed leaves focus alone.
    const bool hadFocus = m_pasteWait != nullptr && m_pasteWait->isVisible();
    if (m_pasteWait != nullptr)
        m_pasteWait->hide();
    if (hadFocus)
        setFocus();
    // Lands on the selection as it is now, which may differ from the one when the paste began.
    replaceSelection(converted, EditKind::Other);
}

void RecordEditor::del() {
    if (m_readOnly)
        return;
    // With no selection, the anchor moves one boundary forward so the shared path removes the next
    // character.
    if (!hasSelection())
        m_anchor = m_model.nextBoundary(m_caret);
    replaceSelection({}, EditKind::Other);
}

void RecordEditor::clear() {
    // Goes through setText, so clearing is one undo step; an already empty box records nothing.
    if (!m_model.isEmpty())
        setText({});
}

void RecordEditor::selectAll() {
    // Unlike setSelection, this neither scrolls nor restarts the blink nor informs accessibility.
    m_anchor = 0;
    m_caret = m_model.size();
    viewport()->update();
    Q_EMIT selectionChanged();
}

// ---- Geometry and painting ------------------------------------------------------------------------

QRect RecordEditor::characterRect(qsizetype position) const {
    // Snapped like stored positions; x and width are turned from units into whole pixels.
    position = m_model.boundary(position);
    const qsizetype row = m_model.rowOf(position);
    const int x = kMargin + int(m_model.xOf(position) / kUnit);
    const int next = position < m_model.size() ? m_model.nextBoundary(position) : position;
    // The width runs to the next boundary when both lie in one row; at the end of the text or of a
    // row the font's average character width is used instead.
    const int width = next > position && m_model.rowOf(next - 1) == row
                          ? int((m_model.xOf(next) - m_model.xOf(position)) / kUnit)
                          : QFontMetrics(font()).averageCharWidth();
    // y can be negative or past the viewport when the row is out of view.
    const int y = kMargin + int(row - topRow()) * lineHeight();
    return QRect(x, y, std::max(1, width), lineHeight());
}

qsizetype RecordEditor::positionAtPoint(const QPoint& point) const {
    const int y = point.y() - kMargin;
    // A point in the top margin gives the row above the first in view; top row 40, 18 px lines and
    // y 50 give row 40 + 47 / 18 = 42.
    const qsizetype row = topRow() + (y < 0 ? -1 : y / lineHeight());
    // The last row that can be hit: while the index grows, the open last row is left out.
    const qsizetype lastRow = m_model.rowCount() - (m_model.indexComplete() ? 1 : 2);
    // Below the last row of a fully indexed text the position is the end of the text.
    if (row > lastRow && m_model.indexComplete())
        return m_model.size();
    // Otherwise the row is clamped into the known rows and x, in units, goes to the model.
    return m_model.positionAt(std::clamp<qsizetype>(row, 0, std::max<qsizetype>(0, lastRow)),
                              qint64(point.x() - kMargin) * kUnit);
}

void RecordEditor::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.setFont(paintFont(font()));
    const QFontMetrics metrics(font());
    const int height = lineHeight();
    // Paints only the rows in view plus one partly shown, never the open last row of an incomplete
    // index.
    const qsizetype rows = m_model.rowCount() - (m_model.indexComplete() ? 0 : 1);
    const qsizetype first = topRow();
    const qsizetype last = std::min(rows, first + visibleRows() + 1);
    const qsizetype selStart = selectionStart();
    const qsizetype selEnd = selectionEnd();
    const int right = viewport()->width();
    for (qsizetype row = first; row < last; ++row) {
        const int y = kMargin + int(row - first) * height;
        const qsizetype start = m_model.rowStart(row);
        const qsizetype end = m_model.rowEnd(row);
        const QString text = drawable(m_model.rowText(row));
        painter.setPen(colours.color(QPalette::Text));
        // drawable turns control characters into spaces so the drawn row matches the widths the
        // layout gave it.
        painter.drawText(QPointF(kMargin, y + metrics.ascent()), text);
        // A row touched by a non-empty selection gets a highlight band, and the row is drawn again
        // clipped to the band in the highlighted text colour, so characters change colour exactly
        // at its edge.
        if (selEnd > start && selStart <= end && selStart != selEnd) {
            const qsizetype from = std::max(selStart, start);
            const qsizetype to = std::min(selEnd, end);
            const qreal x1 = kMargin + qreal(m_model.xOf(from)) / kUnit;
            qreal x2 = kMargin + qreal(m_model.xOf(to)) / kUnit;
            // When the selection runs past a row that ends in a line break (the next row starts
            // after this row's end), a space's width shows the break as selected.
            if (selEnd > end && row + 1 < m_model.rowCount() && m_model.rowStart(row + 1) > end)
                x2 += metrics.horizontalAdvance(QLatin1Char(' '));  // the selected line break
            // The band stops at the viewport's right edge; an empty band draws nothing.
            const QRectF band(x1, y, std::min<qreal>(x2, right) - x1, height);
            if (band.width() > 0) {
                painter.fillRect(band, colours.color(QPalette::Highlight));
                painter.save();
                painter.setClipRect(band);
                painter.setPen(colours.color(QPalette::HighlightedText));
                painter.drawText(QPointF(kMargin, y + metrics.ascent()), text);
                painter.restore();
            }
        }
    }
    // A 1 px line at the left of the caret's cell, only while focused, editable and in the shown
    // blink phase.
    if (hasFocus() && m_caretShown && !m_readOnly) {
        const qsizetype row = m_model.rowOf(m_caret);
        if (row >= first && row < last) {
            const QRect caret = characterRect(m_caret);
            painter.fillRect(QRect(caret.left(), caret.top(), 1, caret.height()),
                             colours.color(QPalette::Text));
        }
    }
}

void RecordEditor::restartBlink() {
    // The caret shows at once and the blink starts over; a 1000 ms flash time toggles it every 500
    // ms, and a flash time of 0 leaves it shown without blinking.
    m_caretShown = true;
    const int interval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && interval > 0)
        m_blinkTimer.start(interval, this);
    else
        m_blinkTimer.stop();
}

void RecordEditor::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void RecordEditor::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // paintEvent checks hasFocus, so the caret is hidden; stopping the timer keeps it from
    // toggling meanwhile.
    m_blinkTimer.stop();
    viewport()->update();
}

// ---- Keyboard and mouse ---------------------------------------------------------------------------

qsizetype RecordEditor::wordStep(qsizetype position, bool forward) const {
    // Only spaces, CR and LF separate words; tabs and punctuation belong to words.
    const auto isGap = [this](qsizetype i) {
        const QChar c = m_model.at(i);
        return c == u' ' || c == u'\r' || c == u'\n';
    };
    const qsizetype size = m_model.size();
    // Forward skips the rest of the word then the gap, backward the gap then the word, both
    // landing on a word start: in "ab  cd", 0 forward gives 4 and 4 backward gives 0.
    if (forward) {
        while (position < size && !isGap(position))
            ++position;
        while (position < size && isGap(position))
            ++position;
    } else {
        while (position > 0 && isGap(position - 1))
            --position;
        while (position > 0 && !isGap(position - 1))
            --position;
    }
    return m_model.boundary(position);
}

// Moves the caret `rows` rows up (negative) or down, keeping to the column it had when the vertical
// moves began; beyond the first or last row it goes to the start or the end of the text.
void RecordEditor::moveRows(qsizetype rows, bool keepAnchor) {
    // The goal is taken from the caret only at the first vertical move of a run.
    if (m_goalX < 0)
        m_goalX = m_model.xOf(m_caret);
    const qsizetype last = m_model.rowCount() - 1;
    const qsizetype target = m_model.rowOf(m_caret) + rows;
    qsizetype position;
    // Past the first row the caret goes to 0 and past the last to the end, so Page Down near the
    // end reaches the end.
    if (target < 0)
        position = 0;
    else if (target > last)
        position = m_model.size();
    else
        position = m_model.positionAt(target, m_goalX);
    moveCaret(position, keepAnchor, true);
}

// A step to the left or right: without Shift a selection collapses to its start or end instead.
void RecordEditor::stepCaret(bool toEnd, qsizetype position, bool keepAnchor) {
    // Without Shift the step lands on the selection's end instead of stepping from the caret.
    if (!keepAnchor && hasSelection())
        position = toEnd ? selectionEnd() : selectionStart();
    moveCaret(position, keepAnchor);
}

bool RecordEditor::caretKey(QKeyEvent* event) {
    // Keys are matched through Qt's standard key bindings, so the bindings follow the platform.
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    // The caret's row, used by Home and End; End asks positionAt for an x far past any row width.
    const qsizetype row = m_model.rowOf(m_caret);
    if (is(QKeySequence::MoveToNextChar) || is(QKeySequence::SelectNextChar))
        stepCaret(true, m_model.nextBoundary(m_caret), is(QKeySequence::SelectNextChar));
    else if (is(QKeySequence::MoveToPreviousChar) || is(QKeySequence::SelectPreviousChar))
        stepCaret(false, m_model.previousBoundary(m_caret), is(QKeySequence::SelectPreviousChar));
    else if (is(QKeySequence::MoveToNextWord) || is(QKeySequence::SelectNextWord))
        moveCaret(wordStep(m_caret, true), is(QKeySequence::SelectNextWord));
    else if (is(QKeySequence::MoveToPreviousWord) || is(QKeySequence::SelectPreviousWord))
        moveCaret(wordStep(m_caret, false), is(QKeySequence::SelectPreviousWord));
    else if (is(QKeySequence::MoveToNextLine) || is(QKeySequence::SelectNextLine))
        moveRows(1, is(QKeySequence::SelectNextLine));
    else if (is(QKeySequence::MoveToPreviousLine) || is(QKeySequence::SelectPreviousLine))
        moveRows(-1, is(QKeySequence::SelectPreviousLine));
    else if (is(QKeySequence::MoveToNextPage) || is(QKeySequence::SelectNextPage))
        moveRows(visibleRows(), is(QKeySequence::SelectNextPage));
    else if (is(QKeySequence::MoveToPreviousPage) || is(QKeySequence::SelectPreviousPage))
        moveRows(-visibleRows(), is(QKeySequence::SelectPreviousPage));
    else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::SelectStartOfLine))
        moveCaret(m_model.rowStart(row), is(QKeySequence::SelectStartOfLine));
    else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::SelectEndOfLine))
        moveCaret(m_model.positionAt(row, std::numeric_limits<qint64>::max() / 2),
                  is(QKeySequence::SelectEndOfLine));
    else if (is(QKeySequence::MoveToStartOfDocument) || is(QKeySequence::SelectStartOfDocument))
        moveCaret(0, is(QKeySequence::SelectStartOfDocument));
    else if (is(QKeySequence::MoveToEndOfDocument) || is(QKeySequence::SelectEndOfDocument))
        moveCaret(m_model.size(), is(QKeySequence::SelectEndOfDocument));
    else
        return false;
    return true;
}

bool RecordEditor::commandKey(QKeyEvent* event) {
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    if (is(QKeySequence::SelectAll))
        selectAll();
    else if (is(QKeySequence::Copy))
        copy();
    else if (is(QKeySequence::Cut))
        cut();
    else if (is(QKeySequence::Paste))
        paste();
    else if (is(QKeySequence::Undo))
        undo();
    else if (is(QKeySequence::Delete))
        del();
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // Backspace with no selection moves the anchor back one boundary; Shift is allowed with
        // it, other modifiers are not.
        if (!m_readOnly) {
            if (!hasSelection())
                m_anchor = m_model.previousBoundary(m_caret);
            replaceSelection({}, EditKind::Other);
        }
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        // Enter inserts the record's line break; Shift and keypad Enter are accepted, and
        // replaceSelection refuses it when read-only.
        replaceSelection(RecordText::kLineBreak.toString(), EditKind::Other);
    } else {
        return false;
    }
    return true;
}

bool RecordEditor::typedKey(QKeyEvent* event) {
    const QString typed = event->text();
    // Counts as typed only if every unit is printable or half of a surrogate pair, so characters
    // outside the BMP pass; keys with Ctrl or Alt are not inserted.
    const bool printable = !typed.isEmpty() && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) {
        return c.isPrint() || c.isSurrogate();
    });
    if (!printable || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || m_readOnly)
        return false;
    insertText(typed);
    return true;
}

void RecordEditor::keyPressEvent(QKeyEvent* event) {
    // During a paste, Escape cancels it before any other key handling.
    if (isPasting() && event->key() == Qt::Key_Escape) {
        cancelPaste();
        event->accept();
        return;
    }
    // The first handler that takes the key stops the others; unhandled keys go to the base class.
    if (caretKey(event) || commandKey(event) || typedKey(event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void RecordEditor::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // m_dragging makes later moves extend the selection; Shift+click extends from the current
    // anchor.
    m_dragging = true;
    moveCaret(positionAtPoint(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void RecordEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    // Dragging past the top or bottom scrolls a row at a time.
    if (at.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (at.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    // The anchor stays where the press put it; the caret follows the mouse through
    // positionAtPoint, which clamps to the known rows.
    moveCaret(positionAtPoint(at), true);
}

void RecordEditor::mouseReleaseEvent(QMouseEvent* event) {
    m_dragging = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void RecordEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The pair from itemAt is taken as the selection's anchor and caret.
    const auto item = m_model.itemAt(positionAtPoint(event->position().toPoint()));
    setSelection(item.first, item.second);
}

void RecordEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is inserted; preedit text is neither shown nor stored.
    if (!event->commitString().isEmpty())
        insertText(event->commitString());
    event->accept();
}

QVariant RecordEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Positions given to the input method are relative to the caret's row, and the surrounding
    // text is that row only, so a huge record is never handed over whole.
    const qsizetype row = m_model.rowOf(m_caret);
    switch (query) {
        case Qt::ImEnabled:
            return !m_readOnly;
        case Qt::ImCursorRectangle:
            return QRect(characterRect(m_caret).topLeft(), QSize(1, lineHeight()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return int(m_caret - m_model.rowStart(row));
        case Qt::ImAnchorPosition:
            // The anchor may lie rows away, so it is clamped into the caret's row.
            return int(
                std::clamp(m_anchor - m_model.rowStart(row), qsizetype(0), m_model.rowText(row).size()));
        case Qt::ImSurroundingText:
            return m_model.rowText(row).toString();
        case Qt::ImCurrentSelection:
            // The selection is cut to 4096 characters for the same reason.
            return selectedText().left(4096);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}
