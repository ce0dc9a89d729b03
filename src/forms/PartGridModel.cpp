// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PartGridModel.h"

#include <QCoreApplication>

#include "common/WholeNumber.h"
#include "engine/InputMessages.h"

namespace {

// The three types that draw values and so carry a repeat mark; numbering and fixed rows have none.
bool drawnType(const QString& type) {
    return type == PartTypeTexts::range() || type == PartTypeTexts::list() ||
           type == PartTypeTexts::password();
}

}  // namespace

PartGridModel::PartGridModel(const QString& unit, QObject* parent)
    : QAbstractTableModel(parent), m_unit(unit) {
    // "2" passes countProblem, so the grid starts with two rows numbered 1 and 2; their empty
    // types leave the repeat marks as they are.
    applyCount(QStringLiteral("2"));
}

QStringList PartGridModel::typeChoices() {
    return {PartTypeTexts::range(), PartTypeTexts::list(), PartTypeTexts::password(),
            PartTypeTexts::numbering(), PartTypeTexts::fixed()};
}

QStringList PartGridModel::repeatChoices() {
    return {PartTypeTexts::repeatAllowed(), PartTypeTexts::repeatRefused()};
}

QString PartGridModel::unitCount() const {
    // The unit comes as the mode window names it, in Chinese or already translated.
    if (m_unit == u"维" || m_unit == QCoreApplication::translate("PartGridModel", "维"))
        return QCoreApplication::translate("PartGridModel", "维数");
    if (m_unit == u"组" || m_unit == QCoreApplication::translate("PartGridModel", "组"))
        return QCoreApplication::translate("PartGridModel", "组数");
    // Any other unit gets the general "%1数" pattern.
    return QCoreApplication::translate("PartGridModel", "%1数").arg(m_unit);
}

QString PartGridModel::countProblem(const QString& count) const {
    const QString unit = unitCount();
    // Checks run in this order: empty, not digits, zero, too large; a 0 only counts as zero when
    // the read had no fault.
    if (count.isEmpty())
        return InputMessages::rowCountEmpty(unit);
    // Any number of digits can be typed; a value beyond the limit is only too large.
    const WholeNumberRead whole = readWholeNumber(count, InputMessages::kMaxDimensionRows);
    if (whole.fault == WholeNumberRead::Fault::NotDigits)
        return InputMessages::rowCountNotWhole(unit);
    if (whole.fault == WholeNumberRead::Fault::None && whole.value == 0)
        return InputMessages::rowCountZero(unit);
    if (whole.fault == WholeNumberRead::Fault::TooLarge)
        return InputMessages::rowCountTooLarge(unit);
    return {};
}

QString PartGridModel::applyCount(const QString& count) {
    const QString problem = countProblem(count);
    if (!problem.isEmpty())
        return problem;
    // Reached only after countProblem returned empty, so the text is read within
    // kMaxDimensionRows.
    const int wanted = count.toInt();
    // Storage grows but never shrinks: counts 5, then 3, then 5 bring rows 4 and 5 back with their
    // old cells.
    if (wanted > m_storage.size())
        m_storage.resize(wanted);
    if (wanted > m_count) {
        // Going from 2 to 5 inserts rows 2 to 4; the count changes between begin and end so that
        // views ask for the new rows only after the change.
        beginInsertRows({}, m_count, wanted - 1);
        m_count = wanted;
        endInsertRows();
    } else if (wanted < m_count) {
        // Going from 5 to 3 removes rows 3 and 4 from view; their cells stay in m_storage.
        beginRemoveRows({}, wanted, m_count - 1);
        m_count = wanted;
        endRemoveRows();
    }
    for (int row = 0; row < m_count; ++row) {
        // Only empty number cells are filled, so a number already present, such as one written by
        // setRows, is kept.
        if (m_storage[row][NumberColumn].isEmpty())
            m_storage[row][NumberColumn] = QString::number(row + 1);
    }
    applyRepeatRule();
    // The whole number column is announced, since any row may have just been numbered;
    // index(m_count - 1) needs at least one row.
    if (m_count > 0)
        Q_EMIT dataChanged(index(0, NumberColumn), index(m_count - 1, NumberColumn));
    return {};
}

