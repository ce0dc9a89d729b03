// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartGridPanel.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QWidget>

#include "PartGridView.h"
#include "forms/PartGridModel.h"
#include "widgets/InputDialog.h"
#include "widgets/InputLimit.h"

// The panel is parented to the owner window and so lives as long as it; the model is parented to
// the panel, and the view to the window so that it can be placed in the window's layout.
PartGridPanel::PartGridPanel(const QString& unit, const QString& gridName, QWidget* owner, InputDialog& input)
    : QObject(owner),
      m_unit(unit),
      m_owner(owner),
      m_input(input),
      m_model(new PartGridModel(unit, this)),
      m_view(new PartGridView(m_model, owner)) {
    m_view->setObjectName(gridName);
    m_view->setAccessibleName(unit == u"维" ? tr("随机数维数参数") : tr("随机数组参数"));
    // currentChanged reports a move to a new cell. Clicking the cell that is already current does
    // not change it, so reselected covers that case and both paths end in select().
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { select(current); });
    connect(m_view, &PartGridView::reselected, this, &PartGridPanel::select);
    // A choice in the type column normalises the row's repeat mark at once.
    connect(m_model, &PartGridModel::dataChanged, this, [this](const QModelIndex& first) {
        // Only the first index of the changed range is checked, so a change whose first cell lies
        // in the type column triggers the rule.
        if (first.column() == PartGridModel::TypeColumn)
            m_model->applyRepeatRule();
    });
}

PartGridPanel::~PartGridPanel() = default;

// The repeat rule runs on every selection, whether or not the detail column was chosen.
void PartGridPanel::select(const QModelIndex& index) {
    if (index.isValid() && index.column() == PartGridModel::DetailColumn)
        openDetail(index.row());
    m_model->applyRepeatRule();
}

// A fixed value is asked for here in a plain input dialog. Every other type goes out through
// detailRequested, and the detail dialog decides whether it has a group for it.
void PartGridPanel::openDetail(int row) {
    const QString type = m_model->cell(row, PartGridModel::TypeColumn);
    const QString detail = m_model->cell(row, PartGridModel::DetailColumn);
    if (type == u"固定值") {
        const bool dimension = m_unit == u"维";
        const QString subject = dimension ? tr("当前维的的固定值") : tr("当前组的的固定值");
        const QString notice =
            dimension ? tr("在这里输入当前维的固定值。") : tr("在这里输入当前组的固定值。");
        // The answer goes to the row that is current when it arrives, not to `row`, so it lands in
        // whatever row the grid shows as current at that moment.
        m_input.ask(subject, notice, detail,
                    [this](const QString& text) { m_model->setDetail(m_view->currentIndex().row(), text); });
        return;
    }
    Q_EMIT detailRequested(type, detail);
}

bool PartGridPanel::detailTargetShowing() const {
    // A hidden window's grid is never written, because the dialog looks for the first showing
    // target.
    return m_owner->isVisible();
}

void PartGridPanel::writeDetail(const QString& detail) {
    // The detail column of the current row, whichever column of it is current.
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid())
        m_model->setDetail(current.row(), detail);
}

// The count edit is filled and set to the value colour before the model takes the rows.
void PartGridPanel::writeRows(QLineEdit* countEdit, const PartList& rows) {
    countEdit->setText(QString::number(rows.size()));
    InputLimit::setPromptColour(countEdit, false);
    m_model->setRows(rows);
}
