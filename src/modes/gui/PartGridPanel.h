// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "PartDetailTarget.h"
#include "engine/multidimension/MultiDimensionTypes.h"

class PartGridModel;
class PartGridView;
class QLineEdit;
class QModelIndex;
class QWidget;
class InputDialog;

// The grid part the multi-dimension and combination windows share: the grid of dimensions or groups,
// what selecting one of its cells does (the detail dialog, the fixed-value input, the repeat rule) and
// the writing of detail texts into the current row.
class PartGridPanel final : public QObject, public PartDetailTarget {
    Q_OBJECT
public:
    // `unit` is "维" or "组"; `owner` is the window, showing or not; `gridName` the grid's objectName.
    PartGridPanel(const QString& unit, const QString& gridName, QWidget* owner, InputDialog& input);
    ~PartGridPanel() override;

    PartGridModel& model() const { return *m_model; }
    PartGridView* view() const { return m_view; }

    // Selecting a cell (mouse or keyboard): the detail column opens the dialog of the row's type, then
    // the repeat rule runs on every row.
    void select(const QModelIndex& index);
    // Writes stored rows into the grid and their number into the window's count edit, in black.
    void writeRows(QLineEdit* countEdit, const PartList& rows);

    // PartDetailTarget
    bool detailTargetShowing() const override;
    QString detailUnit() const override { return m_unit; }
    void writeDetail(const QString& detail) override;

Q_SIGNALS:
    // A detail cell of a type with details was chosen: the detail dialog opens for it.
    void detailRequested(const QString& type, const QString& detail);

private:
    void openDetail(int row);

    QString m_unit;
    QWidget* m_owner;
    InputDialog& m_input;
    PartGridModel* m_model;
    PartGridView* m_view;
};
