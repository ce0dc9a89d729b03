// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoftInfo.h"

#include <sodium.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include "common/ProductInfo.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DesktopServices.h"
#include "platform/gui/DialogService.h"

namespace SoftInfo {

// Built from the fixed name help.html inside the program folder.
QString helpFilePath() {
    return ProgramFolder::filePath(u"help.html");
}

QString helpMissingText(const QString& path) {
    return QCoreApplication::translate("SoftInfo", "帮助文件%1不存在！").arg(path);
}

// Seven lines. The rights line is used as ProductInfo gives it and is not translated. The last
// line fills both versions in one arg call.
QString aboutText(const QString& qtVersion, const QString& sodiumVersion) {
    const QStringList lines = {
        QCoreApplication::translate("SoftInfo", "软件名称：%1").arg(ProductInfo::name()),
        QCoreApplication::translate("SoftInfo", "软件版本：%1").arg(ProductInfo::version()),
        QCoreApplication::translate("SoftInfo", "作者：%1").arg(ProductInfo::maker()),
        QCoreApplication::translate("SoftInfo", "作者邮箱：%1").arg(ProductInfo::contact()),
        ProductInfo::rights(),
        QCoreApplication::translate("SoftInfo", "许可协议：%1").arg(ProductInfo::licence()),
        QCoreApplication::translate("SoftInfo", "使用的库：Qt %1，libsodium %2")
            .arg(qtVersion, sodiumVersion),
    };
    // Joined with a carriage return, the same separator the other messages here use.
    return lines.join(u'\r');
}

// A missing path, or a folder, gives only the information box. Otherwise the absolute path goes to
// the shell as a local file URL.
void openHelp(QWidget* XHandle, DialogService& dialogs, ShellOpener& shell) {
    const QString path = helpFilePath();
    const QFileInfo file(path);
    if (!file.isFile()) {
        dialogs.information(XHandle, QCoreApplication::translate("SoftInfo", "提示信息"),
                            helpMissingText(path));
        return;
    }
    // A desktop without a default program for web pages must not look like success.
    if (!shell.open(QUrl::fromLocalFile(file.absoluteFilePath())))
        dialogs.warning(
            XHandle, QCoreApplication::translate("SoftInfo", "提示信息"),
            QCoreApplication::translate("SoftInfo", "无法打开帮助文件%1：桌面没有可以打开网页的默认程序。")
                .arg(path));
}

// qVersion and sodium_version_string report the libraries loaded now, not the headers the program
// was built with.
void showAbout(QWidget* XHandle, DialogService& dialogs) {
    dialogs.information(
        XHandle, QCoreApplication::translate("SoftInfo", "关于本软件"),
        aboutText(QString::fromLatin1(qVersion()), QString::fromLatin1(sodium_version_string())));
}

}  // namespace SoftInfo
