// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cerrno>

#include "FileErrorText.h"
#include "TextCodec.h"

namespace SafeFile {

namespace {
// What failed, in the interface language: by the errno of the failed call when it set one, else by the
// file device's error kind. The device's own error text is the system's English and is not shown.
QString errorText(const QIODevice& device, int savedErrno) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return FileErrorText::fromDevice(file->error(), savedErrno);
    return savedErrno != 0 ? FileErrorText::fromErrno(savedErrno) : FileErrorText::writeFailed();
}

Result failure(const QIODevice& device, int savedErrno) {
    return {false, errorText(device, savedErrno)};
}
}  // namespace

Result writeAll(QIODevice& device, QByteArrayView data) {
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 written = device.write(data.data() + done, data.size() - done);
        const int savedErrno = errno;
        // Zero bytes means the device will take no more: retrying would spin.
        if (written <= 0)
            return failure(device, savedErrno);
        done += written;
    }
    return {true, {}};
}

Result write(const QString& path, QByteArrayView data) {
    // QSaveFile refuses a folder with a text of its own and no error number.
    if (QFileInfo(path).isDir())
        return {false, FileErrorText::isFolder()};
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: every write() reaches the file at once, so a short write shows in its count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file, errno);
    Result result = writeAll(file, data);
    if (result.ok) {
        errno = 0;
        if (!file.flush() || file.error() != QFileDevice::NoError)
            result = failure(file, errno);
    }
    if (!result.ok) {
        file.cancelWriting();
        return result;
    }
    errno = 0;
    if (!file.commit())
        return failure(file, errno);
    return {true, {}};
}

Result writeText(const QString& path, const QString& text) {
    return write(path, TextCodec::encodeUtf8(text));
}

}  // namespace SafeFile
