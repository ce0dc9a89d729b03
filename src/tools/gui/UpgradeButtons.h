// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The captioned image buttons of the upgrade windows: objectName, caption as accessible name, and the
// image from images/imgbutton when it is there.
namespace UpgradeButtons {
QPushButton* make(QWidget* parent, const QString& name, const QString& caption, const QString& image);
}
