// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoolTask.h"

#include <QRunnable>
#include <mutex>

namespace {

class LockedTask final : public QRunnable {
public:
    explicit LockedTask(std::function<void()> task) {
        const std::lock_guard lock(m_mutex);
        m_task = std::move(task);
    }

    void run() override {
        std::function<void()> task;
        {
            const std::lock_guard lock(m_mutex);
            task = std::move(m_task);
        }
        task();
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_task;
};

}  // namespace

void startPoolTask(QThreadPool& pool, std::function<void()> task) {
    pool.start(new LockedTask(std::move(task)));  // the pool deletes it (auto-delete)
}
