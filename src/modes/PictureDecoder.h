// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture read from a file for showing, or why it cannot be shown.
struct DecodedPicture {
    QImage image;   // null on failure
    QString error;  // empty on success
    bool ok() const { return !image.isNull(); }
};

namespace PictureDecoder {

// Reads the picture at `path` no larger than `bound` (its proportions kept; smaller pictures keep their
// size). Formats that can decode at a reduced size (JPEG) do so, so a huge photograph never needs its
// full size in memory. Windows metafiles (.emf, .wmf), damaged or truncated files, files that are no
// picture and pictures too large to decode get a message naming the file. Safe on any thread.
DecodedPicture decode(const QString& path, const QSize& bound);

// The size a picture of `size` is shown at inside `box`: as large as fits, proportions kept.
QSize fitted(const QSize& size, const QSize& box);

}  // namespace PictureDecoder
