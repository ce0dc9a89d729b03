// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's picture, drawn here: a die showing five on a rounded blue square. It serves as the
// window and tray icon and as the float window's picture.
namespace ProgramPicture {
// A square picture of `size` pixels with a transparent background outside the rounded square.
QPixmap pixmap(int size);
// The picture in the usual icon sizes.
QIcon icon();
}  // namespace ProgramPicture
