// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

class DialogService;
class QKeyEvent;
class QLineEdit;
class QWidget;
struct IHelp;

// Input conventions of the mode windows: keystroke filters, prompt texts and the validation warning.
namespace InputLimit {

// The character to insert for `Key` typed into `text` with the caret at `cursor` and `selectionLength`
// characters selected, or a null QChar to discard the key: the grid cells' key rules (GridCellKeys),
// Signed for mode 0 (signed decimal numbers), Digits for mode 1 (unsigned integers), Any (everything
// through) for other modes. Enter is '\r', backspace '\b'.
QChar allowedNumberKey(const QString& text, int cursor, int selectionLength, QChar Key, int Mode);

// The text after mode 0's clean-up of a misplaced minus sign (a minus anywhere but first removes every
// minus sign); the text itself otherwise.
QString textAfterNumberKey(const QString& text, QChar Key, int Mode);

// Keys that move the focus or close a dialog (Tab, Shift+Tab, Esc): every key filter lets them through,
// whatever the input holds, so that no input traps the keyboard.
bool isNavigationKey(const QKeyEvent* key);

// Applies allowedNumberKey (and its clean-up) to every key typed into `edit`.
void installNumberFilter(QLineEdit* edit, int Mode);

// The prompt behaviour: focus in empties an edit showing `prompt` and turns it black; focus out with
// an empty text puts the prompt back in grey. Shows the prompt now when the edit is empty.
void installPrompt(QLineEdit* edit, const QString& prompt);
void clearPrompt(QLineEdit* Sender, const QString& Checkcontent);
void restorePrompt(QLineEdit* Sender, const QString& Checkcontent);
// The prompt text's grey and the input's black.
void setPromptColour(QLineEdit* edit, bool prompt);

// An input is empty for validation when its text is empty or equals its prompt.
bool isEmptyOrPrompt(const QLineEdit* edit, const QString& prompt);
// The input's text, with its prompt read as empty.
QString textOrEmpty(const QLineEdit* edit, const QString& prompt);

// The warning of every validation: the helper's "Alert" gesture, then the warning box "警告".
void alert(IHelp& HelpI, DialogService& dialogs, const QString& Info, QWidget* owner);

}  // namespace InputLimit
