// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "common/MessageText.h"
#include "platform/BoundedFile.h"
#include "platform/FileErrorText.h"
#include "platform/InterfaceLanguage.h"
#include "platform/SafeFile.h"
#include "platform/XmlFile.h"
#include "support/TestFiles.h"

namespace {

// The end marks a message finishes with; a message shown to the user has exactly one.
int endMarks(const QString& text) {
    static const QString marks = QStringLiteral("。！？.!?");
    int count = 0;
    for (qsizetype i = text.size() - 1; i >= 0 && marks.contains(text.at(i)); --i)
        ++count;
    return count;
}

// Runs a write with the file-size limit set, as a full disk stops one part-way.
SafeFile::Result writeWithSizeLimit(const QString& path, qint64 size) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    const SafeFile::Result result = SafeFile::write(path, QByteArray(size, 'z'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

// Writes to /dev/full, which takes nothing: the disk is full.
SafeFile::Result writeToFullDevice() {
    QFile device(QStringLiteral("/dev/full"));
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, QStringLiteral("/dev/full cannot be opened")};
    return SafeFile::writeAll(device, QByteArray(100, 'x'));
}

// A file whose permissions forbid reading. Root reads it all the same: then the reader's errno is the
// one a user without the right gets, given to the mapping the reader uses.
QString unreadableFileError(const QString& path) {
    writeBytes(path, "secret");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (::geteuid() == 0)
        return FileErrorText::fromErrno(EACCES);
    return BoundedFile::read(path).error;
}

}  // namespace

class TestFileErrorText : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // The failures of real files, each the reason the reading or writing function gives.
    QString failureOf(const QString& failure) {
        if (failure == u"missing file")
            return BoundedFile::read(m_dir.filePath(QStringLiteral("missing.rand"))).error;
        if (failure == u"missing folder")
            return SafeFile::write(m_dir.filePath(QStringLiteral("no-folder/config.xml")), "x").error;
        if (failure == u"folder read")
            return XmlFile::read(m_dir.path()).error;
        if (failure == u"folder written")
            return SafeFile::write(m_dir.path(), "x").error;
        if (failure == u"no permission")
            return unreadableFileError(m_dir.filePath(QStringLiteral("locked.ini")));
        if (failure == u"disk full")
            return writeToFullDevice().error;
        if (failure == u"file size limit")
            return writeWithSizeLimit(m_dir.filePath(QStringLiteral("big.rand")), 100'000).error;
        if (failure == u"too big") {
            const QString path = m_dir.filePath(QStringLiteral("big.txt"));
            QFile big(path);
            if (!big.open(QIODevice::WriteOnly) || !big.resize(1024 * 1024 + 1))
                return QStringLiteral("big.txt cannot be made");
            big.close();
            return BoundedFile::read(path, 1024 * 1024).error;
        }
        if (failure == u"device")
            return BoundedFile::read(QStringLiteral("/dev/zero")).error;
        if (failure == u"bad XML") {
            const QString path = m_dir.filePath(QStringLiteral("style.xml"));
            writeBytes(path, "<?xml version=\"1.0\"?>\n<Styles>\n  <sframe></frame>\n</Styles>\n");
            return XmlFile::read(path).error;
        }
        return QStringLiteral("unknown row");
    }

private Q_SLOTS:
    // A table of file failures: the reason is the interface's own text, never the system's English, and
    // the message built of it ends with exactly one mark.
    void fileFailures_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("systemErrno");  // the errno whose system text must not show; 0: none
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing file" << ENOENT << "文件或文件夹不存在";
        QTest::newRow("missing folder") << "missing folder" << ENOENT << "文件或文件夹不存在";
        QTest::newRow("folder read") << "folder read" << EISDIR << "这是文件夹，不是文件";
        QTest::newRow("folder written") << "folder written" << EISDIR << "这是文件夹，不是文件";
        QTest::newRow("no permission") << "no permission" << EACCES << "没有权限";
        QTest::newRow("disk full (/dev/full)") << "disk full" << ENOSPC << "磁盘已满";
        QTest::newRow("file size limit") << "file size limit" << EFBIG << "文件超过了系统允许的大小";
        QTest::newRow("too big") << "too big" << EFBIG << "文件大于1 MB";
        QTest::newRow("device") << "device" << 0 << "不是普通文件（文件夹、设备或管道）";
        QTest::newRow("bad XML at line 3, column 18")
            << "bad XML" << 0 << "不是可读的XML文档（第3行第18列有误）";
    }
    void fileFailures() {
        QFETCH(QString, failure);
        QFETCH(int, systemErrno);
        QFETCH(QString, reason);
        const QString error = failureOf(failure);
        QCOMPARE(error, reason);
        if (systemErrno != 0)
            QVERIFY(!error.contains(qt_error_string(systemErrno)));
        const QString message = MessageText::withReason(QStringLiteral("无法读取“a.rand”"), error);
        QCOMPARE(message, "无法读取“a.rand”：" + reason + "！");
        QCOMPARE(endMarks(message), 1);
    }

