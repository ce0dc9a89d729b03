// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "platform/ThreadInbox.h"

// Runs a step on the thread of `inbox` (the UI thread) and waits for it, or for a stop request.
// A step queued before a stop request is skipped when it comes up after it; the step's result lives in
// shared state, so a worker that stopped waiting leaves nothing behind that the step could write to.
class UiHandOver {
public:
    UiHandOver(ThreadInbox& inbox, std::stop_token stop) : m_inbox(inbox), m_stop(std::move(stop)) {}

    template <typename Result>
    std::optional<Result> call(std::function<Result()> step) {
        struct Pending {
            std::mutex mutex;
            std::condition_variable_any done;
            bool finished = false;
            std::optional<Result> result;
        };
        if (m_stop.stop_requested())
            return std::nullopt;
        auto pending = std::make_shared<Pending>();
        m_inbox.post([pending, step = std::move(step), stop = m_stop]() {
            std::optional<Result> result;
            if (!stop.stop_requested())
                result = step();
            const std::lock_guard lock(pending->mutex);
            pending->result = std::move(result);
            pending->finished = true;
            pending->done.notify_all();
        });
        std::unique_lock lock(pending->mutex);
        pending->done.wait(lock, m_stop, [&pending] { return pending->finished; });
        if (!pending->finished || m_stop.stop_requested())
            return std::nullopt;
        return std::move(pending->result);
    }

private:
    ThreadInbox& m_inbox;
    std::stop_token m_stop;
};
