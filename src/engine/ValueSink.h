// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Receives a value list text piece by piece while it is drawn, instead of whole at the end: a shell
// that prints as it goes keeps its memory independent of the count. Every piece holds whole values,
// each followed by its two spaces; the pieces in order make the value list text.
class ValueSink {
public:
    virtual ~ValueSink() = default;
    virtual void write(QStringView piece) = 0;
};
