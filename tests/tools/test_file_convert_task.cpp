// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "support/TestFiles.h"
#include "tools/FileConvertTask.h"

namespace {

using Status = FileConvertTask::Outcome::Status;

// Builds an old INI configuration with CRLF line ends: a [main] section holding the count, then
// sections [1]..[count] named c1, c2 and so on, each a list mode. A count of 0 gives only the
// [main] section.
QByteArray oldConfig(int count) {
    QByteArray text = "[main]\r\nconfigcount=" + QByteArray::number(count) + "\r\n";
    for (int i = 1; i <= count; ++i)
        text += "[" + QByteArray::number(i) + "]\r\nname=c" + QByteArray::number(i) +
                "\r\nmode=list\r\nquery=[a b c]%[1]%[]\r\n";
    return text;
}

// A temporary folder per test, removed with the object. All paths in a test are taken inside it.
struct Folder {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Fields in order: version "V1.5", the old INI under old/, the delete-old flag, the
    // delete-current flag, the new document and its kept copy.
    FileConvertTask::ConfigRequest config(bool deleteOld = false, bool deleteCurrent = false) const {
        return {"V1.5",        path("old/config.ini"), deleteOld,
                deleteCurrent, path("config.xml"),     path("config.~xml")};
    }
    // Lists only files at the top level, so the old/ subfolder never shows up in the comparisons.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
};

// Runs `write` with a file-size limit, as a full disk would stop it.
template <typename Write>
auto withSizeLimit(rlim_t bytes, Write write) {
    // Keeps the current limits so they can be restored after `write`.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ would end the process once the limit is passed. Ignoring it makes the write fail
    // with an error instead, as a full disk would.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    // The limit and the signal handler are restored before the result is returned, so later tests
    // write freely.
    auto result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return result;
}

}  // namespace

