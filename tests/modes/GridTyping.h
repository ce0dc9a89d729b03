// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "widgets/GridSet.h"

// Types `keys` into cell (row, column) of an editable grid as a user would: the cell's editor is
// opened, the caret put at the end of `before`, and each key sent to the editor. Returns the cell's
// text afterwards; a cell that opens no editor gets the keys at the grid.
inline QString typeIntoCell(QTableWidget* grid, int row, int column, const QString& before,
                            const QString& keys) {
    GridSet::setCellText(grid, row, column, before);
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    QWidget* target = grid->findChild<QLineEdit*>();
    auto* editor = qobject_cast<QLineEdit*>(target);
    if (editor) {
        editor->deselect();
        editor->setCursorPosition(int(editor->text().size()));
    } else {
        target = grid;
    }
    for (const QChar key : keys) {
        const int code = key == u'\b'   ? int(Qt::Key_Backspace)
                         : key == u'\r' ? int(Qt::Key_Return)
                                        : int(key.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
        QApplication::sendEvent(target, &press);
    }
    const QString text = GridSet::cellText(grid, row, column);
    if (editor)
        grid->closePersistentEditor(grid->item(row, column));
    grid->setCurrentCell(-1, -1);
    return text;
}
