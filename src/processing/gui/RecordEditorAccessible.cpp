// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordEditorAccessible.h"

#include <QWidget>

#include "RecordEditor.h"

namespace {
// The whole text as the value of the box only up to this size; screen readers read big texts in ranges.
constexpr qsizetype kValueLimit = 1 << 16;

// Qt calls each installed factory with a class name and an object when it needs an accessible
// interface. A null return lets Qt try its other factories or its own interfaces. The isWidgetType
// check keeps the static_cast on a QWidget, which QAccessibleWidget needs.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("RecordEditor") && object != nullptr && object->isWidgetType())
        return new RecordEditorAccessible(static_cast<RecordEditor*>(object));
    return nullptr;
}
}  // namespace

// The EditableText role given to the base is what a screen reader announces for the box.
RecordEditorAccessible::RecordEditorAccessible(RecordEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

// The function-local static is initialised only once, and C++ makes that thread-safe. So however
// often install() is called, the factory is registered a single time.
void RecordEditorAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// widget() returns the widget given to the constructor, which is always a RecordEditor, so the
// downcast holds.
RecordEditor* RecordEditorAccessible::editor() const {
    return static_cast<RecordEditor*>(widget());
}

// Qt asks for the text interface through this call. The static_cast returns the
// QAccessibleTextInterface base subobject, whose address can differ from this under multiple
// inheritance. Every other interface type is left to QAccessibleWidget.
void* RecordEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// editable and readOnly are both set from one isReadOnly() call, so they are always opposite.
// multiLine and selectableText do not depend on the editor's state.
QAccessible::State RecordEditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !editor()->isReadOnly();
    state.readOnly = editor()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// Only Value is served from the model, capped at kValueLimit (65536) characters. A
// 100000-character record reports its first 65536. Name, Description and the other types come from
// QAccessibleWidget.
QString RecordEditorAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return editor()->model().mid(0, kValueLimit);
    return QAccessibleWidget::text(type);
}

// The editor holds at most one selection, so only index 0 can report one. Any other index, or no
// selection, yields the empty range 0..0.
void RecordEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && editor()->hasSelection()) {
        *startOffset = int(editor()->selectionStart());
        *endOffset = int(editor()->selectionEnd());
    }
}

// The count is 0 or 1, matching the single selection selection() can report.
int RecordEditorAccessible::selectionCount() const {
    return editor()->hasSelection() ? 1 : 0;
}

// A second selection cannot exist, so adding one replaces selection 0.
void RecordEditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

// Only index 0 is acted on, by putting the caret back at its own position.
void RecordEditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        editor()->setCaret(editor()->caret());
}

// Indexes other than 0 are ignored. The offsets go to the editor unclamped.
void RecordEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        editor()->setSelection(startOffset, endOffset);
}

int RecordEditorAccessible::cursorPosition() const {
    return int(editor()->caret());
}

void RecordEditorAccessible::setCursorPosition(int position) {
    editor()->setCaret(position);
}

// Both ends are clamped so that out-of-range or reversed requests still give a valid range. With
// size 10, (-5, 20) becomes (0, 10), the whole text. (8, 3) becomes (8, 8), an empty string.
QString RecordEditorAccessible::text(int startOffset, int endOffset) const {
    const RecordTextModel& model = editor()->model();
    startOffset = std::clamp(startOffset, 0, int(model.size()));
    endOffset = std::clamp(endOffset, startOffset, int(model.size()));
    return model.mid(startOffset, endOffset - startOffset);
}

// Lines, words and characters are found around the offset only, so a huge record is never copied whole.
QString RecordEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // The offset is clamped to 0..size, so size itself, the position after the last character, is
    // a valid offset.
    const RecordTextModel& model = editor()->model();
    const int size = int(model.size());
    offset = std::clamp(offset, 0, size);
    qsizetype start = offset;
    qsizetype end = offset;
    switch (boundaryType) {
        // The character's range comes from the model's boundary functions, not from offset and
        // offset+1.
        case QAccessible::CharBoundary:
            start = model.boundary(offset);
            end = model.nextBoundary(start);
            break;
        // itemAt gives the item around the offset as a start/end pair.
        case QAccessible::WordBoundary: {
            const auto item = model.itemAt(offset);
            start = item.first;
            end = item.second;
            break;
        }
        // The line runs from its row's start to the next row's start, so it includes its line
        // break. The last row runs to the end of the text.
        case QAccessible::LineBoundary: {
            const qsizetype row = model.rowOf(offset);
            start = model.rowStart(row);
            end = row + 1 < model.rowCount() ? model.rowStart(row + 1) : size;
            break;
        }
        // NoBoundary is the only case that returns the whole text.
        case QAccessible::NoBoundary:
            start = 0;
            end = size;
            break;
        // The start is found by walking back to just after the previous '\n', or to 0. A negative
        // nextLineBreak result means no break follows, so the range runs to the end.
        default: {
            // Sentences and paragraphs: the line between line breaks.
            start = offset;
            while (start > 0 && model.at(start - 1) != u'\n')
                --start;
            end = model.nextLineBreak(offset);
            end = end < 0 ? size : end + 2;
            break;
        }
    }
    *startOffset = int(start);
    *endOffset = int(end);
    // text() clamps again, so an end past the text's size is cut to the size.
    return text(int(start), int(end));
}

// The range containing the offset is found first. If it starts at 0, nothing precedes it, and both
// offsets become -1 with an empty string.
QString RecordEditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                 int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    textAtOffset(offset, boundaryType, &start, &end);
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // Stepping one boundary back from the current start lands inside the preceding unit. For
    // lines, an offset in a line starting at 6 steps back to a position in the line before, and
    // that line is returned.
    return textAtOffset(int(editor()->model().previousBoundary(start)), boundaryType, startOffset, endOffset);
}

// The following unit is taken at the current range's end.
QString RecordEditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    textAtOffset(offset, boundaryType, &start, &end);
    // There is none when the end reaches the text's end. The end <= offset test catches an empty
    // range at the offset, which would otherwise return the same range again.
    if (end >= characterCount() || end <= offset) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// The model's size is narrowed to the int the interface uses.
int RecordEditorAccessible::characterCount() const {
    return int(editor()->model().size());
}

// The editor gives the rectangle in viewport coordinates. Its top-left is mapped to screen
// coordinates, which the accessibility interface reports, and its size is kept.
QRect RecordEditorAccessible::characterRect(int offset) const {
    const QRect rect = editor()->characterRect(offset);
    return QRect(editor()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// The inverse of characterRect: the screen point is mapped into the viewport before asking the
// editor for a position.
int RecordEditorAccessible::offsetAtPoint(const QPoint& point) const {
    return int(editor()->positionAtPoint(editor()->viewport()->mapFromGlobal(point)));
}

void RecordEditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    editor()->setSelection(endIndex, startIndex);
}

// No text attributes are reported: an empty string with an empty range at the offset.
QString RecordEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}
