// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include <QPainter>

#include "modes/PictureDecoder.h"

// The minimum size keeps a small area for the picture or message, and the expanding policy lets
// the view take any spare room in the result window's layout.
PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgshow"));
    setAccessibleName(tr("图片"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 90);
}

// The message is cleared because paintEvent draws the image only while it is not null and falls
// back to the message otherwise; update() only schedules the repaint.
void PictureView::setPicture(const QImage& image, const QString& fileName) {
    m_image = image;
    m_message.clear();
    setAccessibleDescription(fileName);
    update();
}

// The image is reset to a null QImage because paintEvent checks the image first, so a picture left
// here would hide the message.
void PictureView::setMessage(const QString& message, const QString& fileName) {
    m_image = QImage();
    m_message = message;
    setAccessibleDescription(fileName);
    update();
}

// The size comes from PictureDecoder::fitted for the view's current size, and the spare room is
// split evenly on both sides. For example, 480x270 shown in a 480x360 view gives a top-left of (0,
// 45).
QRect PictureView::pictureRect() const {
    const QSize shown = PictureDecoder::fitted(m_image.size(), size());
    if (shown.isEmpty())
        return {};
    return {QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QSize PictureView::sizeHint() const {
    return {480, 360};
}

// With neither a picture nor a message, nothing is drawn. A message is drawn in dark red, wrapped
// and centred, 12 pixels inside each edge.
void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), m_image);
    } else if (!m_message.isEmpty()) {
        painter.setPen(QColor(160, 0, 0));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, m_message);
    }
}