QString PartGridModel::repeatAfterRule(const QString& type, const QString& repeat) {
    // A list row changed to fixed loses its mark; a password row with an empty mark gets
    // repeatAllowed(); an empty or unknown type keeps its mark.
    if (type == PartTypeTexts::numbering() || type == PartTypeTexts::fixed())
        return {};
    if (drawnType(type) && repeat.isEmpty())
        return PartTypeTexts::repeatAllowed();
    return repeat;
}

void PartGridModel::applyRepeatRule() {
    // first and last bound the changed rows, so one dataChanged covers them, including unchanged
    // rows in between.
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_count; ++row) {
        QString& repeat = m_storage[row][RepeatColumn];
        const QString after = repeatAfterRule(m_storage[row][TypeColumn], repeat);
        if (after == repeat)
            continue;
        repeat = after;
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first, RepeatColumn), index(last, RepeatColumn));
}

QString PartGridModel::cell(int row, int column) const {
    // Out-of-range rows and columns read as empty, so callers can ask about any cell.
    if (row < 0 || row >= m_count || column < 0 || column >= ColumnCount)
        return {};
    return m_storage[row][column];
}

void PartGridModel::setCell(int row, int column, const QString& text) {
    // No signal when the text is unchanged; setCell has no bounds check, so its callers check the
    // row first.
    if (m_storage[row][column] == text)
        return;
    m_storage[row][column] = text;
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at);
}

void PartGridModel::setDetail(int row, const QString& detail) {
    // Rows kept in storage beyond the current count are not written.
    if (row >= 0 && row < m_count)
        setCell(row, DetailColumn, detail);
}

bool PartGridModel::choosable(int row, int column) const {
    if (row < 0 || row >= m_count)
        return false;
    if (column == TypeColumn)
        return true;
    // The repeat column follows the row's current type, so it stops being editable once the type
    // becomes numbering or fixed.
    return column == RepeatColumn && drawnType(m_storage[row][TypeColumn]);
}

PartList PartGridModel::rows() const {
    PartList rows;
    // Only the first m_count rows are returned, and the number column is not part of an entry.
    rows.reserve(m_count);
    for (int row = 0; row < m_count; ++row) {
        const Row& cells = m_storage[row];
        rows.append(PartEntry{cells[TypeColumn], cells[DetailColumn], cells[RepeatColumn]});
    }
    return rows;
}

void PartGridModel::setRows(const PartList& rows) {
    beginResetModel();
    // Rows hidden by an earlier smaller count are dropped too; a model reset tells views that the
    // row count and every cell may have changed.
    m_storage.clear();
    m_storage.reserve(rows.size());
    for (const PartEntry& entry : rows)
        m_storage.append(Row{QString::number(m_storage.size() + 1), entry.Type, entry.Detail, entry.Repeat});
    m_count = int(m_storage.size());
    endResetModel();
}

int PartGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_count;
}

int PartGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PartGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_count)
        return {};
    // Screen readers take the display text of a cell.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_storage[index.row()][index.column()];
    return {};
}

bool PartGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the edit role on a choosable cell is taken, and only a text from that column's choices;
    // anything else returns false and changes nothing.
    if (role != Qt::EditRole || !choosable(index.row(), index.column()))
        return false;
    const QString text = value.toString();
    const QStringList choices = index.column() == TypeColumn ? typeChoices() : repeatChoices();
    if (!choices.contains(text))
        return false;
    // The repeat rule is not run here, so after a type change the row's repeat mark stays as it
    // was until applyRepeatRule() runs.
    setCell(index.row(), index.column(), text);
    return true;
}

Qt::ItemFlags PartGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only choosable cells are editable; detail and number cells stay read-only in the view.
    if (choosable(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant PartGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The accessible-text role gets the same header as the display role.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
        case NumberColumn:
            return unitCount();
        case TypeColumn:
            return QCoreApplication::translate("PartGridModel", "生成类型");
        case DetailColumn:
            return QCoreApplication::translate("PartGridModel", "详细参数");
        case RepeatColumn:
            return QCoreApplication::translate("PartGridModel", "允许重复？");
        default:
            return {};
    }
}
