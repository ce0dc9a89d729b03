// SPDX-License-Identifier: GPL-3.0-or-later
#include "DistinctValues.h"

#include "common/ValueList.h"

void DistinctValues::write(QStringView piece) {
    if (m_next)
        m_next->write(piece);
    m_receivedText = m_receivedText || !piece.isEmpty();
    // The whole text is cut at each two-space separator from left to right; a separator may span two
    // pieces, so the text after the last cut waits for the next piece.
    m_pending.append(piece);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_pending.indexOf(ValueList::kSeparator, start);
        if (end < 0)
            break;
        keep(QStringView(m_pending).sliced(start, end - start));
        start = end + ValueList::kSeparator.size();
    }
    m_pending.remove(0, start);
}

QString DistinctValues::joined() {
    if (!m_pending.isEmpty()) {
        keep(m_pending);
        m_pending.clear();
    }
    return m_joined;
}

void DistinctValues::keep(QStringView value) {
    QString text = value.toString();
    if (m_seen.contains(text))
        return;
    if (!m_seen.isEmpty())
        m_joined.append(u' ');
    m_joined.append(text);
    m_seen.insert(std::move(text));
}
