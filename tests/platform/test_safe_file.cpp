// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <csignal>

#include "platform/SafeFile.h"
#include "support/TestFiles.h"

namespace {

// A device that takes limit bytes, then fails; with shortWrites it reports a short count first,
// as a full disk does.
class FailingDevice : public QIODevice {
public:
    FailingDevice(qint64 limit, bool shortWrites) : limit_(limit), shortWrites_(shortWrites) {
        open(QIODevice::WriteOnly);
    }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 room = limit_ - taken.size();
        if (room <= 0) {
            // As a full disk does: the system's English text, and the error number.
            setErrorString(QStringLiteral("No space left on device"));
            errno = ENOSPC;
            return shortWrites_ ? 0 : -1;
        }
        const qint64 n = std::min(room, size);
        taken.append(data, n);
        return n;
    }

private:
    qint64 limit_;
    bool shortWrites_;
};

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writeReplacesContent() {
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        writeBytes(path, "old content that is longer");
        const SafeFile::Result result = SafeFile::write(path, "new");
        QVERIFY(result.ok);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"config.xml"});
    }

    void writeTextIsUtf8WithoutBom() {
        QTemporaryDir dir;
        const QString path = dir.filePath("timepass.dat");
        QVERIFY(SafeFile::writeText(path, QString::fromUtf8("默认\r\n")).ok);
        QCOMPARE(fileBytes(path), QString::fromUtf8("默认\r\n").toUtf8());
    }

    void failingDeviceIsReported_data() {
        QTest::addColumn<bool>("shortWrites");
        QTest::newRow("write fails") << false;
        QTest::newRow("write comes up short") << true;
    }
    void failingDeviceIsReported() {
        QFETCH(bool, shortWrites);
        FailingDevice device(10, shortWrites);
        const SafeFile::Result result = SafeFile::writeAll(device, QByteArray(100, 'x'));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("磁盘已满"));
        QCOMPARE(device.taken.size(), 10);
    }

    void writeAllTakesEveryByte() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QByteArray data(100000, 'y');
        QVERIFY(SafeFile::writeAll(buffer, data).ok);
        QCOMPARE(buffer.data(), data);
    }

    // With a file-size limit the kernel stops the write part-way: the old file must survive whole
    // and the failure must be reported, never a truncated file with success.
    void fileSizeLimitKeepsOldFile_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("small, buffered size") << qint64(6000);
        QTest::newRow("large") << qint64(3'000'000);
    }
    void fileSizeLimitKeepsOldFile() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("record.rand");
        const QByteArray old("the old record");
        writeBytes(path, old);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const SafeFile::Result result = SafeFile::write(path, QByteArray(size, 'z'));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("文件超过了系统允许的大小"));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"record.rand"});
    }

    void unwritableFolderIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing-folder/style.xml");
        const SafeFile::Result result = SafeFile::write(path, "x");
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("文件或文件夹不存在"));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
