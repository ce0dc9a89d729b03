// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SoundModeForm.h"

#include "forms/FileListForm.h"

namespace SoundModeForm {

ModeCheck check(const Inputs& in) {
    // Only the row count is checked, as in SdModeForm, through FileListForm::checkList.
    return FileListForm::checkList(in.rows);
}

}  // namespace SoundModeForm
