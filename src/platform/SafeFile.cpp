// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QIODevice>
#include <QSaveFile>

#include <cerrno>

#include "TextCodec.h"

namespace SafeFile {

namespace {
// The device's own error text, else the system's text for the errno of the failed call.
QString errorText(const QIODevice& device, int savedErrno) {
    QString text = device.errorString();
    if (!text.isEmpty() && text != QLatin1String("Unknown error"))
        return text;
    return qt_error_string(savedErrno != 0 ? savedErrno : EIO);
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
    QSaveFile file(path);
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
