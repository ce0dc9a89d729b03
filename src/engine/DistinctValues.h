// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

#include "ValueSink.h"

// Passes a streamed value list text on and keeps its distinct values in order of first appearance,
// cut exactly as ValueList::distinctJoined cuts the whole text, for the exclusion's add-after update.
class DistinctValues final : public ValueSink {
public:
    explicit DistinctValues(ValueSink* next) : m_next(next) {}

    void write(QStringView piece) override;
    // The distinct values joined by single spaces; call once after the last piece.
    QString joined();
    bool receivedText() const { return m_receivedText; }

private:
    void keep(QStringView value);

    ValueSink* m_next;
    QString m_pending;  // text after the last separator found so far
    QSet<QString> m_seen;
    QString m_joined;
    bool m_receivedText = false;
};
