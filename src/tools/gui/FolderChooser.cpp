// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderChooser.h"
#include "OkCancelRow.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "tools/FolderRoots.h"
#include "widgets/RecordLook.h"

// The label and caption set here are replaced by showFor for each known purpose.
FolderChooser::FolderChooser(QWidget* parent)
    : QDialog(parent),
      m_selectinfo(new QLabel(tr("请选择要xx到的文件夹："), this)),
      m_savetodrive(new QComboBox(this)),
      m_savetopath(new QTreeView(this)),
      m_model(new QFileSystemModel(this)),
      m_ok(new QPushButton(tr("确定"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("TFSelectPath"));
    setWindowTitle(tr("请选择要xx到的文件夹"));
    RecordLook::applyWindowBackground(this);

    m_selectinfo->setObjectName(QStringLiteral("selectinfo"));
    m_savetodrive->setObjectName(QStringLiteral("savetodrive"));
    m_savetodrive->setAccessibleName(tr("位置"));
    m_savetopath->setObjectName(QStringLiteral("savetopath"));
    m_savetopath->setAccessibleName(tr("文件夹"));
    m_selectinfo->setBuddy(m_savetopath);

    // Folders only; the tree reads them in the background, so a slow volume never stops the window.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    // An empty root path makes the model list from the file system's top, so any root the selector
    // offers can be shown.
    m_model->setRootPath(QString());
    m_savetopath->setModel(m_model);
    // Only the name column stays visible; the model's other columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_savetopath->hideColumn(column);
    m_savetopath->header()->hide();
    m_savetopath->setSelectionMode(QAbstractItemView::SingleSelection);

    // Each root's caption is what the selector shows, and its path is kept as item data for
    // findData and setRoot.
    for (const FolderRoots::Root& root : FolderRoots::current())
        m_savetodrive->addItem(root.caption, root.path);
    // Connected only after the roots are added, so the automatic selection of the first item does
    // not reach setRoot.
    connect(m_savetodrive, &QComboBox::currentIndexChanged, this,
            [this](int index) { setRoot(m_savetodrive->itemData(index).toString()); });
    // The home folder is where users keep their files.
    const int home = m_savetodrive->findData(QDir::cleanPath(QDir::homePath()));
    m_savetodrive->setCurrentIndex(home >= 0 ? home : 0);
    // Called directly because setCurrentIndex emits nothing when the index does not change, as
    // when home is the first entry. With no roots this passes an empty path.
    setRoot(m_savetodrive->currentData().toString());

    QHBoxLayout* buttons = okCancelRow(m_ok, m_cancel);
    connect(m_ok, &QPushButton::clicked, this, &FolderChooser::okClick);
    connect(m_cancel, &QPushButton::clicked, this, &FolderChooser::cancelClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_selectinfo);
    layout->addWidget(m_savetodrive);
    layout->addWidget(m_savetopath, 1);
    layout->addLayout(buttons);
    resize(340, 400);
}

void FolderChooser::showFor(const QString& purpose) {
    m_purpose = purpose;
    QString caption;
    QString label;
    // config and style share the backup texts. Any other purpose keeps the previous caption and
    // label, though m_purpose still changes.
    if (purpose == u"config" || purpose == u"style") {
        caption = tr("请选择要备份到的文件夹");
        label = tr("请选择要备份到的文件夹：");
    } else if (purpose == u"randsavepath") {
        caption = tr("请选择要输出升级后的rand文件的文件夹");
        label = tr("请选择要输出升级后的rand文件的文件夹：");
    }
    if (!caption.isEmpty()) {
        setWindowTitle(caption);
        m_selectinfo->setText(label);
    }
    show();
    raise();
    activateWindow();
    // The earlier selection is not reset, so a reopened chooser keeps its last folder.
    m_savetopath->setFocus();
}

// For a root listed in the selector but not current, switching the selector re-enters this method
// through the signal with matching indexes. Returning here avoids setting the tree twice. A root
// not listed is shown without changing the selector.
void FolderChooser::setRoot(const QString& root) {
    const int index = m_savetodrive->findData(root);
    if (index >= 0 && index != m_savetodrive->currentIndex()) {
        m_savetodrive->setCurrentIndex(index);  // comes back here
        return;
    }
    m_savetopath->setRootIndex(m_model->index(root));
    // Clearing the current item and selection makes selectedFolder fall back to the new root.
    m_savetopath->setCurrentIndex(QModelIndex());
    m_savetopath->clearSelection();
}

QString FolderChooser::root() const {
    return m_model->filePath(m_savetopath->rootIndex());
}

// A path the model cannot resolve is ignored. Otherwise making it current also selects it in
// single selection, so selectedFolder returns it.
void FolderChooser::selectFolder(const QString& path) {
    const QModelIndex index = m_model->index(path);
    if (!index.isValid())
        return;
    m_savetopath->setCurrentIndex(index);
    m_savetopath->scrollTo(index);
}

QString FolderChooser::selectedFolder() const {
    // With hidden columns a selected row may give several indexes; any of them yields the same
    // path.
    const QModelIndexList selected = m_savetopath->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? root() : m_model->filePath(selected.constFirst());
}

void FolderChooser::okClick() {
    const QString folder = selectedFolder();
    hide();
    // The signal is skipped only when both the selection and the root give an empty path.
    if (!folder.isEmpty())
        Q_EMIT chosen(m_purpose, folder);
}

void FolderChooser::cancelClick() {
    hide();
}
