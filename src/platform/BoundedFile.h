// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading a user's file whole, with bounds: only a regular file is read (a pipe, a device such as
// /dev/zero or a folder is refused before a byte is read, so nothing can block or grow without end),
// and only up to a size limit, checked on the open file and again while reading, so a file that grows
// meanwhile is cut off with the same message.
namespace BoundedFile {

// The largest file read whole: 256 MiB. A record of 10,000,000 items is about 100 MB of text.
inline constexpr qint64 kSizeLimit = qint64{256} * 1024 * 1024;

struct Result {
    bool ok = false;
    QByteArray bytes;
    QString error;  // why it was not read (FileErrorText), without an end mark
};

// Reads the whole file.
Result read(const QString& path, qint64 limit = kSizeLimit);

// Hands the file to `consume` in pieces of at most `pieceSize` bytes, in order, so that a reader can
// decode as it goes; `consume` returns false to stop early. The file size is known before the first
// piece (`sizeHint`). `restart` reads from the beginning again with the same checks.
class Reader {
public:
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    // Opens and checks the file; false with error() set when it cannot be read.
    bool open(const QString& path, qint64 limit = kSizeLimit);
    qint64 sizeHint() const { return m_size; }
    // Reads the next piece into `piece` (empty at the end); false on a failure (error() set).
    bool next(QByteArray& piece, qint64 pieceSize = qint64{1} << 20);
    bool restart();
    QString error() const { return m_error; }

private:
    int m_fd = -1;
    qint64 m_limit = 0;
    qint64 m_size = 0;
    qint64 m_read = 0;
    QString m_error;
};

// Whether the file is a regular file (within `limit`) whose first bytes are `prefix`; reads no more
// than those. False for anything read() would refuse, so that the caller's read() reports it.
bool startsWith(const QString& path, QByteArrayView prefix, qint64 limit = kSizeLimit);

// The reasons for a refused file (without an end mark).
QString notRegularMessage();
QString tooLargeMessage(qint64 limit);

}  // namespace BoundedFile
