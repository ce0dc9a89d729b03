// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/FreshMemory.h"

// Where a record operation writes its new record, as UTF-8 bytes. Without a sink the whole output is
// kept (the window's job); with one it is handed over in blocks as it grows (the command line), so the
// output never needs memory of its own size.
class RecordOutput {
public:
    // Takes a block of output; false when it could not be written.
    using Sink = std::function<bool(std::string_view)>;

    RecordOutput() = default;
    // The block is taken at once: grown by doubling it would be copied on the way and end up about twice
    // its size.
    explicit RecordOutput(Sink sink) : m_sink(std::move(sink)) { m_buffer.reserve(2 * kBlock); }

    void append(std::string_view bytes) {
        // A long piece (an unchanged stretch of the record) goes to the sink without a copy.
        if (m_sink && bytes.size() >= kBlock) {
            drain();
            if (m_ok)
                m_ok = m_sink(bytes);
            return;
        }
        m_buffer.append(bytes);
        if (m_sink && m_buffer.size() >= kBlock)
            drain();
    }
    // Room for `bytes` of output at once, for operations whose output never outgrows their input: the
    // buffer then never holds twice what it needs while it grows.
    void reserve(std::size_t bytes) {
        m_buffer.reserve(bytes);
        FreshMemory::preferHugePages(m_buffer.data() + m_buffer.size(),
                                     qsizetype(m_buffer.capacity() - m_buffer.size()));
    }
    void append(char c) {
        m_buffer.push_back(c);
        if (m_sink && m_buffer.size() >= kBlock)
            drain();
    }
    // Hands the rest to the sink; false when any block could not be written.
    bool finish() {
        if (m_sink)
            drain();
        return m_ok;
    }
    bool ok() const { return m_ok; }
    // The kept output (without a sink).
    std::string& text() { return m_buffer; }

private:
    static constexpr std::size_t kBlock = std::size_t(1) << 18;
    void drain() {
        if (m_ok && !m_buffer.empty())
            m_ok = m_sink(m_buffer);
        m_buffer.clear();
    }

    std::string m_buffer;
    Sink m_sink;
    bool m_ok = true;
};
