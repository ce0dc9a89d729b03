// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreadInbox.h"

#include <QMetaObject>

ThreadInbox::ThreadInbox(QObject* parent) : QObject(parent) {}

ThreadInbox::~ThreadInbox() {
    const std::lock_guard lock(m_mutex);
    m_calls.clear();
}

void ThreadInbox::post(std::function<void()> call) {
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        wake = m_calls.empty();
        m_calls.push_back(std::move(call));
    }
    // One wake-up serves every call queued before it is delivered.
    if (wake)
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void ThreadInbox::deliver() {
    // One call at a time: a call that opens a dialog runs a nested event loop, and calls posted
    // meanwhile must still come after the ones already waiting.
    for (;;) {
        std::function<void()> call;
        {
            const std::lock_guard lock(m_mutex);
            if (m_calls.empty())
                return;
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        call();
    }
}
