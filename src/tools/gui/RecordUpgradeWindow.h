// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DialogService;
class FileConvert;
class FileListPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
struct IHelp;

// "旧版本rand文件升级": rewrites old record files as current ones in an output folder through the
// converter job.
class RecordUpgradeWindow final : public QDialog {
    Q_OBJECT
public:
    RecordUpgradeWindow(FileConvert& convert, DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    // The folder chooser's OK for the purpose "randsavepath" (asked for by folderRequested()).
    void setOutputFolder(const QString& folder);

    void upgradeClick();
    // While the rand task runs: stops it and says so. Otherwise hides the window and empties the list.
    void cancelClick();

    FileListPanel* fileList() const { return m_list; }
    QString statusText() const;

Q_SIGNALS:
    // "浏览": asks for the folder chooser with the purpose "randsavepath".
    void folderRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool running() const;
    void setBusy(bool busy);
    // The parts of the constructor.
    QLabel* createVersionRow();
    QLabel* createFolderRow();
    void setUpStatusBar();
    void layOutControls(QLabel* versionLabel, QLabel* pathLabel);

    FileConvert& m_convert;
    DialogService& m_dialogs;
    IHelp& m_help;
    QComboBox* m_randfilegrade;
    QLineEdit* m_randpath;
    QPushButton* m_randfpath;
    FileListPanel* m_list;
    QPushButton* m_goupgrade;
    QPushButton* m_cancel;
    QStatusBar* m_waitinfo;
    QLabel* m_status;
};
