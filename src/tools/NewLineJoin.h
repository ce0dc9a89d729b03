// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The newline conversion tool's rule: text written one item per line becomes one line of items
// separated by one or two spaces, the separators the record uses.
//
// A line break is a CR LF pair, a lone LF (text pasted or piped on Linux) or a lone CR (old Mac text);
// each becomes the separator. With two spaces, two more spaces close the text, as every record item
// ends in two spaces. Every other character is kept as it is.
namespace NewLineJoin {

enum class Blank { One, Two };

QString join(QStringView text, Blank blank);

// The same rule over UTF-8 (or any ASCII-compatible) bytes fed in pieces of any size, so a big input
// is converted with constant memory. A CR LF pair split between two pieces is still one line break.
class ByteJoiner {
public:
    explicit ByteJoiner(Blank blank) : m_blank(blank) {}
    // The converted bytes of `piece`.
    QByteArray feed(QByteArrayView piece);
    // What closes the text: two spaces for Blank::Two, nothing for Blank::One.
    QByteArray finish() const;

private:
    Blank m_blank;
    bool m_afterCr = false;
};

}  // namespace NewLineJoin
