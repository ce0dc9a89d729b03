// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "GridCellDelegate.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

// Controls the arithmetic and linear-equation windows build alike: editable grids whose first column
// names the row, lists chosen from the list only, and the row of the generate button.
namespace GridModeWidgets {

// A grid named `name` with one title per column (the first is the row names' column, untitled), no
// row numbers, Tab leaving the grid (the arrows move between cells), keys filtered by `ruleFor`.
QTableWidget* editableGrid(const QString& name, const QString& accessibleName, const QStringList& titles,
                           GridCellDelegate::RuleFor ruleFor);
// Sets the grid to `rows` data rows of texts, one per column; the first column is read-only.
void setRows(QTableWidget* grid, const QList<QStringList>& rows);
// The texts of a data row (0-based), one per column.
QStringList rowTexts(const QTableWidget* grid, int row);
// Shows about `visibleRows` rows; more scroll.
void fitHeight(QTableWidget* grid, int visibleRows);

// A drop-down list named `name` whose items are chosen from the list alone: typed characters are
// discarded, the arrow keys and the popup still choose.
QComboBox* listOnly(const QString& name);

// The keyboard's order through `widgets`, first to last.
void setTabOrder(const QList<QWidget*>& widgets);

// The generate button, then the newline switch "是否换行记录？" (unchecked) beside it.
QHBoxLayout* generateRow(QWidget* content, QPushButton* generate, QCheckBox*& randomnewline);

}  // namespace GridModeWidgets
