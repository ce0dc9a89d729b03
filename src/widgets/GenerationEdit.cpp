// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerationEdit.h"

#include <QClipboard>
#include <QGuiApplication>

GenerationEdit::GenerationEdit(QWidget* parent) : TextField(parent) {
    // The whole text is kept in m_whole and only a prefix is shown.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // Any other change (typing, clear, undo) replaces the cut result by what the box shows.
        if (!m_setting && m_cut) {
            m_cut = false;
            m_whole = QString();
            setReadOnly(false);
        }
    });
}

QString GenerationEdit::wholeText() const {
    return m_cut ? m_whole : text();
}

void GenerationEdit::setWholeText(const QString& text) {
    m_setting = true;
    m_cut = text.size() > kShownLength;
    m_whole = m_cut ? text : QString();
    setReadOnly(m_cut);
    if (m_cut) {
        // The shown part never ends inside a surrogate pair.
        const qsizetype shown = text.at(kShownLength - 1).isHighSurrogate() ? kShownLength - 1 : kShownLength;
        setText(text.left(shown) + QChar(0x2026));
    } else {
        setText(text);
    }
    m_setting = false;
}

void GenerationEdit::copyWhole() {
    if (m_cut)
        QGuiApplication::clipboard()->setText(m_whole);
    else
        copy();
}

void GenerationEdit::cutWhole() {
    if (m_cut)
        copyWhole();
    else
        cut();
}
