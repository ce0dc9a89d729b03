// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class PartGridModel;

// The table of the multi-dimension and combination windows over a PartGridModel. Nothing typed reaches a
// cell: the type and repeat columns open their drop-down list on a click, Enter or F2, and the detail
// column is edited only through the dialogs. reselected() reports a click (or Enter) on the cell that
// was already current, which selects it again.
class PartGridView final : public QTableView {
    Q_OBJECT
public:
    PartGridView(PartGridModel* model, QWidget* parent = nullptr);

    PartGridModel* grid() const { return m_model; }

Q_SIGNALS:
    void reselected(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    PartGridModel* m_model;
};
