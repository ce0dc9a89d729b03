// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoolTask.h"

#include <QRunnable>
#include <mutex>

namespace {

// One lock for every hand-over. It must exist before the task does: a lock inside the task object
// would itself be memory the pool thread reaches without any order the sanitizer can see.
std::mutex handOverLock;

class LockedTask final : public QRunnable {
public:
    explicit LockedTask(std::function<void()> task) {
        const std::lock_guard lock(handOverLock);
        m_task = std::move(task);
    }

    void run() override {
        std::function<void()> task;
        {
            const std::lock_guard lock(handOverLock);
            task = std::move(m_task);
        }
        task();
    }

private:
    std::function<void()> m_task;
};

}  // namespace

void startPoolTask(QThreadPool& pool, std::function<void()> task) {
    pool.start(new LockedTask(std::move(task)));  // the pool deletes it (auto-delete)
}
