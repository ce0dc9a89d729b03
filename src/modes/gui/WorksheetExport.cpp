// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetExport.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "ModeMenus.h"
#include "ModeWindow.h"
#include "WorksheetDialog.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/PlatformServices.h"
#include "worksheet/WorksheetPdf.h"

namespace {
QString caption() {
    return WorksheetExport::tr("导出练习卷");
}
}  // namespace

// The window parents this object, so both go together. The title starts as the kind's default, and
// the column count starts at the member default until a dialog choice replaces them.
WorksheetExport::WorksheetExport(ModeWindow& window, Worksheet::Kind kind)
    : QObject(&window), m_window(window), m_kind(kind), m_title(Worksheet::defaultTitle(kind)) {
    QMenu* tools = window.menus().menu(QStringLiteral("xtools"));
    m_action = new QAction(tr("导出练习卷(&W)…"), this);
    m_action->setObjectName(QStringLiteral("worksheetexporting"));
    // value(0) gives null for an empty menu, and inserting before null appends. The command and a
    // separator below it therefore come first when the menu has actions.
    QAction* first = tools->actions().value(0);
    tools->insertAction(first, m_action);
    tools->insertSeparator(first);
    connect(m_action, &QAction::triggered, this, &WorksheetExport::exportClick);

    // One dialog is made and reused, so each showing is filled with the last title and columns
    // used.
    m_dialog = new WorksheetDialog(&window);
    connect(m_dialog, &WorksheetDialog::chosen, this, &WorksheetExport::write);
}

WorksheetExport::~WorksheetExport() = default;

// While a write is in progress the command does nothing, even if triggered some other way than the
// disabled action.
void WorksheetExport::exportClick() {
    if (m_writing)
        return;
    if (m_exercises.isEmpty()) {
        m_window.alert(tr("还没有可导出的题目，请先点击“开始”生成题目！"));
        return;
    }
    m_dialog->showDialog(m_title, m_columns);
}

// The title and columns are kept before the file is asked for, so the next dialog offers them even
// if the save dialog is cancelled. The suggested file is the title plus ".pdf" in the home folder.
void WorksheetExport::write(const QString& title, int columns) {
    m_title = title;
    m_columns = columns;
    DialogService& dialogs = *m_window.environment().services.dialogs;
    const QString path = dialogs.saveFileName(
        &m_window, FileDialogRequest{caption(),
                                     QDir::home().filePath(title + QStringLiteral(".pdf")),
                                     {tr("PDF 文件 (*.pdf)")},
                                     QStringLiteral("pdf")});
    // An empty path means the save dialog was cancelled: nothing is written.
    if (path.isEmpty())
        return;

    // The sheet and path are captured by value, so a keep() while the worker runs does not change
    // the file being written.
    Worksheet sheet;
    sheet.title = title;
    sheet.columns = columns;
    sheet.kind = m_kind;
    sheet.exercises = m_exercises;
    // Thousands of exercises take a while to lay out and write: off the UI thread.
    m_writing = true;
    m_action->setEnabled(false);
    // The previous writer has handed over its outcome already and is only returning.
    if (m_writer.joinable())
        m_writer.join();
    m_writer = std::jthread([this, sheet, path] {
        const SafeFile::Result outcome = WorksheetPdf::write(sheet, path);
        // The worker does not touch the widgets. The flag, the action and the report are all done
        // in the function posted to m_inbox.
        m_inbox.post([this, path, outcome] {
            m_writing = false;
            m_action->setEnabled(true);
            written(path, outcome.ok, outcome.error);
        });
    });
}

// A failure shows the message built by WorksheetPdf::writeFailedMessage. A success shows the path
// with native separators, so "C:/a/x.pdf" appears as "C:\a\x.pdf" on Windows.
void WorksheetExport::written(const QString& path, bool ok, const QString& error) {
    DialogService& dialogs = *m_window.environment().services.dialogs;
    if (!ok) {
        dialogs.error(&m_window, tr("导出失败"), WorksheetPdf::writeFailedMessage(path, error));
        return;
    }
    dialogs.information(&m_window, tr("导出成功"),
                        tr("练习卷已保存到“%1”。").arg(QDir::toNativeSeparators(path)));
}