    // Every errno the mapping names has its own text, and one it does not know still says no English.
    void errnoTexts_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("EPERM") << EPERM << "没有权限";
        QTest::newRow("EDQUOT") << EDQUOT << "磁盘已满";
        QTest::newRow("ENOTDIR") << ENOTDIR << "路径中有一段不是文件夹";
        QTest::newRow("EROFS") << EROFS << "磁盘是只读的";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "文件名过长";
        QTest::newRow("EPIPE") << EPIPE << "接收数据的一方已关闭";
        QTest::newRow("EIO") << EIO << "读写设备时出错";
        QTest::newRow("unknown") << EPROTO << QStringLiteral("系统错误%1").arg(EPROTO);
    }
    void errnoTexts() {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(FileErrorText::fromErrno(error), text);
    }

    // A device without an errno still says what kind of failure it was.
    void deviceErrorKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("savedErrno");
        QTest::addColumn<QString>("text");
        QTest::newRow("errno wins") << int(QFileDevice::WriteError) << ENOSPC << "磁盘已满";
        QTest::newRow("full disk by kind") << int(QFileDevice::ResourceError) << 0 << "磁盘已满";
        QTest::newRow("write") << int(QFileDevice::WriteError) << 0 << "写入失败";
        QTest::newRow("read") << int(QFileDevice::ReadError) << 0 << "读取失败";
        QTest::newRow("rename") << int(QFileDevice::RenameError) << 0 << "无法改名";
        QTest::newRow("remove") << int(QFileDevice::RemoveError) << 0 << "无法删除";
        QTest::newRow("unspecified") << int(QFileDevice::UnspecifiedError) << 0 << "文件操作失败";
    }
    void deviceErrorKinds() {
        QFETCH(int, kind);
        QFETCH(int, savedErrno);
        QFETCH(QString, text);
        QCOMPARE(FileErrorText::fromDevice(QFileDevice::FileError(kind), savedErrno), text);
    }

    // Parts that bring their own marks make a message with one mark, the one asked for.
    void oneEndMark_data() {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("expected");
        const int stop = int(MessageText::Mark::FullStop);
        const int bang = int(MessageText::Mark::Exclamation);
        QTest::newRow("parser text with its period")
            << "第1行"
            << "Start tag expected." << stop << "第1行：Start tag expected。";
        QTest::newRow("reason that ends with a bang") << "文件“a”"
                                                      << "不能打开！" << stop << "文件“a”：不能打开。";
        QTest::newRow("both parts marked") << "无法读取！"
                                           << "磁盘已满！！" << bang << "无法读取：磁盘已满！";
        QTest::newRow("plain parts") << "无法写入“b”"
                                     << "没有权限" << bang << "无法写入“b”：没有权限！";
        QTest::newRow("no reason") << "升级失败。"
                                   << "" << bang << "升级失败！";
        QTest::newRow("a dot inside stays") << "无法读取“a.rand”"
                                            << "文件大于1 MB" << stop << "无法读取“a.rand”：文件大于1 MB。";
    }
    void oneEndMark() {
        QFETCH(QString, lead);
        QFETCH(QString, reason);
        QFETCH(int, mark);
        QFETCH(QString, expected);
        const QString message = MessageText::withReason(lead, reason, MessageText::Mark(mark));
        QCOMPARE(message, expected);
        QCOMPARE(endMarks(message), 1);
        QCOMPARE(MessageText::sentence(u"不能打开！。"), QStringLiteral("不能打开！"));
        QCOMPARE(MessageText::sentence(u"", MessageText::Mark::FullStop), QString());
    }

    // In the English interface the same failures read in English, with an English colon and mark.
    void englishInterface_data() { fileFailures_data(); }
    void englishInterface() {
        QFETCH(QString, failure);
        // Installed for this row only: the rows before and after read Chinese.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("zorvane_en"), InterfaceLanguage::translationFolder()));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const auto removed = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        const QString error = failureOf(failure);
        const QString message = MessageText::withReason(u"Cannot read “a.rand”", error);
        for (const QChar c : message)
            QVERIFY2(c.unicode() < 0x3000 || c.unicode() > 0xFFEF, qPrintable(message));
        QVERIFY2(message.startsWith(u"Cannot read “a.rand”: "), qPrintable(message));
        QVERIFY2(message.endsWith(u'!'), qPrintable(message));
        QCOMPARE(endMarks(message), 1);
    }
};

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "test_file_error_text.moc"
