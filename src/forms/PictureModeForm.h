// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "forms/ModeForm.h"

// The image window's form: the list, the alternation and its interval.
namespace PictureModeForm {

// The controls' values.
struct Inputs {
    int rows = 0;            // pictures in the list; 0 while it shows only its blank row
    bool alternate = false;  // "自动进行图片变换"
    QString interval;        // `xtime`
    bool seconds = true;     // `xunits` shows "秒" (else "毫秒")
};

// The checks in the window's order: the list, then, when the picture is to change on its own, the
// interval: a whole number above 0 whose milliseconds fit a timer.
ModeCheck check(const Inputs& inputs);

// The timer's interval in milliseconds, after a passed check with `alternate` set.
int intervalMs(const Inputs& inputs);

}  // namespace PictureModeForm
