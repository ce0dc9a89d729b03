// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordUpgradeWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "FileConvert.h"
#include "modes/gui/FileListPanel.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "tools/UpgradeChecks.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

namespace {
// Translated where it is shown: a text made at start-up would precede the interface's translation.
QString idleStatus() {
    return QCoreApplication::translate("RecordUpgradeWindow", "升级状态：未升级");
}

// The request the list panel uses when its add button asks for files: only *.rand files are
// offered, and rand is the suffix added to a typed name.
FileDialogRequest randDialog() {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("RecordUpgradeWindow", "打开");
    request.filters = {QCoreApplication::translate("RecordUpgradeWindow", "随机数文件(*.rand)")};
    request.defaultSuffix = QStringLiteral("rand");
    return request;
}

// These object names are also the ones setBusy looks up inside the panel, so they must change
// together. The widths, 30 and 120, go to the list's number and name columns.
FileListPanel::Look listLook() {
    FileListPanel::Look look;
    look.add = QStringLiteral("addrandfile");
    look.addImage = QStringLiteral("adding.bmp");
    look.remove = QStringLiteral("delrandfile");
    look.clear = QStringLiteral("clearrandfile");
    look.numberWidth = 30;
    look.nameWidth = 120;
    return look;
}
}  // namespace

// Members are built in their declaration order in the header. m_status needs m_waitinfo as its
// parent, which works only because m_waitinfo is declared before it. randDialog() and listLook()
// are built here and passed to the panel.
RecordUpgradeWindow::RecordUpgradeWindow(FileConvert& convert, DialogService& dialogs, IHelp& help,
                                         QWidget* parent)
    : QDialog(parent),
      m_convert(convert),
      m_dialogs(dialogs),
      m_help(help),
      m_randfilegrade(new QComboBox(this)),
      m_randpath(new TextField(this)),
      m_randfpath(new QPushButton(tr("浏览"), this)),
      m_list(new FileListPanel(QStringLiteral("randfileitem"), tr("文件列表："), randDialog(), dialogs,
                               listLook(), this)),
      m_goupgrade(ModeLook::imageButton(this, QStringLiteral("goupgrade"), tr("升级"),
                                        QStringLiteral("upgrade.bmp"))),
      m_cancel(
          ModeLook::imageButton(this, QStringLiteral("cancel"), tr("取消"), QStringLiteral("stopping.bmp"))),
      m_waitinfo(new QStatusBar(this)),
      m_status(new QLabel(idleStatus(), m_waitinfo)) {
    setObjectName(QStringLiteral("TFRandUpgrade"));
    setWindowTitle(tr("旧版本rand文件升级"));
    RecordLook::applyWindowBackground(this);

    // The two labels are made here but placed only by layOutControls, which also needs the combo
    // box, the field and the buttons already set up.
    QLabel* versionLabel = createVersionRow();
    QLabel* pathLabel = createFolderRow();
    setUpStatusBar();

    connect(m_randfpath, &QPushButton::clicked, this, &RecordUpgradeWindow::folderRequested);
    connect(m_goupgrade, &QPushButton::clicked, this, &RecordUpgradeWindow::upgradeClick);
    connect(m_cancel, &QPushButton::clicked, this, &RecordUpgradeWindow::cancelClick);
    // The converter is shared with other tasks, so reports whose task is not the rand task are
    // dropped. A row outside the list, such as -1 or rowCount() itself, updates the text but does
    // not move the current cell.
    connect(&m_convert, &FileConvert::status, this,
            [this](const QString& task, const QString& text, int row) {
                if (task != FileConvert::randTask())
                    return;
                m_status->setText(text);
                if (row >= 0 && row < m_list->grid()->rowCount())
                    m_list->grid()->setCurrentCell(row, 0);
            });
    // On the rand task's end the controls come back. A cancel reaches the idle state through
    // cancelClick instead.
    connect(&m_convert, &FileConvert::taskEnded, this, [this](const QString& task) {
        if (task != FileConvert::randTask())
            return;
        m_status->setText(tr("升级状态：已完成升级"));
        setBusy(false);
    });

    // Layout comes last because it places every widget and label made above.
    layOutControls(versionLabel, pathLabel);
    resize(430, 380);
}

// The version drop-down with its label; the label is laid out by layOutControls.
QLabel* RecordUpgradeWindow::createVersionRow() {
    auto* versionLabel = new QLabel(tr("文件版本："), this);
    m_randfilegrade->setObjectName(QStringLiteral("randfilegrade"));
    m_randfilegrade->addItems({QStringLiteral("V1.4"), QStringLiteral("V1.5")});
    // Index 1 is "V1.5", so the newer of the two versions is chosen when the window opens.
    m_randfilegrade->setCurrentIndex(1);
    m_randfilegrade->setEditable(false);
    m_randfilegrade->setAccessibleName(versionLabel->text());
    versionLabel->setBuddy(m_randfilegrade);
    return versionLabel;
}

