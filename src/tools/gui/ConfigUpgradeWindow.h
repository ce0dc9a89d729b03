// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DialogService;
class FileConvert;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct IHelp;

// "旧版本配置升级": turns an old config.ini into the program's config.xml through the converter job.
class ConfigUpgradeWindow final : public QDialog {
    Q_OBJECT
public:
    ConfigUpgradeWindow(FileConvert& convert, DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    void browseClick();
    void upgradeClick();
    // While the configuration task runs: stops it and says so. Otherwise hides the window and empties
    // the path.
    void cancelClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool running() const;
    void setIdle();

    FileConvert& m_convert;
    DialogService& m_dialogs;
    IHelp& m_help;
    QComboBox* m_configgrade;
    QLineEdit* m_configpath;
    QPushButton* m_configfpath;
    QCheckBox* m_deloldconfig;
    QCheckBox* m_delnowconfig;
    QLabel* m_waitinfo;
    QPushButton* m_goupgrade;
    QPushButton* m_cancel;
};
