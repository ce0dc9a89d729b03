// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

// Requests a stop after the time-out unless the job ends first.
class CliWatchdog {
public:
    CliWatchdog(std::stop_source stop, int milliseconds)
        : m_thread([this, stop, milliseconds]() mutable {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return m_finished; }))
                  stop.request_stop();
          }) {}
    ~CliWatchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
    }
    CliWatchdog(const CliWatchdog&) = delete;
    CliWatchdog& operator=(const CliWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::jthread m_thread;  // last: joined before the members it uses go
};
