// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextField.h"

// The generation box `randomvalue`: a single-line box that keeps a result of any size whole but shows at
// most kShownLength characters of it, then "…" (a line edit lays out its whole text at once, which
// freezes the window for a result of millions of values). While a result is shown cut, the box is
// read-only; select all and copy take the whole result.
class GenerationEdit final : public TextField {
    Q_OBJECT
public:
    static constexpr qsizetype kShownLength = 4096;

    explicit GenerationEdit(QWidget* parent = nullptr);

    // The whole text, and its replacement.
    QString wholeText() const;
    void setWholeText(const QString& text);
    bool isCut() const { return m_cut; }

    // Copies the selection, or the whole result while it is shown cut.
    void copyWhole();
    void cutWhole();

private:
    QString m_whole;
    bool m_cut = false;
    bool m_setting = false;
};
