// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SdModeForm.h"

#include "forms/FileListForm.h"

namespace SdModeForm {

ModeCheck check(const Inputs& in) {
    // Only the row count is checked, through the check shared with the other list forms.
    return FileListForm::checkList(in.rows);
}

}  // namespace SdModeForm
