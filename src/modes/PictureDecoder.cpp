// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include "common/MessageText.h"
#include "platform/BoundedFile.h"

namespace PictureDecoder {

namespace {

QString failure(const QString& path, const QString& reason) {
    return QCoreApplication::translate("PictureDecoder", "无法显示图片“%1”：%2")
        .arg(QFileInfo(path).fileName(), reason);
}

bool isMetafile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"emf" || suffix == u"wmf";
}

QString readerReason(const QImageReader& reader) {
    switch (reader.error()) {
        case QImageReader::FileNotFoundError:
            return QCoreApplication::translate("PictureDecoder", "文件不存在。");
        case QImageReader::DeviceError:
            return QCoreApplication::translate("PictureDecoder", "文件无法读取。");
        case QImageReader::UnsupportedFormatError:
            return QCoreApplication::translate("PictureDecoder", "文件不是可以识别的图片格式。");
        case QImageReader::InvalidDataError:
            return QCoreApplication::translate("PictureDecoder", "图片数据已损坏或不完整。");
        case QImageReader::UnknownError:
            break;
    }
    return QCoreApplication::translate("PictureDecoder", "图片无法解码。");
}

}  // namespace

QSize fitted(const QSize& size, const QSize& box) {
    if (size.isEmpty() || box.isEmpty())
        return {};
    return size.scaled(box, Qt::KeepAspectRatio);
}

DecodedPicture decode(const QString& path, const QSize& bound) {
    if (isMetafile(path))
        return {{},
                failure(path, QCoreApplication::translate("PictureDecoder",
                                                          "Windows 图元文件（EMF/WMF）不受支持。"))};
    // Read bounded first: a pipe or a device named like a picture must not hold the loader forever.
    BoundedFile::Result file = BoundedFile::read(path);
    if (!file.ok)
        return {{}, failure(path, MessageText::sentence(file.error, MessageText::Mark::FullStop))};
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    // The suffix is the first guess of the format, as for a file; the content decides otherwise.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    // A picture's own rotation mark (photographs) is honoured.
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !bound.isEmpty() &&
        (full.width() > bound.width() || full.height() > bound.height())) {
        // Readers that cannot decode at a reduced size decode whole and scale afterwards.
        reader.setScaledSize(fitted(full, bound));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        // Qt refuses pictures whose decoded size passes its allocation limit.
        if (full.isValid() &&
            qint64(full.width()) * full.height() * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
            return {
                {},
                failure(path, QCoreApplication::translate("PictureDecoder", "图片太大（%1×%2），无法显示。")
                                  .arg(full.width())
                                  .arg(full.height()))};
        return {{}, failure(path, readerReason(reader))};
    }
    return {std::move(image), QString()};
}

}  // namespace PictureDecoder
