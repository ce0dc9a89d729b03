// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string_view>

// Receives a value list text piece by piece while it is drawn, instead of whole at the end: a shell
// that prints as it goes keeps its memory independent of the count. Every piece holds whole values,
// each followed by its two spaces; the pieces in order make the value list text.
class ValueSink {
public:
    virtual ~ValueSink() = default;
    virtual void write(QStringView piece) = 0;
    // The same for a piece of ASCII bytes; a sink that writes bytes takes them as they are.
    virtual void writeAscii(std::string_view piece) { write(QString::fromLatin1(QByteArrayView(piece))); }
};
