// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThreadPool>
#include <functional>

// Starts `task` on a thread of `pool`. The task (and all it captured) is handed to the pool thread
// under a standard mutex, not only through the pool's queue, whose locks live inside Qt where the
// thread sanitizer cannot see them. A task the pool drops unstarted (QThreadPool::clear) is freed.
void startPoolTask(QThreadPool& pool, std::function<void()> task);
