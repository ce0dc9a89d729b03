// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/ModeForm.h"

// The audio window's form: the list is its only input to check.
namespace SoundModeForm {

struct Inputs {
    int rows = 0;  // sounds in the list; 0 while it shows only its blank row
};

ModeCheck check(const Inputs& inputs);

}  // namespace SoundModeForm
