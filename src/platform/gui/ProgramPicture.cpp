// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ProgramPicture {

// Everything is drawn in proportion to `s`, so each size has the same layout; the pen width is
// held at one pixel or more so small icons keep an outline (at 16 pixels s / 40 is 0.4, raised to
// 1).
QPixmap pixmap(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // The tile.
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0, QColor(58, 132, 214));
    tile.setColorAt(1, QColor(24, 78, 160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);

    // The die, slightly turned so that it reads as thrown.
    painter.translate(s / 2, s / 2);
    painter.rotate(-12);
    const qreal face = s * 0.58;
    painter.setBrush(QColor(250, 250, 250));
    painter.setPen(QPen(QColor(20, 50, 110), qMax<qreal>(1.0, s / 40)));
    painter.drawRoundedRect(QRectF(-face / 2, -face / 2, face, face), face * 0.18, face * 0.18);

    // Five pips.
    const qreal pip = face * 0.17;
    const qreal off = face * 0.27;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 40, 40));
    // The pips sit at ±off and at the centre, the pattern of five; at 64 pixels the face is 37.12,
    // off about 10.0 and a pip about 6.3 across.
    for (const QPointF centre :
         {QPointF(-off, -off), QPointF(off, -off), QPointF(0, 0), QPointF(-off, off), QPointF(off, off)})
        painter.drawEllipse(centre, pip / 2, pip / 2);
    return picture;
}

QIcon icon() {
    QIcon icon;
    // Each size is drawn on its own rather than scaled, and QIcon picks the added pixmap that best
    // fits the size asked for.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(size));
    return icon;
}

}  // namespace ProgramPicture
