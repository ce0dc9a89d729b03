// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpgradeChecks.h"

#include <QCoreApplication>

namespace UpgradeChecks {

// Checks run in a fixed order and only the first failure is returned: with both version and path
// empty, the alert is the version one. An empty string means the upgrade may start.
QString configAlert(const QString& version, const QString& path, bool pathExists) {
    if (version.isEmpty())
        return QCoreApplication::translate("UpgradeChecks", "配置版本不能为空！");
    if (path.isEmpty())
        return QCoreApplication::translate("UpgradeChecks", "配置文件地址不能为空！");
    if (!pathExists)
        return QCoreApplication::translate("UpgradeChecks", "配置文件不存在！请重新选择。");
    return {};
}

// The file list is checked before the output folder, so an empty list is reported even when the
// folder is empty too.
QString randAlert(bool listEmpty, const QString& outputFolder) {
    if (listEmpty)
        return QCoreApplication::translate("UpgradeChecks", "文件列表不能为空！");
    if (outputFolder.isEmpty())
        return QCoreApplication::translate("UpgradeChecks", "输出文件夹不能为空！");
    return {};
}

// The count fills %1 (3 gives "已有3个同名文件"); the "\r" puts the question on its own line.
QString replaceQuestion(qsizetype existing) {
    return QCoreApplication::translate("UpgradeChecks",
                                       "输出文件夹中已有%1个同名文件，升级后它们将被替换。\r是否继续升级？")
        .arg(existing);
}

}  // namespace UpgradeChecks
