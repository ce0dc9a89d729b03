// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

// The multi-row popup: a small frameless, always-on-top window under the list window's set input. It
// holds two memos, exactly one of them visible: rowsitem for the list window, rowsitem2 for the detail
// dialog of the multi-dimension and combination windows.
class MultiRowPopup final : public QWidget {
    Q_OBJECT
public:
    explicit MultiRowPopup(QWidget* parent = nullptr);

    QPlainTextEdit* rowsitem() const { return m_rowsitem; }
    QPlainTextEdit* rowsitem2() const { return m_rowsitem2; }
    // Makes memo 1 (rowsitem) or 2 (rowsitem2) the visible one.
    void useMemo(int memo);

private:
    QPlainTextEdit* m_rowsitem = nullptr;
    QPlainTextEdit* m_rowsitem2 = nullptr;
};