class TestFileConvertTask : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The previous document is kept as config.~xml (an older kept copy is replaced), or not at all.
    void configReplacesDocument_data() {
        QTest::addColumn<bool>("deleteOld");
        QTest::addColumn<bool>("deleteCurrent");
        QTest::addColumn<bool>("earlierKept");
        QTest::addColumn<QStringList>("files");
        // Plain keep: the replaced document becomes config.~xml.
        QTest::newRow("keep") << false << false << false << QStringList{"config.xml", "config.~xml"};
        // An existing config.~xml is overwritten with the newly replaced document, so the list of
        // files stays the same.
        QTest::newRow("keep replaces an earlier copy")
            << false << false << true << QStringList{"config.xml", "config.~xml"};
        // With delete-current, no kept copy is written.
        QTest::newRow("delete current") << false << true << false << QStringList{"config.xml"};
        // Delete-old also removes the old INI, which the check at the end covers.
        QTest::newRow("delete old too") << true << true << false << QStringList{"config.xml"};
    }
    void configReplacesDocument() {
        QFETCH(bool, deleteOld);
        QFETCH(bool, deleteCurrent);
        QFETCH(bool, earlierKept);
        QFETCH(QStringList, files);
        Folder folder;
        writeBytes(folder.path("old/config.ini"), oldConfig(2));
        writeBytes(folder.path("config.xml"), "<previous/>");
        if (earlierKept)
            writeBytes(folder.path("config.~xml"), "<earlier/>");
        QStringList progress;
        // An empty stop token means no stop. The callback collects each progress text.
        const auto outcome = FileConvertTask::upgradeConfig(
            folder.config(deleteOld, deleteCurrent), {}, [&](const QString& text, int) { progress << text; });
        QCOMPARE(outcome.status, Status::Success);
        QVERIFY(outcome.written);
        QCOMPARE(progress.size(), 4);
        QCOMPARE(folder.files(), files);
        // Count="2" matches the two sections written by oldConfig(2).
        QVERIFY(fileBytes(folder.path("config.xml")).contains(R"(<Configs Count="2">)"));
        // Only when a copy was kept must it hold the document that was replaced, not the earlier
        // copy.
        if (!deleteCurrent)
            QCOMPARE(fileBytes(folder.path("config.~xml")), "<previous/>");
        QCOMPARE(QFile::exists(folder.path("old/config.ini")), !deleteOld);
    }

    void configNothingWritten_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // An INI with no configurations fails with a message; another version does nothing; a stop
        // gives Stopped. In every row the files must stay as they were.
        QTest::newRow("empty") << QByteArray("[main]\r\nconfigcount=0\r\n") << "V1.5" << false
                               << int(Status::Failure) << "配置文件内没有任何内容，升级失败！";
        QTest::newRow("other version") << oldConfig(1) << "V1.4" << false << int(Status::Nothing) << "";
        QTest::newRow("stopped") << oldConfig(3) << "V1.5" << true << int(Status::Stopped) << "";
    }
    void configNothingWritten() {
        QFETCH(QByteArray, old);
        QFETCH(QString, version);
        QFETCH(bool, stop);
        QFETCH(int, status);
        QFETCH(QString, message);
        Folder folder;
        writeBytes(folder.path("old/config.ini"), old);
        writeBytes(folder.path("config.xml"), "<previous/>");
        std::stop_source source;
        // Delete-old is on, so finding the INI still present at the end shows that nothing was
        // deleted.
        FileConvertTask::ConfigRequest request = folder.config(true, false);
        request.version = version;
        const auto outcome =
            FileConvertTask::upgradeConfig(request, source.get_token(), [&](const QString&, int) {
                // The stop is asked for from the first progress report.
                if (stop)
                    source.request_stop();
            });
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(outcome.message, message);
        QCOMPARE(folder.files(), QStringList{"config.xml"});
        QCOMPARE(fileBytes(folder.path("config.xml")), "<previous/>");
        QVERIFY(QFile::exists(folder.path("old/config.ini")));
    }

    // A full disk while config.xml is replaced: the old document stays whole and the message names it.
    void configFullDisk() {
        Folder folder;
        // Two hundred configurations make the new document larger than the 4096-byte limit below.
        writeBytes(folder.path("old/config.ini"), oldConfig(200));
        writeBytes(folder.path("config.xml"), "<previous/>");
        const auto outcome =
            withSizeLimit(4096, [&] { return FileConvertTask::upgradeConfig(folder.config(true)); });
        QCOMPARE(outcome.status, Status::Failure);
        QVERIFY2(outcome.message.contains(QDir::toNativeSeparators(folder.path("config.xml"))),
                 qPrintable(outcome.message));
        QVERIFY2(outcome.message.endsWith("：文件超过了系统允许的大小！"), qPrintable(outcome.message));
        // The earlier document is unchanged although the write failed.
        QCOMPARE(fileBytes(folder.path("config.xml")), "<previous/>");
        QVERIFY(QFile::exists(folder.path("old/config.ini")));
        // A config.~xml still sits beside config.xml after the failure.
        QCOMPARE(folder.files(), (QStringList{"config.xml", "config.~xml"}));
    }

    // Three inputs, the middle one absent. The present ones are written with values separated by
    // two spaces.
    void randConvertsAndListsMissing() {
        Folder folder;
        writeBytes(folder.path("in/a.rand"), "1 2 3");
        writeBytes(folder.path("in/b.rand"), "4 5");
        QVERIFY(QDir().mkpath(folder.path("out")));
        const FileConvertTask::RandRequest request{"V1.4",
                                                   folder.path("out"),
                                                   {{"a.rand", folder.path("in/a.rand")},
                                                    {"gone.rand", folder.path("in/gone.rand")},
                                                    {"b.rand", folder.path("in/b.rand")}}};
        QList<QPair<QString, int>> progress;
        const auto outcome = FileConvertTask::upgradeRand(request, {}, [&](const QString& text, int row) {
            progress.append({text, row});
        });
        QCOMPARE(outcome.status, Status::Success);
        QCOMPARE(outcome.missing, QStringList{folder.path("in/gone.rand")});
        QCOMPARE(fileBytes(folder.path("out/a.rand")), "1  2  3");
        QCOMPARE(fileBytes(folder.path("out/b.rand")), "4  5");
        QCOMPARE(QDir(folder.path("out")).entryList(QDir::Files), (QStringList{"a.rand", "b.rand"}));
        // A missing file shows no progress of its own.
        const QList<QPair<QString, int>> expected{{"升级状态：正在升级文件，已完成33.3%……", 0},
                                                  {"升级状态：正在升级文件，已完成100%……", 2}};
        QCOMPARE(progress, expected);
        // After the run, both written outputs count as existing ones.
        QCOMPARE(FileConvertTask::existingOutputs(request),
                 (QStringList{folder.path("out/a.rand"), folder.path("out/b.rand")}));
    }

    // out/old.rand exists before each row. Outputs are expected only where an input's name meets a
    // file already in out/ or another input of the same name.
    void replacedOutputs_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("existing");
        QTest::newRow("none") << QStringList{"in/a.rand"} << QStringList{};
        QTest::newRow("already in the folder") << QStringList{"in/old.rand"} << QStringList{"out/old.rand"};
        QTest::newRow("two inputs of one name")
            << QStringList{"in/a.rand", "in2/a.rand"} << QStringList{"out/a.rand"};
        // One input given twice lists nothing.
        QTest::newRow("the same input twice") << QStringList{"in/a.rand", "in/a.rand"} << QStringList{};
    }
    void replacedOutputs() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, existing);
        Folder folder;
        writeBytes(folder.path("out/old.rand"), "old");
        FileConvertTask::RandRequest request{"V1.4", folder.path("out"), {}};
        // The output name is the input's last path component, so in/a.rand and in2/a.rand both aim
        // at a.rand.
        for (const QString& input : inputs)
            request.files.append({QFileInfo(input).fileName(), folder.path(input)});
        QStringList expected;
        for (const QString& path : existing)
            expected << folder.path(path);
        QCOMPARE(FileConvertTask::existingOutputs(request), expected);
    }

    // A stop after the first file: it is whole, the second was never begun, no temporary file is left.
    void randStopBetweenFiles() {
        Folder folder;
        writeBytes(folder.path("in/a.rand"), "1 2");
        writeBytes(folder.path("in/b.rand"), "3 4");
        QVERIFY(QDir().mkpath(folder.path("out")));
        std::stop_source source;
        const auto outcome = FileConvertTask::upgradeRand(
            {"V1.4",
             folder.path("out"),
             {{"a.rand", folder.path("in/a.rand")}, {"b.rand", folder.path("in/b.rand")}}},
            source.get_token(), [&](const QString&, int) { source.request_stop(); });
        QCOMPARE(outcome.status, Status::Stopped);
        QVERIFY(outcome.written);
        // Hidden files are listed too, so any temporary file left over would show here.
        QCOMPARE(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.rand"});
        QCOMPARE(fileBytes(folder.path("out/a.rand")), "1  2");
    }

    // A file that cannot be written stops the job there; files written before stay.
    void randFailureStops() {
        Folder folder;
        writeBytes(folder.path("in/a.rand"), "1 2");
        // 3000 sevens with byte 10 turned into a space: two values whose output, about 3001 bytes,
        // passes the 2048-byte limit. a.rand stays far below it.
        writeBytes(folder.path("in/big.rand"), QByteArray(3000, '7').replace(10, 1, " "));
        writeBytes(folder.path("in/c.rand"), "5 6");
        QVERIFY(QDir().mkpath(folder.path("out")));
        // An existing output, so the test can show that a failed write leaves it whole.
        writeBytes(folder.path("out/big.rand"), "old");
        const FileConvertTask::RandRequest request{"V1.4",
                                                   folder.path("out"),
                                                   {{"a.rand", folder.path("in/a.rand")},
                                                    {"big.rand", folder.path("in/big.rand")},
                                                    {"c.rand", folder.path("in/c.rand")}}};
        const auto outcome = withSizeLimit(2048, [&] { return FileConvertTask::upgradeRand(request); });
        QCOMPARE(outcome.status, Status::Failure);
        QCOMPARE(outcome.message,
                 QStringLiteral("无法写入“%1”：%2！")
                     .arg(QDir::toNativeSeparators(folder.path("out/big.rand")), "文件超过了系统允许的大小"));
        QCOMPARE(fileBytes(folder.path("out/a.rand")), "1  2");
        QCOMPARE(fileBytes(folder.path("out/big.rand")), "old");
        // The job stops at big.rand, so c.rand is never begun.
        QVERIFY(!QFile::exists(folder.path("out/c.rand")));
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFileConvertTask)
#include "test_file_convert_task.moc"
