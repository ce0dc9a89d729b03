// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "forms/ModeForm.h"

// The file window's form: the list and how many of its files to open. The run itself is FilePicking.
namespace FileModeForm {

// The controls' values; a text still showing its prompt is empty.
struct Inputs {
    int rows = 0;  // files in the list; 0 while it shows only its blank row
    QString count;
};

// The checks in the window's order: the list, then the count (an empty count becomes "1"), which must
// be a number from 1 to the number of rows.
ModeCheck check(const Inputs& inputs);

// The number of files to open, after a passed check.
int count(const Inputs& inputs);

}  // namespace FileModeForm
