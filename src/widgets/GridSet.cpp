// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSet.h"

#include <QFileInfo>
#include <QTableWidget>

namespace GridSet {

// item() is null for a cell that was never set, and such a cell reads as empty.
QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}

// An item is created only when the cell has none, and the table takes ownership of it.
void setCellText(QTableWidget* grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* cell = grid->item(row, column))
        cell->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

bool isEmpty(const QTableWidget* grid) {
    // A table with zero rows also counts as empty.
    return grid->rowCount() == 0 || (grid->rowCount() == 1 && cellText(grid, 0, 0).isEmpty());
}

// Column 0 of every row is overwritten with row + 1, so table rows 0..2 read 1, 2, 3 whatever they
// held before.
void renumber(QTableWidget* XObject) {
    for (int row = 0; row < XObject->rowCount(); ++row)
        setCellText(XObject, row, 0, QString::number(row + 1));
}

namespace {
void emptyRow(QTableWidget* grid, int row) {
    for (int column = 0; column < grid->columnCount(); ++column)
        if (QTableWidgetItem* cell = grid->item(row, column))
            cell->setText(QString());
}
}  // namespace

// With several rows and VRow in 1..rows, table row VRow - 1 is removed and the rest renumbered:
// deleting row 2 of 3 leaves 1, 2. The only row is never removed; it is blanked, and only when
// column 1 holds text. A VRow out of range does nothing.
void deleteRow(int VRow, QTableWidget* XObject) {
    const int rows = XObject->rowCount();
    if (rows > 1 && VRow >= 1 && VRow <= rows) {
        XObject->removeRow(VRow - 1);
        renumber(XObject);
    } else if (rows == 1 && !cellText(XObject, 0, 1).isEmpty()) {
        emptyRow(XObject, 0);
    }
}

// Existing items are blanked before the table is cut to one row, so the kept row keeps its items
// with empty text.
void clearRows(QTableWidget* ConfigObject) {
    for (int row = 0; row < ConfigObject->rowCount(); ++row)
        emptyRow(ConfigObject, row);
    ConfigObject->setRowCount(1);
}

void addChosenFiles(const std::function<QStringList()>& OpenTool, QTableWidget* OpenObject) {
    // A missing dialog or a cancelled one returns before the grid is touched.
    const QStringList files = OpenTool ? OpenTool() : QStringList();
    if (files.isEmpty())
        return;
    int row = 0;
    // An empty grid's blank row is reused, so 3 files fill rows 0..2. Otherwise rows are appended:
    // 2 rows plus 3 files fill rows 2..4, numbered 3..5.
    if (isEmpty(OpenObject)) {
        clearRows(OpenObject);
        OpenObject->setRowCount(int(files.size()));
    } else {
        row = OpenObject->rowCount();
        OpenObject->setRowCount(row + int(files.size()));
    }
    for (const QString& file : files) {
        setCellText(OpenObject, row, 1, QFileInfo(file).fileName());
        setCellText(OpenObject, row, 2, file);
        ++row;
    }
    renumber(OpenObject);
}

}  // namespace GridSet
