// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace TextCodec {

namespace {
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* ok) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}
}  // namespace

Decoded decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return {decodeWith(QStringConverter::Utf8, view.sliced(3), nullptr), Encoding::Utf8Bom};
    if (view.startsWith("\xFF\xFE"))
        return {decodeWith(QStringConverter::Utf16LE, view.sliced(2), nullptr), Encoding::Utf16LE};
    if (view.startsWith("\xFE\xFF"))
        return {decodeWith(QStringConverter::Utf16BE, view.sliced(2), nullptr), Encoding::Utf16BE};
    bool valid = false;
    QString text = decodeWith(QStringConverter::Utf8, view, &valid);
    if (valid)
        return {text, Encoding::Utf8};
    QStringDecoder gbk("GB18030");
    return {gbk.decode(view), Encoding::Gbk};
}

QByteArray encodeUtf8(const QString& text) {
    return text.toUtf8();
}

FileText readFile(const QString& path) {
    FileText result;
    // A folder opens on some systems; it is no text file.
    if (QFileInfo(path).isDir()) {
        result.error = qt_error_string(EISDIR);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    Decoded decoded = decode(bytes);
    result.ok = true;
    result.text = std::move(decoded.text);
    result.encoding = decoded.encoding;
    return result;
}

}  // namespace TextCodec
