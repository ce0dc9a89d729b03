// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>
#include <stop_token>
#include <thread>

#include "platform/ThreadInbox.h"

class GenerationSteps;
class RandomSource;

// Runs generation jobs on a worker thread, one at a time. The steps object lives on the UI thread
// (the record window); the job calls each of its steps there and waits for it.
class GenerationJob : public QObject {
    Q_OBJECT
public:
    explicit GenerationJob(QObject* parent = nullptr);
    ~GenerationJob() override;

    // Starts a job; ignored (false) while one runs.
    bool start(GenerationSteps& uiSteps, std::unique_ptr<RandomSource> rng);
    // Cancel or time-out: the running job is abandoned and hands nothing over any more.
    void requestStop();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // The worker has ended; `abandoned` when it ended on a stop request.
    void finished(bool abandoned);

private:
    void onWorkerDone(quint64 job);

    ThreadInbox m_inbox;  // before the worker, which posts to it
    std::jthread m_worker;
    bool m_running = false;
    quint64 m_jobNumber = 0;
};
