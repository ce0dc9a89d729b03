// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileListForm.h"

#include <QCoreApplication>

namespace FileListForm {

ModeCheck checkList(int rows) {
    // Zero or fewer rows fails. No count rule has run, so countSetToOne is false.
    if (rows <= 0)
        return {QCoreApplication::translate("FileListForm", "文件列表不能为空！"), false};
    return {};
}

}  // namespace FileListForm