// The output folder's read-only field and 浏览, with the field's label.
QLabel* RecordUpgradeWindow::createFolderRow() {
    auto* pathLabel = new QLabel(tr("输出文件夹："), this);
    m_randpath->setObjectName(QStringLiteral("randpath"));
    // Being read-only, the field changes only through setOutputFolder, after the folder chooser
    // reports back.
    m_randpath->setReadOnly(true);
    m_randpath->setAccessibleName(pathLabel->text());
    pathLabel->setBuddy(m_randpath);
    m_randfpath->setObjectName(QStringLiteral("randfpath"));
    m_randfpath->setAccessibleName(tr("浏览输出文件夹"));
    return pathLabel;
}

void RecordUpgradeWindow::setUpStatusBar() {
    m_waitinfo->setObjectName(QStringLiteral("waitinfo"));
    m_waitinfo->setSizeGripEnabled(false);
    m_status->setObjectName(QStringLiteral("waitinfotext"));
    m_status->setAccessibleName(tr("升级状态"));
    m_waitinfo->addWidget(m_status, 1);
}

void RecordUpgradeWindow::layOutControls(QLabel* versionLabel, QLabel* pathLabel) {
    auto* top = new QGridLayout;
    top->addWidget(versionLabel, 0, 0);
    // The combo box spans columns 1 and 2, so it is as wide as the path field and 浏览 together.
    top->addWidget(m_randfilegrade, 0, 1, 1, 2);
    top->addWidget(pathLabel, 1, 0);
    top->addWidget(m_randpath, 1, 1);
    top->addWidget(m_randfpath, 1, 2);
    top->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_goupgrade);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_waitinfo);
}

QString RecordUpgradeWindow::statusText() const {
    return m_status->text();
}

void RecordUpgradeWindow::setOutputFolder(const QString& folder) {
    m_randpath->setText(folder);
}

// The window counts as running only while the converter's current task is the rand task. A
// different job on the same converter does not count.
bool RecordUpgradeWindow::running() const {
    return m_convert.task() == FileConvert::randTask();
}

void RecordUpgradeWindow::setBusy(bool busy) {
    // These names must match the ones in listLook. When findChild finds no button by a name, that
    // name is skipped without error.
    for (const char* name : {"addrandfile", "delrandfile", "clearrandfile"}) {
        if (auto* button = m_list->findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(!busy);
    }
    // m_cancel is left enabled, so a running upgrade can still be stopped.
    m_goupgrade->setEnabled(!busy);
    m_randfilegrade->setEnabled(!busy);
    m_randfpath->setEnabled(!busy);
}

void RecordUpgradeWindow::upgradeClick() {
    // randAlert returns an empty text when the list and the output folder pass its checks. Any
    // other text is shown as an alert, and nothing starts.
    const QString alert = UpgradeChecks::randAlert(m_list->isEmpty(), m_randpath->text());
    if (!alert.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, alert, this);
        return;
    }
    FileConvertTask::RandRequest request;
    request.version = m_randfilegrade->currentText();
    request.outputFolder = m_randpath->text();
    // One entry per list row, in list order, holding the row's name and path.
    for (int row = 0; row < m_list->rowCount(); ++row)
        request.files.append({m_list->name(row), m_list->path(row)});
    // Files of the same names in the output folder are replaced only when the user says so.
    const QStringList existing = FileConvertTask::existingOutputs(request);
    // The question is built from the number of files already present. Answering no leaves the
    // window idle.
    if (!existing.isEmpty() &&
        !m_dialogs.askYesNo(this, tr("升级确认"), UpgradeChecks::replaceQuestion(existing.size())))
        return;
    // startRand can refuse. In that case the status and the enabled controls stay as they were, so
    // busy is set only after a successful start.
    if (!m_convert.startRand(request, this))
        return;
    m_status->setText(tr("升级状态：正在升级文件，请等待……"));
    setBusy(true);
}

void RecordUpgradeWindow::cancelClick() {
    // While the rand task runs, Cancel only stops it. The window stays open with its list, back in
    // the idle state.
    if (running()) {
        m_convert.cancel();
        m_status->setText(idleStatus());
        setBusy(false);
        Helper::gesture(m_help, QStringLiteral("Wave"));
        m_dialogs.error(this, tr("升级取消"), tr("旧版本rand文件升级已取消！"));
        return;
    }
    // When nothing runs, the window hides and the file list is emptied. The version and the output
    // folder are kept for the next opening.
    hide();
    m_list->clear();
}

// Closing goes through the same path as Cancel, so a running upgrade is stopped first. The status
// is then reset, because a finished run would otherwise still show "已完成升级" when the window opens
// again.
void RecordUpgradeWindow::closeEvent(QCloseEvent* event) {
    cancelClick();
    m_status->setText(idleStatus());
    event->accept();
}

// Escape and other rejects are routed to cancelClick rather than QDialog::reject. While a task
// runs, the first reject stops it and keeps the window open.
void RecordUpgradeWindow::reject() {
    cancelClick();
}
