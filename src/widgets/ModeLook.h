// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look every mode window, dialog and result window of the generation modes shares.
namespace ModeLook {

// RGB(210, 234, 255) as the window background.
void applyBackground(QWidget* widget);
// The banner strip across the top: images/banner.png of the program folder, stretched to the width.
QLabel* banner(QWidget* parent);
// A picture of images/imgbutton; null when the file is missing or unreadable.
QPixmap buttonImage(const QString& file);
// A push button named `name` with `caption` (also its accessible name, without the mnemonic) and, when
// the file exists, the picture `image` of images/imgbutton beside it.
QPushButton* imageButton(QWidget* parent, const QString& name, const QString& caption, const QString& image);
// The picture `file` of images/imgbutton on `button`; false (and the caption alone) when it is missing.
bool setButtonImage(QPushButton* button, const QString& file);

}  // namespace ModeLook
