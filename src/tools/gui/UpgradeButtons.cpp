// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpgradeButtons.h"

#include <QPushButton>

#include "modes/ModeWindow.h"

namespace UpgradeButtons {
// The parent takes ownership of the button. The caption serves as the accessible name with any "&"
// left in, and ModeWindow::setButtonImage handles `image`.
QPushButton* make(QWidget* parent, const QString& name, const QString& caption, const QString& image) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    ModeWindow::setButtonImage(button, image);
    return button;
}
}  // namespace UpgradeButtons
