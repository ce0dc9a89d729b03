// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileConvert.h"

#include "common/Tags.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "services/JobSignalling.h"

namespace {
// The signal codes of the record window.
enum Signal { Start = 0, End = 1, Success = 2, Failure = 3 };
}  // namespace

// reload may be null, in which case finish skips the reload after a config upgrade.
FileConvert::FileConvert(JobSignalling& signalling, DialogService& dialogs, IHelp& help, ConfigReload* reload,
                         QObject* parent)
    : QObject(parent), m_signalling(signalling), m_dialogs(dialogs), m_help(help), m_reload(reload) {}

// The jthread member's destructor then joins the worker. m_inbox is declared before m_worker, so
// it is destroyed later and stays valid for the worker's last posts.
FileConvert::~FileConvert() {
    m_worker.request_stop();
}

bool FileConvert::startConfig(const FileConvertTask::ConfigRequest& request, QWidget* owner) {
    // Checked here as well as in start so that a refused request never overwrites m_configRequest,
    // which the running config task still needs for its success message.
    if (isRunning() || !m_signalling.jobTag.isEmpty())
        return false;
    m_configRequest = request;
    return start(
        configTask(),
        [request](std::stop_token stop, const FileConvertTask::Progress& progress) {
            return FileConvertTask::upgradeConfig(request, stop, progress);
        },
        owner);
}

bool FileConvert::startRand(const FileConvertTask::RandRequest& request, QWidget* owner) {
    return start(
        randTask(),
        [request](std::stop_token stop, const FileConvertTask::Progress& progress) {
            return FileConvertTask::upgradeRand(request, stop, progress);
        },
        owner);
}

bool FileConvert::start(const QString& task, Work work, QWidget* owner) {
    // A job is also refused while the shared job signalling carries a tag, even one this converter
    // did not set.
    if (isRunning() || !m_signalling.jobTag.isEmpty())
        return false;
    m_task = task;
    m_owner = owner;
    m_signalling.jobTag = JobTag::fileConvert();
    m_signalling.sendSignal(Start);
    // Every start takes a new number. cancel raises m_job, so hand-overs posted under the old
    // number fail the job == m_job tests: after a cancel of job 2, m_job is 3 and job 2's status
    // texts are dropped.
    const quint64 job = ++m_job;
    // A cancelled worker still replacing a file is waited for here, so two never write at once.
    m_worker = std::jthread([this, job, task, work = std::move(work)](std::stop_token stop) {
        const FileConvertTask::Progress progress = [this, job, task](const QString& text, int row) {
            m_inbox.post([this, job, task, text, row] {
                if (job == m_job)
                    Q_EMIT status(task, text, row);
            });
        };
        const FileConvertTask::Outcome outcome = work(stop, progress);
        m_inbox.post([this, job, task, outcome] { finish(job, task, outcome); });
        // Posted after finish and regardless of the job number, so it also arrives after a cancel,
        // and only once any reload in finish has run.
        m_inbox.post([this, task] { Q_EMIT workerFinished(task); });
    });
    Q_EMIT taskStarted(task);
    return true;
}

void FileConvert::finish(quint64 job, const QString& task, const FileConvertTask::Outcome& outcome) {
    using Status = FileConvertTask::Outcome::Status;
    // Whether or not the job was cancelled meanwhile, a replaced config.xml is what the program must
    // hold from now on.
    bool listed = false;
    // The reload comes before the staleness test, so a config.xml written by a cancelled job is
    // still loaded.
    if (task == configTask() && outcome.written && m_reload)
        listed = m_reload->reloadConfig();
    // A cancelled job ends here: no record-window signal, no message and no taskEnded.
    if (job != m_job)
        return;
    QWidget* owner = m_owner.data();
    // An outcome that is neither Success nor Failure sends no signal and shows no result message,
    // but the missing files and notes below are still shown.
    if (outcome.status == Status::Success) {
        m_signalling.sendSignal(Success);
        if (task == configTask())
            m_dialogs.information(owner, tr("升级成功"),
                                  FileConvertTask::configUpgradedText(m_configRequest, outcome, listed));
    } else if (outcome.status == Status::Failure) {
        m_signalling.sendSignal(Failure);
        m_dialogs.error(owner, tr("升级失败"), outcome.message);
    }
    if (!outcome.missing.isEmpty())
        m_dialogs.warning(owner, tr("升级完成"), FileConvertTask::missingText(outcome.missing));
    for (const QString& note : outcome.notes)
        m_dialogs.warning(owner, tr("升级完成"), note);
    // Listeners of taskEnded still see task() naming the job. The tag is cleared before End is
    // sent, so the next job may start from an End handler.
    Q_EMIT taskEnded(task);
    m_task.clear();
    m_signalling.jobTag.clear();
    m_signalling.sendSignal(End);
}

// Unlike finish, this sends no End signal and emits no taskEnded; callers set their windows idle
// themselves.
void FileConvert::cancel() {
    if (!isRunning())
        return;
    m_worker.request_stop();
    ++m_job;  // whatever the worker still hands over is stale
    m_task.clear();
    m_signalling.jobTag.clear();
}
