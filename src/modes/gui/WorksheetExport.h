// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <thread>

#include "platform/ThreadInbox.h"
#include "worksheet/Worksheet.h"

class QAction;
class ModeWindow;
class WorksheetDialog;

// The command "导出练习卷(&W)…" of the arithmetic and equation windows: keeps the exercises of the
// window's last generation, asks for title and columns, then for the file (through the dialog
// service), and writes the worksheet PDF on a worker thread so that the window keeps answering.
class WorksheetExport final : public QObject {
    Q_OBJECT
public:
    // Adds the command at the top of the window's "工具(&T)" menu.
    WorksheetExport(ModeWindow& window, Worksheet::Kind kind);
    ~WorksheetExport() override;

    void keep(const ExerciseList& exercises) { m_exercises = exercises; }
    const ExerciseList& kept() const { return m_exercises; }
    QAction* action() const { return m_action; }
    WorksheetDialog& dialog() const { return *m_dialog; }
    bool isWriting() const { return m_writing; }

    // The command: the dialog, or a warning when nothing was generated yet.
    void exportClick();

private:
    void write(const QString& title, int columns);
    void written(const QString& path, bool ok, const QString& error);

    ModeWindow& m_window;
    Worksheet::Kind m_kind;
    QAction* m_action = nullptr;
    WorksheetDialog* m_dialog = nullptr;
    ExerciseList m_exercises;
    QString m_title;
    int m_columns = Worksheet::kDefaultColumns;
    bool m_writing = false;
    ThreadInbox m_inbox;  // before the writer, which posts to it
    // A write in progress finishes before the window goes (joined): the file is then complete or
    // untouched.
    std::jthread m_writer;
};
