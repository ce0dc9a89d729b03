// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

#include "platform/IniDocument.h"

// animate.ini in the program folder, read whole and saved whole: a save changes the given keys and
// keeps every other line, atomically.
namespace AnimateFile {

QString path();
// The document; an empty one when the file is missing or cannot be read (every default then).
IniDocument read();
// Applies `change` to the current document and writes it. An empty text on success, else the reason.
QString update(const std::function<bool(IniDocument&)>& change);

}  // namespace AnimateFile
