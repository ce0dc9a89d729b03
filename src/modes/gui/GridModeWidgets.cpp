// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModeWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "widgets/GridSet.h"

namespace GridModeWidgets {

namespace {

// Installed on the list-only combo boxes to swallow printable keys before the combo's keyboard
// search sees them.
class TypedKeysDiscarded final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The list's keyboard search would pick an item by its first letter; only the list chooses.
        return key->text().size() == 1 && key->text().at(0).isPrint() && key->key() != Qt::Key_Space;
    }
};

}  // namespace

QTableWidget* editableGrid(const QString& name, const QString& accessibleName, const QStringList& titles,
                           GridCellDelegate::RuleFor ruleFor) {
    // Created without a parent and without rows; setRows sizes it later.
    auto* grid = new QTableWidget(0, int(titles.size()));
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    grid->setHorizontalHeaderLabels(titles);
    // The names' column has no title on screen; a screen reader still announces what it holds.
    if (QTableWidgetItem* names = grid->horizontalHeaderItem(0); names && names->text().isEmpty())
        names->setData(Qt::AccessibleTextRole, QCoreApplication::translate("GridModeWidgets", "名称"));
    grid->verticalHeader()->hide();
    grid->setTabKeyNavigation(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing with the typed key itself, so that first character already goes
    // through the delegate's filter.
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The delegate is parented to the grid and goes when the grid is deleted.
    grid->setItemDelegate(new GridCellDelegate(std::move(ruleFor), grid));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The names column fits its contents, and the other columns share the remaining width equally.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid->setAttribute(Qt::WA_InputMethodEnabled, false);
    return grid;
}

void setRows(QTableWidget* grid, const QList<QStringList>& rows) {
    // setRowCount adds or drops rows to match; a row with fewer texts than columns gets empty
    // text, since value() returns an empty string past the end, so {"a"} in a three-column grid
    // becomes "a", "", "".
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            GridSet::setCellText(grid, row, column, rows[row].value(column));
            if (column == 0) {
                QTableWidgetItem* name = grid->item(row, 0);
                // The flags leave out ItemIsEditable, so the names cannot be edited; the
                // button-coloured background marks the column as a heading.
                name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                name->setBackground(grid->palette().button());
            }
        }
    }
}

QStringList rowTexts(const QTableWidget* grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column)
        texts.append(GridSet::cellText(grid, row, column));
    return texts;
}

void fitHeight(QTableWidget* grid, int visibleRows) {
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    // Height is header plus rows plus the frame on both sides: a 24-pixel header, 3 rows of 30 and
    // a 1-pixel frame give 24 + 90 + 2 = 116.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + visibleRows * rowHeight +
                         2 * grid->frameWidth());
}

QComboBox* listOnly(const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(false);
    // The filter is parented to the list, so it is deleted together with it.
    list->installEventFilter(new TypedKeysDiscarded(list));
    return list;
}

void setTabOrder(const QList<QWidget*>& widgets) {
    // Each widget is chained to the one before it; a list of fewer than two widgets sets nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

QHBoxLayout* generateRow(QWidget* content, QPushButton* generate, QCheckBox*& randomnewline) {
    // The new check box is handed back through `randomnewline` as well as placed in the returned
    // row.
    randomnewline = new QCheckBox(QCoreApplication::translate("GridModeWidgets", "是否换行记录？"), content);
    randomnewline->setObjectName(QStringLiteral("randomnewline"));
    randomnewline->setChecked(false);
    auto* row = new QHBoxLayout;
    row->addWidget(generate);
    row->addSpacing(12);
    row->addWidget(randomnewline);
    row->addStretch();
    return row;
}

}  // namespace GridModeWidgets
