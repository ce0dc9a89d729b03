// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextField.h"

#include <QComboBox>
#include <algorithm>

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    unlimit(this);
}

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(parent) {
    // The limit goes before the text: QLineEdit(text, parent) would cut it on the way in.
    unlimit(this);
    setText(text);
}

void TextField::unlimit(QLineEdit* edit) {
    edit->setMaxLength(kUnlimited);
}

void TextField::makeEditable(QComboBox* combo) {
    // Qt's own steps first (the popup's scrolling), then its line edit replaced by a TextField.
    combo->setEditable(true);
    auto* field = new TextField(combo);
    field->setPalette(combo->palette());
    combo->setLineEdit(field);
}

void TextField::setTypingLimit(int limit) {
    m_typingLimit = limit;
    setMaxLength(std::max(limit, int(text().size())));
}

void TextField::setPresetText(const QString& text) {
    setMaxLength(std::max(m_typingLimit, int(text.size())));
    setText(text);
}
