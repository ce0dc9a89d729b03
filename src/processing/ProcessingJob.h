// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <stop_token>
#include <thread>

#include "platform/ThreadInbox.h"

// Runs record and data jobs ("RecordSet", "DataSet") on a worker thread, one at a time. The work gets
// plain values captured on the UI thread and a stop token; it returns what to apply, and the job runs
// that on the UI thread unless the job was abandoned meanwhile. Any job of this kind fits: the
// compute kernel stays free of Qt threading.
class ProcessingJob final : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void()>;
    using Work = std::function<Apply(std::stop_token)>;

    explicit ProcessingJob(QObject* parent = nullptr);
    ~ProcessingJob() override;

    // Starts `work`; ignored (false) while a job runs.
    bool start(Work work);
    // Cancel or time-out: the running job is abandoned and hands nothing over.
    void requestStop();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // The job ended and its result was applied (not sent for an abandoned job).
    void finished();

private:
    void done(quint64 job, const Apply& apply);

    ThreadInbox m_inbox;  // before the worker, which posts to it
    std::jthread m_worker;
    bool m_running = false;
    quint64 m_jobNumber = 0;
};
