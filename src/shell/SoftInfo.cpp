// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftInfo.h"

#include <sodium.h>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include "common/ProductInfo.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DesktopServices.h"
#include "platform/gui/DialogService.h"

namespace SoftInfo {

// The help page is help.html in the program folder.
QString helpFilePath() {
    return ProgramFolder::filePath(u"help.html");
}

QString helpMissingText(const QString& path) {
    return QStringLiteral("帮助文件") + path + QStringLiteral("不存在！");
}

// Lines are joined with a single carriage return; the last line fills in the Qt and libsodium
// versions passed in.
QString aboutText(const QString& qtVersion, const QString& sodiumVersion) {
    const QStringList lines = {
        QStringLiteral("软件名称：") + ProductInfo::name(),
        QStringLiteral("软件版本：") + ProductInfo::version(),
        QStringLiteral("作者：") + ProductInfo::maker(),
        QStringLiteral("作者邮箱：") + ProductInfo::contact(),
        ProductInfo::rights(),
        QStringLiteral("许可协议：") + ProductInfo::licence(),
        QStringLiteral("使用的库：Qt %1，libsodium %2").arg(qtVersion, sodiumVersion),
    };
    return lines.join(u'\r');
}

void Help(QWidget* XHandle, DialogService& dialogs, ShellOpener& shell) {
    const QString path = helpFilePath();
    const QFileInfo file(path);
    // isFile fails for a missing path and for a directory; either way the user is told the file
    // does not exist and nothing is opened.
    if (!file.isFile()) {
        dialogs.information(XHandle, QStringLiteral("提示信息"), helpMissingText(path));
        return;
    }
    // A desktop without a default program for web pages must not look like success.
    if (!shell.open(QUrl::fromLocalFile(file.absoluteFilePath())))
        dialogs.warning(
            XHandle, QStringLiteral("提示信息"),
            QStringLiteral("无法打开帮助文件") + path + QStringLiteral("：桌面没有可以打开网页的默认程序。"));
}

// Both versions are read at run time from the loaded libraries, not from the headers used to build
// the program.
void About(QWidget* XHandle, DialogService& dialogs) {
    dialogs.information(
        XHandle, QStringLiteral("关于本软件"),
        aboutText(QString::fromLatin1(qVersion()), QString::fromLatin1(sodium_version_string())));
}

}  // namespace SoftInfo
