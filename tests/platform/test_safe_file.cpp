// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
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

int failingSync(int) {
    errno = EIO;
    return -1;
}

int failingRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

// Sets a file's modification time `seconds` before now.
void age(const QString& path, int seconds) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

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

    // A save is final only once its bytes are on the disk and its name is in place: a failing fsync (an
    // I/O error the disk reports late) or rename is reported, and the old file stays with no temporary
    // file beside it.
    void failedSyncOrRenameKeepsOldFile_data() {
        QTest::addColumn<bool>("syncFails");
        QTest::addColumn<QString>("error");
        QTest::newRow("fsync fails") << true << QStringLiteral("读写设备时出错");
        QTest::newRow("rename fails") << false << QStringLiteral("系统错误%1").arg(EXDEV);
    }
    void failedSyncOrRenameKeepsOldFile() {
        QFETCH(bool, syncFails);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        writeBytes(path, "old");
        if (syncFails)
            SafeFile::Testing::setSync(&failingSync);
        else
            SafeFile::Testing::setRename(&failingRename);
        const SafeFile::Result result = SafeFile::write(path, "new content");
        SafeFile::Testing::setSync(nullptr);
        SafeFile::Testing::setRename(nullptr);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, error);
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.xml"});
    }

    // A save killed before its rename leaves "NAME.XXXXXX.zsave"; the next save of NAME removes it
    // when it is older than the running program, and nothing else.
    void leftoversOfKilledSavesAreRemoved() {
        QTemporaryDir dir;
        const QString path = dir.filePath("record.rand");
        const QStringList old = {"record.rand.aB3dE9.zsave", "record.rand.ZZZZZZ.zsave"};
        const QStringList kept = {"record.rand.backup",       // a user's file
                                  "record.rand.aB3dE.zsave",  // not names the writer makes
                                  "record.rand.aB-dE9.zsave",
                                  "other.rand.aB3dE9.zsave",    // another file's
                                  "record.rand.Fresh1.zsave"};  // a save running now
        for (const QString& name : old + kept) {
            writeBytes(dir.filePath(name), "partial");
            if (name != u"record.rand.Fresh1.zsave")
                age(dir.filePath(name), 3600);
        }
        QVERIFY(SafeFile::write(path, "saved").ok);
        QStringList expected = kept;
        expected.append("record.rand");
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QCOMPARE(fileBytes(path), QByteArray("saved"));
    }

    // A link stays a link (the file it points to is replaced), and the file keeps its permissions.
    void linkAndPermissionsStay() {
        QTemporaryDir dir;
        const QString target = dir.filePath("real.ini");
        const QString link = dir.filePath("link.ini");
        writeBytes(target, "old");
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::link(target, link));
        QVERIFY(SafeFile::write(link, "new").ok);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(target), QByteArray("new"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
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
