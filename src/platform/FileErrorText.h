// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDevice>
#include <QString>

// What went wrong with a file, said in the interface language: "文件不存在", "没有权限", "磁盘已满",
// "不是可读的XML文档（第3行第7列有误）". These are the only texts that report a system failure to the
// user; the system's and the parsers' own texts ("No such file or directory", "Start tag expected.")
// are English whatever the interface language is, and are never shown.
//
// Each text is a reason without an end mark, to be put after a sentence that names the file and what
// was being done (MessageText::withReason); a message shown alone goes through MessageText::sentence.
namespace FileErrorText {

// The failure of a system call by its errno value.
QString fromErrno(int error);

// The failure of a file device: by `savedErrno` (the errno right after the failed call) when it is set,
// else by the device's error kind.
QString fromDevice(QFileDevice::FileError error, int savedErrno);

// A document that the XML reader stopped at: "不是可读的XML文档（第3行第7列有误）".
QString notXml(qint64 line, qint64 column);
// Where it stopped, for a sentence that says already that the document is no XML: "第3行第7列有误".
QString xmlPosition(qint64 line, qint64 column);

// Texts for what the system call itself does not say.
QString isFolder();
QString notRegular();
QString tooLarge(qint64 limitBytes);
QString readFailed();
QString writeFailed();

}  // namespace FileErrorText
