// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigUpgradeWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FileConvert.h"
#include "documents/ConfigFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "tools/UpgradeChecks.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

// Builds the widgets and connects them to the shared converter, whose status and end signals carry
// a task name because the same converter also runs the record-file upgrade.
ConfigUpgradeWindow::ConfigUpgradeWindow(FileConvert& convert, DialogService& dialogs, IHelp& help,
                                         QWidget* parent)
    : QDialog(parent),
      m_convert(convert),
      m_dialogs(dialogs),
      m_help(help),
      m_configgrade(new QComboBox(this)),
      m_configpath(new TextField(this)),
      m_configfpath(new QPushButton(tr("浏览"), this)),
      m_deloldconfig(new QCheckBox(tr("删除旧版本配置文件"), this)),
      m_delnowconfig(new QCheckBox(tr("删除当前版本配置文件"), this)),
      m_waitinfo(new QLabel(this)),
      m_goupgrade(ModeLook::imageButton(this, QStringLiteral("goupgrade"), tr("升级"),
                                        QStringLiteral("upgrade.bmp"))),
      m_cancel(
          ModeLook::imageButton(this, QStringLiteral("cancel"), tr("取消"), QStringLiteral("stopping.bmp"))) {
    setObjectName(QStringLiteral("TFConfigUpgrade"));
    setWindowTitle(tr("旧版本配置升级"));
    RecordLook::applyWindowBackground(this);

    auto* versionLabel = new QLabel(tr("配置版本："), this);
    m_configgrade->setObjectName(QStringLiteral("configgrade"));
    // V1.5 is the only version offered, and the box is not editable, so configAlert's
    // empty-version case only arises if this list is ever emptied.
    m_configgrade->addItem(QStringLiteral("V1.5"));
    m_configgrade->setCurrentIndex(0);
    m_configgrade->setEditable(false);
    // The accessible name is the label text as written, colon included.
    m_configgrade->setAccessibleName(versionLabel->text());
    versionLabel->setBuddy(m_configgrade);

    auto* pathLabel = new QLabel(tr("配置文件："), this);
    m_configpath->setObjectName(QStringLiteral("configpath"));
    // The path can only come from browseClick, which keeps only files that exist when chosen;
    // upgradeClick still checks existence again because the file may vanish meanwhile.
    m_configpath->setReadOnly(true);
    m_configpath->setAccessibleName(pathLabel->text());
    pathLabel->setBuddy(m_configpath);
    m_configfpath->setObjectName(QStringLiteral("configfpath"));
    m_configfpath->setAccessibleName(tr("浏览配置文件"));

    m_deloldconfig->setObjectName(QStringLiteral("deloldconfig"));
    m_delnowconfig->setObjectName(QStringLiteral("delnowconfig"));
    m_waitinfo->setObjectName(QStringLiteral("waitinfo"));
    m_waitinfo->setStyleSheet(QStringLiteral("color: green;"));

    connect(m_configfpath, &QPushButton::clicked, this, &ConfigUpgradeWindow::browseClick);
    connect(m_goupgrade, &QPushButton::clicked, this, &ConfigUpgradeWindow::upgradeClick);
    connect(m_cancel, &QPushButton::clicked, this, &ConfigUpgradeWindow::cancelClick);
    // Status texts of the other task are ignored here, and the row number is unused because this
    // window has no list.
    connect(&m_convert, &FileConvert::status, this, [this](const QString& task, const QString& text, int) {
        if (task == FileConvert::configTask())
            m_waitinfo->setText(text);
    });
    // The converter sends taskEnded only for a job that was not cancelled, so cancelClick restores
    // the idle state itself.
    connect(&m_convert, &FileConvert::taskEnded, this, [this](const QString& task) {
        if (task == FileConvert::configTask())
            setIdle();
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(versionLabel, 0, 0);
    grid->addWidget(m_configgrade, 0, 1, 1, 2);
    grid->addWidget(pathLabel, 1, 0);
    grid->addWidget(m_configpath, 1, 1);
    grid->addWidget(m_configfpath, 1, 2);
    grid->addWidget(m_deloldconfig, 2, 0, 1, 3);
    grid->addWidget(m_delnowconfig, 3, 0, 1, 3);
    grid->addWidget(m_waitinfo, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_goupgrade);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // Enter starts the upgrade.
    m_goupgrade->setDefault(true);
    resize(380, 190);
}

// This is true only for this window's task; a running record-file upgrade leaves it false, so
// Cancel then just hides the window.
bool ConfigUpgradeWindow::running() const {
    return m_convert.task() == FileConvert::configTask();
}

// Re-enables the upgrade button disabled by upgradeClick and drops the last status text.
void ConfigUpgradeWindow::setIdle() {
    m_waitinfo->clear();
    m_goupgrade->setEnabled(true);
}

// The dialog opens at config.ini in the program folder. A cancelled dialog returns an empty name,
// so the previous path stays; a name that does not exist is ignored the same way.
void ConfigUpgradeWindow::browseClick() {
    FileDialogRequest request;
    request.title = tr("请选择旧版本配置文件config.ini");
    request.start = ProgramFolder::filePath(u"config.ini");
    request.filters = {tr("旧版本配置文件 (config.ini)")};
    request.defaultSuffix = QStringLiteral("ini");
    const QString chosen = m_dialogs.openFileName(this, request);
    if (!chosen.isEmpty() && QFileInfo::exists(chosen))
        m_configpath->setText(chosen);
}

void ConfigUpgradeWindow::upgradeClick() {
    const QString version = m_configgrade->currentText();
    const QString path = m_configpath->text();
    // The alert is shown through InputLimit::alert and nothing starts. For example, an empty path
    // gives "配置文件地址不能为空！" before existence is even considered.
    const QString alert = UpgradeChecks::configAlert(version, path, QFileInfo::exists(path));
    if (!alert.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, alert, this);
        return;
    }
    const QString config = ConfigFile::path();
    // The request carries the chosen version and old file, both delete choices as they stand now,
    // the program's current config file as target, and config.~xml in the program folder.
    const FileConvertTask::ConfigRequest request{version,
                                                 path,
                                                 m_deloldconfig->isChecked(),
                                                 m_delnowconfig->isChecked(),
                                                 config,
                                                 ProgramFolder::filePath(u"config.~xml")};
    // The converter refuses while any job runs, including one marked only in the job signalling.
    // The click then does nothing, shows no message, and leaves the button enabled.
    if (!m_convert.startConfig(request, this))
        return;
    m_waitinfo->setText(tr("正在升级配置文件，请等待……"));
    m_goupgrade->setEnabled(false);
}

// Cancelling sets the window idle at once, since no taskEnded follows a cancel; the window stays
// open. The converter may still finish the file it is replacing.
void ConfigUpgradeWindow::cancelClick() {
    if (running()) {
        m_convert.cancel();
        setIdle();
        Helper::gesture(m_help, QStringLiteral("Wave"));
        m_dialogs.error(this, tr("升级取消"), tr("旧版本配置升级已取消！"));
        return;
    }
    // Only the path is cleared; the version and both check boxes keep their state for the next
    // showing.
    hide();
    m_configpath->clear();
}

// While the task runs, cancelClick stops it without hiding or clearing the path, and accepting the
// event then closes the window anyway.
void ConfigUpgradeWindow::closeEvent(QCloseEvent* event) {
    cancelClick();
    event->accept();
}

void ConfigUpgradeWindow::reject() {
    // Esc acts as "取消"; while the task runs that stops it and keeps the window.
    cancelClick();
}
