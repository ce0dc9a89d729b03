// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "forms/GridCellKeys.h"

// The cell editor of the editable mode grids: a line edit without input method whose keys pass the
// column's rule, and whose text reaches the cell with every change (a grid read while a cell is still
// being edited sees what the user typed).
class GridCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using RuleFor = std::function<GridCellKeys::Rule(int column)>;
    GridCellDelegate(RuleFor ruleFor, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    // Runs before the base class sees the key, so a discarded Enter neither commits nor closes.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    RuleFor m_ruleFor;
};
