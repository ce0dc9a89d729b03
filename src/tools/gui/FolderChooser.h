// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The folder chooser of the backups ("config", "style") and of the record-file upgrade's output
// folder ("randsavepath"): a selector of the places to start from and a tree of their folders.
class FolderChooser final : public QDialog {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    // Sets the purpose, the caption and the label, and shows the chooser.
    void showFor(const QString& purpose);
    QString purpose() const { return m_purpose; }

    // The tree's root (a choice of the selector) and the folder chosen in it; the root itself when
    // no folder is selected.
    void setRoot(const QString& root);
    QString root() const;
    void selectFolder(const QString& path);
    QString selectedFolder() const;

    // OK hides the chooser and hands the purpose and folder on; Cancel hides it.
    void okClick();
    void cancelClick();

Q_SIGNALS:
    // OK with a folder: the purpose the chooser was shown for and the folder.
    void chosen(const QString& purpose, const QString& folder);

private:
    QString m_purpose;
    QLabel* m_selectinfo;
    QComboBox* m_savetodrive;
    QTreeView* m_savetopath;
    QFileSystemModel* m_model;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
