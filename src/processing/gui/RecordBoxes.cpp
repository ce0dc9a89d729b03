// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordBoxes.h"

#include "RecordEditor.h"
#include "widgets/GenerationEdit.h"

bool boxIsShowing(const QWidget* box) {
    // isVisibleTo the window ignores whether the window itself is shown, so the window's own
    // visibility is checked as well.
    return box->isVisibleTo(box->window()) && box->window()->isVisible();
}

bool LineEditGenerationBox::isShowing() const {
    return boxIsShowing(m_edit);
}

void LineEditGenerationBox::setText(const QString& text) {
    m_edit->setWholeText(text);
}

bool EditorRecordBox::isShowing() const {
    return boxIsShowing(m_editor);
}

bool EditorRecordBox::isEmpty() const {
    return m_editor->isEmpty();
}

bool EditorRecordBox::endsWith(QStringView tail) const {
    return m_editor->model().endsWith(tail);
}

void EditorRecordBox::append(const QString& text) {
    // Goes through the editor's single edit path, so the appended text is recorded as an undo step
    // unless an undo is replaying.
    m_editor->append(text);
}

void EditorRecordBox::chop(qsizetype count) {
    // RecordEditor::chop clamps the count, so a count past the size empties the record.
    m_editor->chop(count);
}

void EditorRecordBox::moveCaretToEnd() {
    m_editor->moveCaretToEnd();
}
