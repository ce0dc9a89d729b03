// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConditionField.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/InputLimit.h"

// The filter is a child of the edit, so it is deleted with it. Installing it on the edit lets
// eventFilter see the edit's focus and key events before the edit handles them.
ConditionField::ConditionField(QLineEdit* edit) : QObject(edit), m_edit(edit) {
    edit->installEventFilter(this);
}

// The prompt and key rule are stored before the text is set, so text() and the focus handlers
// compare against the new prompt and not the old one. The new prompt replaces whatever the user
// had typed.
void ConditionField::setChoice(const DataCondition::Choice& choice) {
    m_prompt = choice.prompt;
    m_keys = choice.keys;
    m_edit->setText(m_prompt);
    InputLimit::setPromptColour(m_edit, true);
    // A field that has the focus shows no prompt: the user types at once.
    if (m_edit->hasFocus())
        InputLimit::clearPrompt(m_edit, m_prompt);
}

QString ConditionField::text() const {
    return InputLimit::textOrEmpty(m_edit, m_prompt);
}

// Only events for the watched edit are handled. Returning true swallows a typed character that the
// choice's key rule rejects; every other event goes on to the edit.
bool ConditionField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit)
        return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            InputLimit::clearPrompt(m_edit, m_prompt);
            break;
        case QEvent::FocusOut:
            InputLimit::restorePrompt(m_edit, m_prompt);
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Only characters are filtered: Delete, arrows and shortcuts work as always.
            if (typed.size() != 1 || (!typed[0].isPrint() && typed[0] != u'\b'))
                break;
            // The rule sees the edit as it will be changed: with a selection, the typed character
            // replaces the selected text from selectionStart. For example, "12345" with "34"
            // selected gives cursor 2 and selection 2.
            const int selection = m_edit->hasSelectedText() ? int(m_edit->selectedText().size()) : 0;
            const int cursor =
                m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
            // A null QChar from acceptKey means the key is refused. Returning true consumes the
            // event, so the edit never inserts the character or applies the backspace.
            if (DataCondition::acceptKey(m_keys, m_edit->text(), cursor, selection, typed[0]).isNull())
                return true;
            break;
        }
        default:
            break;
    }
    return false;
}
