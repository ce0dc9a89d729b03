// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileModeWindow.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "FileListPanel.h"
#include "FileResultWindow.h"
#include "widgets/InputLimit.h"
#include "ModeWidgets.h"
#include "forms/FilePicking.h"
#include "platform/gui/PlatformServices.h"

namespace {
// One function supplies the prompt both to installPrompt and to textOrEmpty, so the prompt shown
// in an empty edit is read back as an empty count.
QString countPrompt() {
    return FileModeWindow::tr("请输入打开文件的个数");
}
}  // namespace

FileModeWindow::FileModeWindow(ModeEnvironment& environment, QWidget* parent)
    : ReadModeWindow(environment, ModeInfos::of(ModeKind::File), std::make_unique<FileResultWindow>(),
                     parent) {
    setContent(createContent());
}

FileResultWindow& FileModeWindow::result() const {
    return static_cast<FileResultWindow&>(resultWindow());
}

QWidget* FileModeWindow::createContent() {
    auto* content = new QWidget;
    auto* group = new QGroupBox(tr("请设置文件列表和打开文件的个数"), content);
    group->setObjectName(QStringLiteral("info"));
    m_list = new FileListPanel(QStringLiteral("fileitem"), tr("文件列表："),
                               {tr("添加文件"), QString(), {tr("所有文件 (*)")}, QString()},
                               *environment().services.dialogs, group);
    auto* countRow = new QGridLayout;
    countRow->setColumnStretch(1, 1);
    m_opencount = ModeWidgets::labelledEdit(countRow, 0, tr("打开文件的个数："), QStringLiteral("opencount"));
    InputLimit::installNumberFilter(m_opencount, 1);
    InputLimit::installPrompt(m_opencount, countPrompt());
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_list);
    inner->addLayout(countRow);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return content;
}

FileModeForm::Inputs FileModeWindow::inputs() const {
    // rowCount() is 0 while the list holds only its blank row, so an empty list reaches the form's
    // check as zero files.
    return {m_list->rowCount(), InputLimit::textOrEmpty(m_opencount, countPrompt())};
}

void FileModeWindow::start() {
    // Read before validate(), which shows "1" for an empty count.
    const FileModeForm::Inputs in = inputs();
    // When validate fails, start returns before any file is picked or opened.
    if (!validate())
        return;
    ShellOpener& shell = *environment().services.shell;
    // FilePicking::run gets the paths, the count, the random source and two callbacks: the first
    // accepts a path only when QFileInfo reports a regular file (false for folders and missing
    // paths), the second opens it through the shell service as a local file URL.
    const FilePickRun run = FilePicking::run(
        m_list->paths(), FileModeForm::count(in), random(),
        [](const QString& path) { return QFileInfo(path).isFile(); },
        [&shell](const QString& path) { return shell.open(QUrl::fromLocalFile(path)); });
    QStringList lines;
    // run.opened holds row indexes into the list, which is why the name and path of each line are
    // read back from the panel.
    for (const int row : run.opened)
        lines.append(FilePicking::listLine(m_list->name(row), m_list->path(row)));
    result().showOpened(lines);
    const QString report = FilePicking::report(run);
    // The report is empty when there is nothing to tell, and only then is no alert shown.
    if (!report.isEmpty())
        alert(report);
}
