// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <limits>

class QComboBox;

// The one-line input of every window. A plain QLineEdit keeps at most 32,767 characters and cuts a longer
// text silently, on typing, pasting and setText alike; a TextField keeps whatever it is given whole.
// Windows create their line edits as TextFields, editable drop-downs through makeEditable, and cell
// editors pass through unlimit, so that no input of the program shortens a text without a word.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    explicit TextField(QWidget* parent = nullptr);
    explicit TextField(const QString& text, QWidget* parent = nullptr);

    // Lifts the length limit of a line edit that Qt made (a cell editor, a drop-down's own input).
    static void unlimit(QLineEdit* edit);
    // Makes `combo` editable with a TextField as its input.
    static void makeEditable(QComboBox* combo);

    // A field whose typing deliberately stops at `limit` characters. A longer text that the program sets
    // through setPresetText is kept whole: the field then holds up to that text's length, until the next
    // preset brings the limit back.
    void setTypingLimit(int limit);
    int typingLimit() const { return m_typingLimit; }
    void setPresetText(const QString& text);

private:
    int m_typingLimit = kUnlimited;
};
