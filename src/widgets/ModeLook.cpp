// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeLook.h"

#include <QPushButton>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/BoundedFile.h"
#include "platform/ProgramFolder.h"

namespace ModeLook {

namespace {
constexpr int kBannerHeight = 48;
// The program's own pictures are small; anything bigger is no picture of ours.
constexpr qint64 kPictureLimit = qint64{16} * 1024 * 1024;

// A picture of the program folder, read bounded: a pipe, a device or a huge file named like one of our
// pictures leaves a null picture instead of blocking or flooding the start.
QPixmap folderPicture(QStringView relative) {
    const BoundedFile::Result file = BoundedFile::read(ProgramFolder::filePath(relative), kPictureLimit);
    QPixmap picture;
    if (file.ok)
        picture.loadFromData(file.bytes);
    return picture;
}
}  // namespace

void applyBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(210, 234, 255));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* banner(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("banner"));
    const QPixmap picture = folderPicture(u"images/banner.png");
    if (!picture.isNull())
        label->setPixmap(picture);
    // The picture is wider than any mode window: it is cut at the window's right edge and never
    // sets the window's width.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedHeight(kBannerHeight);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QPixmap buttonImage(const QString& file) {
    return folderPicture(QString(QStringLiteral("images/imgbutton/") + file));
}

QPushButton* imageButton(QWidget* parent, const QString& name, const QString& caption, const QString& image) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(QString(caption).remove(u'&'));
    // A missing picture leaves the caption alone.
    setButtonImage(button, image);
    return button;
}

bool setButtonImage(QPushButton* button, const QString& file) {
    const QPixmap image = buttonImage(file);
    if (image.isNull())
        return false;
    button->setIcon(image);
    button->setIconSize(image.size());
    return true;
}

}  // namespace ModeLook
