<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DesktopArguments</name>
    <message>
        <source>--lang 只接受 zh 或 en，而不是“%1”</source>
        <translation>--lang accepts zh or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lang 后面缺少 zh 或 en</source>
        <translation>--lang needs zh or en after it</translation>
    </message>
    <message>
        <source>未知的选项“%1”</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>用法：zorvane [选项] [记录文件.rand]
随机抽取数字、字符、名单、密码、题目等，并保存抽取记录。

选项：
  --lang zh|en   界面语言（默认按系统区域设置：LANG=en_* 为英文，其余为中文）
  -h, --help     显示本帮助并退出
  --version      显示版本并退出

不打开窗口的功能见 zorvane-cli --help。
</source>
        <translation>Usage: zorvane [OPTION]... [RECORD.rand]
Draws random numbers, characters, names from a list, passwords, exercises and more, and keeps a record of them.

Options:
  --lang zh|en   interface language (by default the system locale: English for LANG=en_*, Chinese otherwise)
  -h, --help     display this help and exit
  --version      output version information and exit

For what runs without a window, see zorvane-cli --help.
</translation>
    </message>
</context>
</TS>
