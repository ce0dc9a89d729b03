// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopArguments.h"

#include <QCoreApplication>

#include "common/ProductInfo.h"

// Scans left to right and stops at the first error, so later arguments are not examined. Options
// and file names may come in any order.
DesktopArguments DesktopArguments::parse(const QStringList& arguments) {
    DesktopArguments parsed;
    // Shared by "--lang X" and "--lang=X". An unknown code leaves language empty and sets the
    // error, which ends the loop.
    const auto setLanguage = [&parsed](const QString& code) {
        parsed.language = InterfaceLanguage::fromCode(code);
        if (!parsed.language)
            parsed.error =
                QCoreApplication::translate("DesktopArguments", "--lang 只接受 zh 或 en，而不是“%1”")
                    .arg(code);
    };
    for (qsizetype i = 0; i < arguments.size() && parsed.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--help" || argument == u"-h") {
            parsed.help = true;
        } else if (argument == u"--version") {
            parsed.version = true;
        } else if (argument == u"--lang") {
            // A trailing "--lang" with nothing after it is an error.
            if (i + 1 >= arguments.size())
                parsed.error = QCoreApplication::translate("DesktopArguments", "--lang 后面缺少 zh 或 en");
            else
                setLanguage(arguments[++i]);
        } else if (argument.startsWith(u"--lang=")) {
            // 7 is the length of "--lang=", so "--lang=en" gives "en".
            setLanguage(argument.mid(7));
        } else if (argument == u"--") {
            // Everything after "--" is a file name, even a name starting with "-".
            parsed.files << arguments.mid(i + 1);
            break;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            parsed.error = QCoreApplication::translate("DesktopArguments", "未知的选项“%1”").arg(argument);
        } else {
            parsed.files << argument;
        }
    }
    return parsed;
}

QString DesktopArguments::helpText() {
    return QCoreApplication::translate(
        "DesktopArguments",
        "用法：zorvane [选项] [记录文件.rand]\n"
        "随机抽取数字、字符、名单、密码、题目等，并保存抽取记录。\n"
        "\n"
        "选项：\n"
        "  --lang zh|en   界面语言（默认按系统区域设置：LANG=en_* 为英文，其余为中文）\n"
        "  -h, --help     显示本帮助并退出\n"
        "  --version      显示版本并退出\n"
        "\n"
        "不打开窗口的功能见 zorvane-cli --help。\n");
}

// The product name, a space, the version and a line break.
QString DesktopArguments::versionText() {
    return ProductInfo::name() + u' ' + ProductInfo::version() + u'\n';
}
