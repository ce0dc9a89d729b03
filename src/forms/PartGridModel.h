// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <array>

#include "engine/multidimension/MultiDimensionTypes.h"

// The grid of the multi-dimension window (rows are dimensions, "维数") and of the combination window
// (rows are groups, "组数"): columns number, generation type, detail text and repeat mark. The grid
// shows `count` data rows; rows beyond a smaller count keep their cells and come back when a later count
// reaches them again. The type and repeat columns are edited through drop-down lists, the detail column
// only through setDetail() (the dialogs); nothing is typed into a cell.
class PartGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, TypeColumn, DetailColumn, RepeatColumn, ColumnCount };

    // `unit` names a row: "维" (dimensions) or "组" (groups). Two data rows at start.
    explicit PartGridModel(const QString& unit, QObject* parent = nullptr);

    // The drop-down choices of the type and repeat columns.
    static QStringList typeChoices();
    static QStringList repeatChoices();

    // The count typed into randomws / itemcount, checked: empty, zero, above 10000 (10000 passes); the
    // message of the first failure, empty when the count may be applied.
    QString countProblem(const QString& count) const;
    // The name of the count input and first column: "维数" for dimensions, "组数" for groups.
    QString unitCount() const;
    // Applies a count after its check: that many data rows, empty number cells numbered, the repeat rule
    // on every row. Returns the check's message and changes nothing when it fails.
    QString applyCount(const QString& count);

    // The repeat rule for one row's type and repeat mark: emptied for numbering and fixed values, "允许"
    // in place of an empty mark for the three drawn types, unchanged otherwise.
    static QString repeatAfterRule(const QString& type, const QString& repeat);
    // The rule on every data row.
    void applyRepeatRule();

    QString cell(int row, int column) const;
    // Writes a detail text into data row `row` (0-based); nothing for a row that is not shown.
    void setDetail(int row, const QString& detail);
    // Whether the cell takes a drop-down choice: the type column always, the repeat column for the three
    // drawn types.
    bool choosable(int row, int column) const;

    // The shown data rows as the job reads them.
    PartList rows() const;
    // Replaces every row (configurations; tests): numbers are written, the repeat rule is not applied.
    void setRows(const PartList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    using Row = std::array<QString, ColumnCount>;
    void setCell(int row, int column, const QString& text);

    QString m_unit;
    QList<Row> m_storage;  // every row ever shown; the first m_count are the grid's data rows
    int m_count = 0;
};
