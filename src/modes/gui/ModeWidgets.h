// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "engine/GenerationRequest.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls the mode windows build alike: labelled edits without input method, the
// key filters of the range window, the prompt of an editable list and the "高级" link.
namespace ModeWidgets {

// A keystroke filter: the character to insert for `key` typed into `text` with the caret at `cursor`
// and `selectionLength` characters selected from there, or a null QChar to discard the key.
using KeyFilter = QChar (*)(const QString& text, int cursor, int selectionLength, QChar key);

// An edit named `name`, input method off, placed in `grid` at `row` after its label `label`, which
// is its buddy and its accessible name.
QLineEdit* labelledEdit(QGridLayout* grid, int row, const QString& label, const QString& name);
// Places `field` after its label as labelledEdit does.
void addLabelled(QGridLayout* grid, int row, const QString& label, QWidget* field);

void inputMethodOff(QWidget* widget);

// The label's text as the accessible name of `field`, and of its edit when it is an editable list.
void setAccessibleLabel(QWidget* field, const QString& label);

// Every titled group below `root` that sits inside another group gets its own title as its accessible
// name: Qt would name it by the outer group's title.
void nameInnerGroups(QWidget* root);

// Applies `filter` to every character typed into `edit`; the key events arrive at `target` (the edit
// itself, or the editable list that forwards them to its edit).
void installKeyFilter(QWidget* target, QLineEdit* edit, KeyFilter filter);

// An editable list whose edit holds exactly what was typed: no completion from the preset list. An
// inline completion would show "0" as "0.1" with ".1" selected, and the next key or Enter would turn
// the typed number into another one; the presets stay a click away in the list.
void withoutCompletion(QComboBox* combo);

// The prompt behaviour of an editable list: focus in empties a shown prompt (the preset list stays),
// focus out with an empty text brings the prompt back in grey; an item picked from the list is black.
void installComboPrompt(QComboBox* combo, const QString& prompt);

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, bool checked);

// The navy, underlined "高级" link with a hand cursor (a LinkLabel); `clicked` runs on a left click,
// on Space or Enter once Tab has reached it, and on a screen reader's press.
QLabel* advancedLink(QWidget* parent, std::function<void()> clicked);

// The row under the inputs: the generate button, the repeat (on) and newline (off) switches stacked
// beside it, and the "高级" link at the far end.
struct SwitchRow {
    QCheckBox* randomrepeat = nullptr;
    QCheckBox* randomnewline = nullptr;
    QLabel* randomhigh = nullptr;
    QHBoxLayout* layout = nullptr;
};
// Makes the switches and the link in `content` (in this order, which is their tab order) and lays
// them out with `generate`; `advancedClicked` runs on the link's click.
SwitchRow switchRow(QWidget* content, QPushButton* generate, std::function<void()> advancedClicked);
// Writes a stored request's count (in black, never taken for the prompt) and its two switches.
void writeCountAndSwitches(QLineEdit* count, const SwitchRow& switches, const GenerationRequest& request);

}  // namespace ModeWidgets
