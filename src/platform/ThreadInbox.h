// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

// Carries calls from worker threads to the thread the inbox lives on (the UI thread) and runs them
// there, one at a time in the order they were posted. The calls themselves pass under a standard
// mutex; Qt's event queue only carries the wake-up, which holds nothing of ours. So the thread
// sanitizer sees every hand-over (it cannot see inside Qt's own locks), and a call queued while the
// owner goes away is dropped with the inbox.
//
// An inbox must outlive the workers that post to it: declare it before the thread or pool it serves.
class ThreadInbox final : public QObject {
    Q_OBJECT
public:
    explicit ThreadInbox(QObject* parent = nullptr);
    // Drops the calls still queued, under the mutex: the last worker's post is then ordered before it
    // for the thread sanitizer too (the owner's wait for its workers happens inside Qt, where it cannot
    // see it).
    ~ThreadInbox() override;

    // Any thread: queues `call` to run on the inbox's thread.
    void post(std::function<void()> call);

private Q_SLOTS:
    void deliver();

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};
