// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpgradeChecks.h"

namespace UpgradeChecks {

QString configAlert(const QString& version, const QString& path, bool pathExists) {
    if (version.isEmpty())
        return QStringLiteral("配置版本不能为空！");
    if (path.isEmpty())
        return QStringLiteral("配置文件地址不能为空！");
    if (!pathExists)
        return QStringLiteral("配置文件不存在！请重新选择。");
    return {};
}

QString randAlert(bool listEmpty, const QString& outputFolder) {
    if (listEmpty)
        return QStringLiteral("文件列表不能为空！");
    if (outputFolder.isEmpty())
        return QStringLiteral("输出文件夹不能为空！");
    return {};
}

QString replaceQuestion(qsizetype existing) {
    return QStringLiteral("输出文件夹中已有%1个同名文件，升级后它们将被替换。\r是否继续升级？").arg(existing);
}

}  // namespace UpgradeChecks
