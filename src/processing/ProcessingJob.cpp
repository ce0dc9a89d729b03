// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessingJob.h"

ProcessingJob::ProcessingJob(QObject* parent) : QObject(parent) {}

ProcessingJob::~ProcessingJob() {
    m_worker.request_stop();
}

bool ProcessingJob::start(Work work) {
    if (m_running)
        return false;
    m_running = true;
    const quint64 job = ++m_jobNumber;
    // The previous worker has handed over or was abandoned; assigning joins it.
    m_worker = std::jthread([this, job, work = std::move(work)](std::stop_token stop) {
        Apply apply = work(stop);
        if (stop.stop_requested())
            return;
        m_inbox.post([this, job, apply = std::move(apply)] { done(job, apply); });
    });
    return true;
}

void ProcessingJob::requestStop() {
    if (!m_running)
        return;
    m_worker.request_stop();
    ++m_jobNumber;  // whatever it still hands over is stale
    m_running = false;
}

void ProcessingJob::done(quint64 job, const Apply& apply) {
    if (job != m_jobNumber)
        return;
    m_running = false;
    if (apply)
        apply();
    Q_EMIT finished();
}
