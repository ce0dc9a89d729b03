// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <thread>

#include "platform/ThreadInbox.h"
#include "tools/FileConvertTask.h"

class DialogService;
class JobSignalling;

// What the program does once an upgrade replaced config.xml (also after a cancel): it reloads the new
// document, so that it never saves its old one over the upgrade.
class ConfigReload {
public:
    virtual ~ConfigReload() = default;
    // Whether the configuration list now shows the upgraded configurations.
    virtual bool reloadConfig() = 0;
};
class QWidget;
struct IHelp;

// The old-version converter job ("FileConvert", tasks "ConfigUpgrade" and "RandUpgrade"): the start
// and end steps through the record window's job signalling, the task on a worker thread, its status
// texts handed to the UI thread in order, and the end messages. One job of any kind at a time.
class FileConvert final : public QObject {
    Q_OBJECT
public:
    // `reload` (none: nothing is reloaded) must outlive the converter.
    FileConvert(JobSignalling& signalling, DialogService& dialogs, IHelp& help,
                ConfigReload* reload = nullptr, QObject* parent = nullptr);
    ~FileConvert() override;

    static QString configTask() { return QStringLiteral("ConfigUpgrade"); }
    static QString randTask() { return QStringLiteral("RandUpgrade"); }

    // The running task; empty when idle.
    QString task() const { return m_task; }
    bool isRunning() const { return !m_task.isEmpty(); }

    // Each returns false (and starts nothing) while any job runs. `owner` parents the end messages.
    bool startConfig(const FileConvertTask::ConfigRequest& request, QWidget* owner);
    bool startRand(const FileConvertTask::RandRequest& request, QWidget* owner);

    // Cancel: the job is asked to stop, the windows are idle at once and nothing of the job is shown
    // any more. The worker finishes the file it is replacing, if any.
    void cancel();

Q_SIGNALS:
    // A status text of the running task, with the list row it concerns (-1: none).
    void status(const QString& task, const QString& text, int row);
    // A task started; its worker runs.
    void taskStarted(const QString& task);
    // The task ended (not sent after a cancel); the windows return to idle.
    void taskEnded(const QString& task);
    // The worker of `task` is done with its files, also after a cancel: sent after the worker's last
    // hand-over, so everything it wrote is in place.
    void workerFinished(const QString& task);

private:
    using Work = std::function<FileConvertTask::Outcome(std::stop_token, const FileConvertTask::Progress&)>;
    bool start(const QString& task, Work work, QWidget* owner);
    void finish(quint64 job, const QString& task, const FileConvertTask::Outcome& outcome);

    JobSignalling& m_signalling;
    DialogService& m_dialogs;
    IHelp& m_help;
    ConfigReload* m_reload;
    QPointer<QWidget> m_owner;
    QString m_task;
    FileConvertTask::ConfigRequest m_configRequest;  // of the latest config task, for its end message
    quint64 m_job = 0;
    ThreadInbox m_inbox;  // before the worker, which posts to it
    std::jthread m_worker;
};
