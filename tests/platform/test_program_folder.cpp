// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ProgramFolder.h"
#include "support/TestFiles.h"

// Tests change the home variable. initTestCase saves it once, and cleanup puts the saved bytes
// back after every test function, so one test's setting does not carry into the next.
class TestProgramFolder : public QObject {
    Q_OBJECT
private:
    QByteArray savedHome_;

private Q_SLOTS:
    void initTestCase() { savedHome_ = qgetenv("ZORVANE_HOME"); }
    void cleanup() { qputenv("ZORVANE_HOME", savedHome_); }

    void homeVariableWins() {
        QTemporaryDir dir;
        // The path contains "sub/.." and ends in a slash; the expected value shows the folder is
        // cleaned to dir/home.
        qputenv("ZORVANE_HOME", (dir.path() + "/sub/../home/").toUtf8());
        QCOMPARE(ProgramFolder::path(), dir.path() + "/home");
        QCOMPARE(ProgramFolder::filePath(u"images/imgbutton"), dir.path() + "/home/images/imgbutton");
    }

    // Without the variable, the folder is the per-user app data location for a fixed name. With
    // the test's own application name, the path must equal the one computed after the name is set.
    void perUserFolderWithoutHomeVariable() {
        qunsetenv("ZORVANE_HOME");
        const QString otherName = ProgramFolder::path();
        QVERIFY2(otherName.endsWith("/Zorvane"), qPrintable(otherName));
        const QString savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("Zorvane");
        const QString appData =
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        const QString named = ProgramFolder::path();
        // The name is restored before comparing, because a failing QCOMPARE returns at once and
        // would leave it changed.
        QCoreApplication::setApplicationName(savedName);
        QCOMPARE(named, appData);
        // The folder does not depend on which program asks.
        QCOMPARE(otherName, named);
    }

    // prepare copies each shipped file that is missing from the home folder, keeping subfolders,
    // and lists the copied relative paths. config.xml already exists there, so the user's version
    // stays and is not listed.
    void prepareCopiesMissingFilesOnly() {
        QTemporaryDir shipped;
        writeBytes(shipped.filePath("timepass.dat"), "0 s\r\n");
        writeBytes(shipped.filePath("config.xml"), "<shipped/>");
        writeBytes(shipped.filePath("images/imgbutton/ok.png"), "png");
        QTemporaryDir home;
        qputenv("ZORVANE_HOME", (home.path() + "/zorvane").toUtf8());
        writeBytes(home.filePath("zorvane/config.xml"), "<user's own/>");

        ProgramFolder::PrepareResult result = ProgramFolder::prepare(shipped.path());
        QVERIFY2(result.ok, qPrintable(result.errors.join('\n')));
        // The expected list is in name order: the images path sorts before timepass.dat.
        QCOMPARE(result.copied, (QStringList{"images/imgbutton/ok.png", "timepass.dat"}));
        QCOMPARE(fileBytes(home.filePath("zorvane/config.xml")), QByteArray("<user's own/>"));
        QCOMPARE(fileBytes(home.filePath("zorvane/timepass.dat")), QByteArray("0 s\r\n"));
        QCOMPARE(fileBytes(home.filePath("zorvane/images/imgbutton/ok.png")), QByteArray("png"));

        // The user changes a copied file; the next start keeps it.
        writeBytes(home.filePath("zorvane/timepass.dat"), "5000 s\r\n");
        // A second run finds every file present, copies nothing, and keeps the user's change.
        result = ProgramFolder::prepare(shipped.path());
        QVERIFY(result.ok);
        QVERIFY(result.copied.isEmpty());
        QCOMPARE(fileBytes(home.filePath("zorvane/timepass.dat")), QByteArray("5000 s\r\n"));
    }

    void missingShippedFolderIsReported() {
        QTemporaryDir home;
        qputenv("ZORVANE_HOME", home.path().toUtf8());
        // A shipped folder that does not exist must fail with exactly one error.
        const ProgramFolder::PrepareResult result = ProgramFolder::prepare(home.filePath("no-such-data"));
        QVERIFY(!result.ok);
        QCOMPARE(result.errors.size(), 1);
    }

    void shippedDataFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no time-out") << "timepass.dat" << QByteArray("0 s\r\n");
        // The rows pin the shipped files byte for byte, CRLF endings included.
        QTest::newRow("batch newline off, count 1") << "newline.dat" << QByteArray("0 1\r\n");
    }
    void shippedDataFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // ZORVANE_TEST_DATA is tests/data; the shipped files lie in data/ at the top.
        QCOMPARE(fileBytes(QStringLiteral(ZORVANE_TEST_DATA) + "/../../data/" + name), content);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
