// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundedFile.h"
#include "FreshMemory.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FileErrorText.h"

namespace BoundedFile {

QString notRegularMessage() {
    return FileErrorText::notRegular();
}

QString tooLargeMessage(qint64 limit) {
    return FileErrorText::tooLarge(limit);
}

Reader::~Reader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Reader::open(const QString& path, qint64 limit) {
    m_limit = limit;
    // Non-blocking, so that opening a pipe without a writer returns at once; the type is checked on
    // the open descriptor, so the file cannot be swapped between the check and the reading.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = FileErrorText::fromErrno(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) {
        m_error = FileErrorText::fromErrno(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        m_error = S_ISDIR(status.st_mode) ? FileErrorText::isFolder() : notRegularMessage();
        return false;
    }
    m_size = static_cast<qint64>(status.st_size);
    if (m_size > m_limit) {
        m_error = tooLargeMessage(m_limit);
        return false;
    }
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

bool Reader::next(QByteArray& piece, qint64 pieceSize) {
    // A small file gets a small buffer: what is left of it by its size, one byte more to see it grow
    // (then the next piece reads on), never less than a page.
    pieceSize = std::min(pieceSize, std::max(m_size - m_read + 1, qint64{4096}));
    piece.resize(static_cast<qsizetype>(pieceSize));
    for (;;) {
        const ssize_t got = ::read(m_fd, piece.data(), static_cast<size_t>(pieceSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = FileErrorText::fromErrno(errno);
            piece.clear();
            return false;
        }
        piece.resize(static_cast<qsizetype>(got));
        m_read += got;
        if (m_read > m_limit) {
            m_error = tooLargeMessage(m_limit);
            piece.clear();
            return false;
        }
        return true;
    }
}

bool Reader::restart() {
    if (::lseek(m_fd, 0, SEEK_SET) != 0) {
        m_error = FileErrorText::fromErrno(errno);
        return false;
    }
    m_read = 0;
    return true;
}

bool startsWith(const QString& path, QByteArrayView prefix, qint64 limit) {
    Reader reader;
    QByteArray head;
    if (!reader.open(path, limit) || !reader.next(head, prefix.size()))
        return false;
    return head.size() == prefix.size() && QByteArrayView(head) == prefix;
}

Result read(const QString& path, qint64 limit) {
    Result result;
    Reader reader;
    if (!reader.open(path, limit)) {
        result.error = reader.error();
        return result;
    }
    // A regular file's size is known: one buffer of that size, grown only when the file grows.
    FreshMemory::reserve(result.bytes, static_cast<qsizetype>(reader.sizeHint()));
    QByteArray piece;
    for (;;) {
        if (!reader.next(piece)) {
            result.error = reader.error();
            result.bytes.clear();
            return result;
        }
        if (piece.isEmpty())
            break;
        result.bytes.append(piece);
    }
    result.ok = true;
    return result;
}

}  // namespace BoundedFile
