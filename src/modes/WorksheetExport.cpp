// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetExport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QThread>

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

// The window is the QObject parent, so this object goes when the window does. The title starts as
// the default for the worksheet kind.
WorksheetExport::WorksheetExport(ModeWindow& window, Worksheet::Kind kind)
    : QObject(&window), m_window(window), m_kind(kind), m_title(Worksheet::defaultTitle(kind)) {
    QMenu* tools = window.menus().menu(QStringLiteral("xtools"));
    m_action = new QAction(tr("导出练习卷(&W)…"), this);
    m_action->setObjectName(QStringLiteral("worksheetexporting"));
    // With an empty menu, value(0) gives a null pointer and both inserts append; otherwise the
    // action and a separator go in front of the old first entry.
    QAction* first = tools->actions().value(0);
    tools->insertAction(first, m_action);
    tools->insertSeparator(first);
    connect(m_action, &QAction::triggered, this, &WorksheetExport::exportClick);

    m_dialog = new WorksheetDialog(&window);
    // The dialog reports the chosen title and column count through this callback, which starts
    // write().
    m_dialog->chosen = [this](const QString& title, int columns) { write(title, columns); };
}

WorksheetExport::~WorksheetExport() {
    // A write in progress finishes before the window goes; the file is then complete or untouched.
    if (m_writer) {
        // wait() blocks until the worker lambda returns, so the thread is never deleted while it
        // is running.
        m_writer->wait();
        delete m_writer;
    }
}

void WorksheetExport::exportClick() {
    // A second export cannot begin while one is writing; the action is also disabled meanwhile.
    if (m_writer)
        return;
    if (m_exercises.isEmpty()) {
        m_window.alert(tr("还没有可导出的题目，请先点击“开始”生成题目！"));
        return;
    }
    // The dialog opens with the title and columns chosen last time.
    m_dialog->showDialog(m_title, m_columns);
}

void WorksheetExport::write(const QString& title, int columns) {
    // Remembered even if the save dialog below is cancelled.
    m_title = title;
    m_columns = columns;
    DialogService& dialogs = *m_window.environment().services.dialogs;
    const QString path = dialogs.saveFileName(
        &m_window, FileDialogRequest{caption(),
                                     QDir::home().filePath(title + QStringLiteral(".pdf")),
                                     {tr("PDF 文件 (*.pdf)")},
                                     QStringLiteral("pdf")});
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty())
        return;

    Worksheet sheet;
    sheet.title = title;
    sheet.columns = columns;
    sheet.kind = m_kind;
    sheet.exercises = m_exercises;
    // Thousands of exercises take a while to lay out and write: off the UI thread.
    auto outcome = std::make_shared<SafeFile::Result>();
    // The lambda captures sheet, path and outcome by value, so the worker reads its own copy of
    // the exercises while m_exercises may change. The shared outcome is written by the worker and
    // read only after finished.
    m_writer = QThread::create([sheet, path, outcome] { *outcome = WorksheetPdf::write(sheet, path); });
    m_action->setEnabled(false);
    // finished is emitted from the worker thread, and the context object `this` makes the handler
    // run in this object's thread.
    connect(m_writer, &QThread::finished, this, [this, path, outcome] {
        // deleteLater() is used because the handler runs from the thread's own finished signal.
        m_writer->deleteLater();
        m_writer = nullptr;
        m_action->setEnabled(true);
        // Reports the result only after the action is enabled again.
        written(path, outcome->ok, outcome->error);
    });
    m_writer->start();
}

void WorksheetExport::written(const QString& path, bool ok, const QString& error) {
    DialogService& dialogs = *m_window.environment().services.dialogs;
    // On failure the message is built from the path and the worker's error text.
    if (!ok) {
        dialogs.error(&m_window, tr("导出失败"), WorksheetPdf::writeFailedMessage(path, error));
        return;
    }
    dialogs.information(&m_window, tr("导出成功"),
                        tr("练习卷已保存到“%1”。").arg(QDir::toNativeSeparators(path)));
}
