// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/ModeForm.h"

// The list of files that the file, image and audio windows share.
namespace FileListForm {

// The first check of the three windows: the list holds at least one file. `rows` counts the list's
// files, 0 while it shows only its blank row.
ModeCheck checkList(int rows);

}  // namespace FileListForm
