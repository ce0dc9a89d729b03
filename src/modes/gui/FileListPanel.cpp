// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileListPanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include "ModeWindow.h"
#include "widgets/GridSet.h"
#include "widgets/ModeLook.h"

namespace {

// Every cell of the grid is read-only; the number column is right-aligned.
void fixCells(QTableWidget* grid) {
    // Runs after every change of the rows, so cells that do not exist yet are created and every
    // cell, old or new, ends up enabled and selectable but never editable.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem* cell = grid->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                grid->setItem(row, column, cell);
            }
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Column 0 holds the row number.
            if (column == 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

}  // namespace

FileListPanel::FileListPanel(const QString& gridName, const QString& label, FileDialogRequest dialog,
                             DialogService& dialogs, QWidget* parent)
    : FileListPanel(gridName, label, std::move(dialog), dialogs, Look{}, parent) {}

FileListPanel::FileListPanel(const QString& gridName, const QString& label, FileDialogRequest dialog,
                             DialogService& dialogs, const Look& look, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_dialog(std::move(dialog)) {
    auto* caption = new QLabel(label, this);
    // The grid starts with one row, the blank row that isEmpty treats as an empty list.
    m_grid = new QTableWidget(1, 3, this);
    m_grid->setObjectName(gridName);
    m_grid->setAccessibleName(label);
    caption->setBuddy(m_grid);
    auto* number = new QTableWidgetItem(QString());
    // The number column has no title on screen; a screen reader still hears what it holds.
    number->setData(Qt::AccessibleTextRole, tr("序号"));
    m_grid->setHorizontalHeaderItem(0, number);
    m_grid->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("文件名")));
    m_grid->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("文件地址")));
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // NoEditTriggers stops editing from the view, and fixCells removes ItemIsEditable from the
    // cells as well.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without Tab key navigation, Tab leaves the grid instead of walking its cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setColumnWidth(0, look.numberWidth);
    m_grid->setColumnWidth(1, look.nameWidth);
    // The path column takes whatever width the number and name columns leave.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumSize(420, 150);
    fixCells(m_grid);

    auto* add = ModeLook::imageButton(this, look.add, tr("添加"), look.addImage);
    auto* remove = ModeLook::imageButton(this, look.remove, tr("删除"), QStringLiteral("delete.bmp"));
    auto* empty = ModeLook::imageButton(this, look.clear, tr("清除"), QStringLiteral("clear.bmp"));
    connect(add, &QPushButton::clicked, this, &FileListPanel::addFiles);
    connect(remove, &QPushButton::clicked, this, &FileListPanel::deleteCurrent);
    connect(empty, &QPushButton::clicked, this, &FileListPanel::clear);
    // The Delete key in the grid removes its current row, as "删除" does.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, m_grid);
    // WidgetShortcut makes Delete act only while the grid has focus, so the key still deletes text
    // in the window's other inputs.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &FileListPanel::deleteCurrent);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption, 0, 0, 1, 3);
    layout->addWidget(m_grid, 1, 0, 1, 3);
    layout->addWidget(add, 2, 0);
    layout->addWidget(remove, 2, 1);
    layout->addWidget(empty, 2, 2);
}

bool FileListPanel::isEmpty() const {
    return GridSet::isEmpty(m_grid);
}

int FileListPanel::rowCount() const {
    // The blank row reads as zero: a fresh panel has one grid row, but rowCount() returns 0, so
    // paths() returns an empty list.
    return isEmpty() ? 0 : m_grid->rowCount();
}

QString FileListPanel::name(int row) const {
    return GridSet::cellText(m_grid, row, 1);
}

QString FileListPanel::path(int row) const {
    return GridSet::cellText(m_grid, row, 2);
}

QStringList FileListPanel::paths() const {
    QStringList all;
    for (int row = 0; row < rowCount(); ++row)
        all.append(path(row));
    return all;
}

void FileListPanel::addFiles() {
    // The open dialog is parented to the panel's top-level window; the file names it returns are
    // handed to GridSet::addChosenFiles, which fills the rows.
    GridSet::addChosenFiles([this] { return m_dialogs.openFileNames(window(), m_dialog); }, m_grid);
    fixCells(m_grid);
}

void FileListPanel::deleteCurrent() {
    const int current = m_grid->currentRow();
    // Without a current row the first one is meant, as in a grid whose cursor never moved.
    GridSet::deleteRow(current < 0 ? 1 : current + 1, m_grid);
    fixCells(m_grid);
}

void FileListPanel::clear() {
    // The rows are cleared, then fixCells gives whatever cells remain their read-only flags again.
    GridSet::clearRows(m_grid);
    fixCells(m_grid);
}
