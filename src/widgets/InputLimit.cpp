// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputLimit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include "forms/GridCellKeys.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"

namespace InputLimit {

namespace {

// Keys of the two filters, applied to the characters typed into a line edit.
class NumberFilter final : public QObject {
public:
    // The edit owns the filter, so it is deleted with the edit. The mode selects the key rule as
    // in allowedNumberKey.
    NumberFilter(QLineEdit* edit, int mode) : QObject(edit), m_mode(mode) {}

protected:
    // Only key presses are examined. Returning true swallows the key, so the edit never inserts
    // it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Caret movement and Delete carry no character and pass unfiltered, as do the focus keys.
        if (key->text().size() != 1 || key->key() == Qt::Key_Delete || isNavigationKey(key))
            return false;
        const QChar typed = key->text().at(0);
        // A typed key replaces the selection, so the rule sees the selection's start and length,
        // or else the caret and 0. For example, "12" with the "2" selected gives cursor 1 and
        // selection 1.
        const int cursor = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int selection = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
        const QChar allowed = allowedNumberKey(edit->text(), cursor, selection, typed, m_mode);
        // Every refused key is swallowed, but it may still change the text through mode 0's minus
        // clean-up.
        if (allowed.isNull()) {
            const QString cleaned = textAfterNumberKey(edit->text(), typed, m_mode);
            if (cleaned != edit->text())
                edit->setText(cleaned);
            return true;
        }
        return false;
    }

private:
    int m_mode;
};

class PromptFilter final : public QObject {
public:
    // The edit owns the filter; the prompt is moved into it.
    PromptFilter(QLineEdit* edit, QString prompt) : QObject(edit), m_prompt(std::move(prompt)) {}

protected:
    // The event is never consumed, so the edit still does its own focus handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn)
            clearPrompt(edit, m_prompt);
        else if (event->type() == QEvent::FocusOut)
            restorePrompt(edit, m_prompt);
        return false;
    }

private:
    QString m_prompt;
};

}  // namespace

bool isNavigationKey(const QKeyEvent* key) {
    const int code = key->key();
    return code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Escape;
}

// Mode 0 maps to Signed, 1 to Digits, and every other value to Any. GridCellKeys::filter makes the
// actual decision.
QChar allowedNumberKey(const QString& text, int cursor, int selectionLength, QChar Key, int Mode) {
    using Rule = GridCellKeys::Rule;
    const Rule rule = Mode == 0 ? Rule::Signed : Mode == 1 ? Rule::Digits : Rule::Any;
    return GridCellKeys::filter(rule, text, cursor, selectionLength, Key);
}

// Typing a minus into "12-3" gives "123", and into "-1-2" gives "12". "-12" keeps its leading
// minus and comes back unchanged, as does every text in modes other than 0.
QString textAfterNumberKey(const QString& text, QChar Key, int Mode) {
    // A second minus sign tidies a misplaced one away: only a leading minus makes a number.
    if (Mode == 0 && Key == u'-' && text.contains(u'-') && text.lastIndexOf(u'-') > 0) {
        QString cleaned = text;
        cleaned.remove(u'-');
        return cleaned;
    }
    return text;
}

void installNumberFilter(QLineEdit* edit, int Mode) {
    edit->installEventFilter(new NumberFilter(edit, Mode));
}

// Only the Text role changes: grey (128, 128, 128) marks the prompt, black marks real input.
void setPromptColour(QLineEdit* edit, bool prompt) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, prompt ? QColor(128, 128, 128) : QColor(Qt::black));
    edit->setPalette(palette);
}

// Only a text equal to the prompt is cleared; any other text keeps its content and colour.
void clearPrompt(QLineEdit* Sender, const QString& Checkcontent) {
    if (Sender->text() == Checkcontent) {
        Sender->clear();
        setPromptColour(Sender, false);
    }
}

// Only an empty text gets the prompt back; typed text keeps its colour.
void restorePrompt(QLineEdit* Sender, const QString& Checkcontent) {
    if (Sender->text().isEmpty()) {
        Sender->setText(Checkcontent);
        setPromptColour(Sender, true);
    }
}

// The filter goes on first, and then the current text decides the look. An empty text, or one
// already equal to the prompt, shows the grey prompt; anything else is black input.
void installPrompt(QLineEdit* edit, const QString& prompt) {
    edit->installEventFilter(new PromptFilter(edit, prompt));
    if (edit->text().isEmpty() || edit->text() == prompt) {
        edit->setText(prompt);
        setPromptColour(edit, true);
    } else {
        setPromptColour(edit, false);
    }
}

// A user who types exactly the prompt text also counts as empty here.
bool isEmptyOrPrompt(const QLineEdit* edit, const QString& prompt) {
    return edit->text().isEmpty() || edit->text() == prompt;
}

QString textOrEmpty(const QLineEdit* edit, const QString& prompt) {
    return isEmptyOrPrompt(edit, prompt) ? QString() : edit->text();
}

// The gesture is requested before the warning box is shown. The box's title is translated in the
// InputLimit context.
void alert(IHelp& HelpI, DialogService& dialogs, const QString& Info, QWidget* owner) {
    Helper::gesture(HelpI, QStringLiteral("Alert"));
    dialogs.warning(owner, QCoreApplication::translate("InputLimit", "警告"), Info);
}

}  // namespace InputLimit
