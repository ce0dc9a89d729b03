// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileErrorText.h"

#include <QCoreApplication>

#include <cerrno>

namespace FileErrorText {

namespace {
// Translates in the "FileErrorText" context. Every source below is marked with QT_TRANSLATE_NOOP
// under that same context, so this lookup can find it.
QString text(const char* source) {
    return QCoreApplication::translate("FileErrorText", source);
}
}  // namespace

// Related codes share one text: EACCES with EPERM, ENOSPC with EDQUOT, EMFILE with ENFILE, EBUSY
// with ETXTBSY, and ENXIO with ENODEV. Any value not listed gets the generic text with the number
// put in %1.
QString fromErrno(int error) {
    switch (error) {
        case ENOENT:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "文件或文件夹不存在"));
        case EACCES:
        case EPERM:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "没有权限"));
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return text(QT_TRANSLATE_NOOP("FileErrorText", "磁盘已满"));
        case EFBIG:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "文件超过了系统允许的大小"));
        case EISDIR:
            // The same text BoundedFile::Reader gives when its own type check finds a folder.
            return isFolder();
        case ENOTDIR:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "路径中有一段不是文件夹"));
        case EROFS:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "磁盘是只读的"));
        case ENAMETOOLONG:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "文件名过长"));
        case ELOOP:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "符号链接过多"));
        case EMFILE:
        case ENFILE:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "打开的文件过多"));
        case ENOMEM:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "内存不足"));
        case EBUSY:
        case ETXTBSY:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "文件正在使用中"));
        case EEXIST:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "文件已存在"));
        case EPIPE:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "接收数据的一方已关闭"));
        case ENXIO:
        case ENODEV:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "设备不可用"));
        case EIO:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "读写设备时出错"));
        default:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "系统错误%1")).arg(error);
    }
}

// A saved errno names the cause more exactly than Qt's error kind, so any nonzero value wins.
QString fromDevice(QFileDevice::FileError error, int savedErrno) {
    if (savedErrno != 0)
        return fromErrno(savedErrno);
    switch (error) {
        // NoError is grouped with ReadError and gets the read-failure text.
        case QFileDevice::NoError:
        case QFileDevice::ReadError:
            return readFailed();
        case QFileDevice::WriteError:
            return writeFailed();
        case QFileDevice::ResourceError:
            // Qt reports a full disk this way.
            return fromErrno(ENOSPC);
        case QFileDevice::OpenError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "无法打开"));
        case QFileDevice::RemoveError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "无法删除"));
        case QFileDevice::RenameError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "无法改名"));
        case QFileDevice::CopyError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "无法复制"));
        case QFileDevice::ResizeError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "无法改变文件大小"));
        case QFileDevice::PermissionsError:
            // Reuses the errno text for missing permission, so both paths report it in the same
            // words.
            return fromErrno(EPERM);
        case QFileDevice::AbortError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "操作已中止"));
        case QFileDevice::TimeOutError:
            return text(QT_TRANSLATE_NOOP("FileErrorText", "操作超时"));
        case QFileDevice::PositionError:
        // These kinds have no text of their own and fall through to the generic one after the
        // switch.
        case QFileDevice::FatalError:
        case QFileDevice::UnspecifiedError:
            break;
    }
    return text(QT_TRANSLATE_NOOP("FileErrorText", "文件操作失败"));
}

// Puts the line-and-column text from xmlPosition inside the document message, so both read the
// same way.
QString notXml(qint64 line, qint64 column) {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "不是可读的XML文档（%1）")).arg(xmlPosition(line, column));
}

QString xmlPosition(qint64 line, qint64 column) {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "第%1行第%2列有误")).arg(line).arg(column);
}

QString isFolder() {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "这是文件夹，不是文件"));
}

QString notRegular() {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "不是普通文件（文件夹、设备或管道）"));
}

// Shows whole MiB by integer division, dropping any remainder: the default limit of 268435456
// bytes shows as 256.
QString tooLarge(qint64 limitBytes) {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "文件大于%1 MB")).arg(limitBytes / (1024 * 1024));
}

QString readFailed() {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "读取失败"));
}

QString writeFailed() {
    return text(QT_TRANSLATE_NOOP("FileErrorText", "写入失败"));
}

}  // namespace FileErrorText
