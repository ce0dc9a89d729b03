// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

class QTableWidget;

// Numbered grids: the table's header is the grid's header row, table row r is data row r + 1 and
// column 0 holds the row's number. An empty grid keeps one blank data row.
namespace GridSet {

// True when the grid has one data row whose number cell is empty.
bool isEmpty(const QTableWidget* grid);
// Writes "1", "2", … into column 0.
void renumber(QTableWidget* XObject);
// Removes data row `VRow` (1-based) of several; empties the only row when it holds a file name.
void deleteRow(int VRow, QTableWidget* XObject);
// Empties every cell and leaves one blank data row.
void clearRows(QTableWidget* ConfigObject);
// Runs the multi-select open dialog `OpenTool` (the chosen files in its order; none = cancelled) and
// adds one row per file: its name in column 1, its full path in column 2.
void addChosenFiles(const std::function<QStringList()>& OpenTool, QTableWidget* OpenObject);

// A cell's text; empty for a cell that has no item.
QString cellText(const QTableWidget* grid, int row, int column);
void setCellText(QTableWidget* grid, int row, int column, const QString& text);

}  // namespace GridSet
