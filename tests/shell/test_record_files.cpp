// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "ShellFixture.h"
#include "platform/BoundedFile.h"
#include "processing/gui/RecordEditor.h"
#include "shell/RandomFile.h"
#include "support/TestFiles.h"

#include <sys/stat.h>

// Each slot drives a real record window from the shell fixture against files in one temporary
// folder. File dialogs and message boxes are answered from queues the fixture holds, so nothing
// waits for a user.
class TestRecordFiles : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    // Lives as long as the test object, so files written by one slot stay for later slots; slots
    // that reuse a name remove what they create.
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    // The answer is queued before the action fires, because the command asks the fixture's dialog
    // for a file name as soon as it is triggered.
    void save(RecordWindow& window, const QString& fileName) {
        fixture.dialogs().fileAnswers.enqueue(fileName);
        window.menus().save->trigger();
    }
    void open(RecordWindow& window, const QString& fileName) {
        fixture.dialogs().fileAnswers.enqueue(fileName);
        window.menus().open->trigger();
    }

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // No answers are queued here, so both dialogs are only recorded. Saving defaults to txt while
    // opening defaults to rand, and both must list the same three filters in the same order.
    void dialogsOfferTheThreeKinds() {
        RecordWindow& window = fixture.open();
        window.menus().save->trigger();
        window.menus().open->trigger();
        const auto& shown = fixture.dialogs().shown;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, QString("保存随机数记录"));
        QCOMPARE(shown[0].file.defaultSuffix, QString("txt"));
        QCOMPARE(shown[1].title, QString("打开随机数记录"));
        QCOMPARE(shown[1].file.defaultSuffix, QString("rand"));
        const QStringList filters{"随机数文件(*.rand)", "带格式的文本文件(*.rtf)", "纯文本文件(*.txt)"};
        QCOMPARE(shown[0].file.filters, filters);
        QCOMPARE(shown[1].file.filters, filters);
    }

    // A big file is read on a worker while the window keeps answering; a broken big file leaves the
    // record as it was and names the file.
    void bigFilesOpenInTheBackground() {
        RecordWindow& window = fixture.open();
        window.setRecordText("kept  ");
        QString record;
        // 600,000 numbers, each followed by two spaces, make a text of several megabytes, large
        // enough for the window's background read.
        for (int i = 0; i < 600000; ++i)
            record += QString::number(i) + "  ";
        record += "\r\n中文  ";
        writeBytes(path("big.txt"), record.toUtf8());
        open(window, path("big.txt"));
        // isOpeningFile stays true until the worker hands its result back, so polling it for up to
        // 30 seconds waits for the read without blocking events.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isOpeningFile(), 30000);
        QCOMPARE(window.recordText(), record);

        // An RTF header followed by 5 << 20 = 5,242,880 opening braces. The load must fail, keep
        // the record from the previous open and show exactly one message naming the file.
        writeBytes(path("broken.rand"), "{\\rtf1 " + QByteArray(5 << 20, '{'));
        open(window, path("broken.rand"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isOpeningFile(), 30000);
        QCOMPARE(window.recordText(), record);
        QCOMPARE(fixture.dialogs().messages().size(), 1);
        QVERIFY(fixture.dialogs().messages().constFirst().contains(path("broken.rand")));
    }

    void richFileKeepsTextAndFont() {
        RecordWindow& window = fixture.open();
        window.setRecordText("1  2  \r\n中文  ");
        QFont font("DejaVu Sans");
        font.setPointSize(14);
        font.setBold(true);
        // The font and both palette colors are set on the editor directly, so the saved file can
        // be checked for what it carries.
        window.randrecord()->setFont(font);
        QPalette palette = window.randrecord()->palette();
        palette.setColor(QPalette::Text, Qt::red);
        palette.setColor(QPalette::Base, Qt::yellow);
        window.randrecord()->setPalette(palette);
        save(window, path("a.rand"));
        // A ".rand" save writes RTF, so the same bytes copied under ".rtf" must open the same way.
        QVERIFY(fileBytes(path("a.rand")).startsWith("{\\rtf"));
        QVERIFY(QFile::copy(path("a.rand"), path("copy.rtf")));

        for (const QString& name : {QString("a.rand"), QString("copy.rtf")}) {
            // A fresh window for each name makes sure the font and colors come from the file and
            // not from the editor the save used.
            fixture.reset();
            RecordWindow& again = fixture.open();
            open(again, path(name));
            QCOMPARE(again.recordText(), QString("1  2  \r\n中文  "));
            QCOMPARE(again.randrecord()->font().family(), QString("DejaVu Sans"));
            QCOMPARE(again.randrecord()->font().pointSize(), 14);
            QVERIFY(again.randrecord()->font().bold());
            QCOMPARE(again.randrecord()->palette().color(QPalette::Text), QColor(Qt::red));
            // Only the text color comes back. The base color is expected to be white, although
            // yellow was set before saving.
            QCOMPARE(again.randrecord()->palette().color(QPalette::Base), QColor(Qt::white));
        }
    }

    void existingFileAsksFirst() {
        RecordWindow& window = fixture.open();
        window.setRecordText("new  ");
        writeBytes(path("old.rand"), "old");
        writeBytes(path("other.txt"), "other");
        // The queued No answers the overwrite question, so the old file keeps its three bytes and
        // the prompt is the only message.
        fixture.dialogs().buttonAnswers.enqueue(QMessageBox::No);
        save(window, path("old.rand"));
        QCOMPARE(fileBytes(path("old.rand")), QByteArray("old"));
        QCOMPARE(fixture.dialogs().messages(),
                 QStringList{"保存|" + path("old.rand") + "已存在\r是否覆盖？"});
        QCOMPARE(fixture.dialogs().shown.last().buttons, QMessageBox::Yes | QMessageBox::No);

        fixture.dialogs().buttonAnswers.enqueue(QMessageBox::Yes);
        save(window, path("old.rand"));
        // After Yes the file is replaced with RTF, and the neighbouring file is left as it was.
        QVERIFY(fileBytes(path("old.rand")).startsWith("{\\rtf"));
        QCOMPARE(fileBytes(path("other.txt")), QByteArray("other"));
    }

    void plainText() {
        RecordWindow& window = fixture.open();
        window.setRecordText("1  \r\n2  ");
        save(window, path("r.txt"));
        // A ".txt" save writes the record text bytes unchanged, with CR LF kept.
        QCOMPARE(fileBytes(path("r.txt")), QByteArray("1  \r\n2  "));

        QFont font("DejaVu Serif");
        font.setPointSize(15);
        window.randrecord()->setFont(font);
        // GBK bytes with a lone LF. The open must decode them and turn the LF into CR LF, while
        // the font set before stays at 15 points because plain text carries none.
        writeBytes(path("gbk.txt"), QByteArray("\xd6\xd0\xce\xc4\n2  "));  // GBK, LF line breaks
        open(window, path("gbk.txt"));
        QCOMPARE(window.recordText(), QString("中文\r\n2  "));
        QCOMPARE(window.randrecord()->font().pointSize(), 15);

        // A ".rand" file holding plain text, as the old-version converter writes it.
        writeBytes(path("old.rand"), "7  8  \r\n9  ");
        open(window, path("old.rand"));
        QCOMPARE(window.recordText(), QString("7  8  \r\n9  "));
    }

    void otherExtensionsIgnored() {
        RecordWindow& window = fixture.open();
        window.setRecordText("keep  ");
        // Extension matching is case-sensitive: an upper-case ".RAND" name is neither written nor
        // read, and no message is shown.
        save(window, path("UPPER.RAND"));
        QVERIFY(!QFile::exists(path("UPPER.RAND")));
        writeBytes(path("x.RAND"), "other");
        open(window, path("x.RAND"));
        QCOMPARE(window.recordText(), QString("keep  "));
        QVERIFY(fixture.dialogs().messages().isEmpty());
    }

    void unreadableFileReportedAndRecordKept() {
        RecordWindow& window = fixture.open();
        window.setRecordText("keep  ");
        // The file was never created, so the open fails with a critical box naming it and the
        // record is untouched.
        open(window, path("missing.rand"));
        QCOMPARE(window.recordText(), QString("keep  "));
        QCOMPARE(fixture.dialogs().shown.last().icon, QMessageBox::Critical);
        QCOMPARE(fixture.dialogs().shown.last().text, path("missing.rand") + "\r文件或文件夹不存在！");
    }

    // A pipe, a device and a folder are refused before anything is read (none of them can block the
    // window or fill the memory), with the file named; the record stays.
    void specialFilesRefusedAndRecordKept_data() {
        // Every row builds the same four entries; the name column picks which one to open, and
        // reason is the text expected after the path and CR.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString notRegular = "不是普通文件（文件夹、设备或管道）！";
        QTest::newRow("pipe") << "pipe.rand" << notRegular;
        QTest::newRow("link to /dev/zero") << "zero.rand" << notRegular;
        // A folder gets its own reason, unlike the pipe and the links to a device.
        QTest::newRow("folder") << "folder.txt"
                                << "这是文件夹，不是文件！";
        QTest::newRow("link to /dev/zero, plain text") << "zero.txt" << notRegular;
    }
    void specialFilesRefusedAndRecordKept() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // All four entries are created for every row. mkfifo and QFile::link fail when the name
        // already exists, which is why the slot removes them at its end.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.rand")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", path("zero.rand")));
        QVERIFY(QFile::link("/dev/zero", path("zero.txt")));
        QVERIFY(QDir(folder.path()).mkdir("folder.txt"));
        RecordWindow& window = fixture.open();
        window.setRecordText("keep  ");
        open(window, path(name));
        QCOMPARE(window.recordText(), QString("keep  "));
        QCOMPARE(fixture.dialogs().shown.last().icon, QMessageBox::Critical);
        QCOMPARE(fixture.dialogs().shown.last().text, path(name) + "\r" + reason);
        // The removals let the next data row create the same names again in the folder, which
        // outlives each row.
        QFile::remove(path("pipe.rand"));
        QFile::remove(path("zero.rand"));
        QFile::remove(path("zero.txt"));
        QDir(folder.path()).rmdir("folder.txt");
    }

    void lineBreaksBecomeCrLf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("record");
        QTest::newRow("crlf kept") << "1  \r\n2  "
                                   << "1  \r\n2  ";
        QTest::newRow("lone lf") << "1  \n2  "
                                 << "1  \r\n2  ";
        QTest::newRow("lone cr") << "1  \r2  "
                                 << "1  \r\n2  ";
        // The lone CR becomes CR LF and the CR LF after it is kept, so the result has two line
        // breaks.
        QTest::newRow("cr before crlf") << "1\r\r\n2"
                                        << "1\r\n\r\n2";
        // LF followed by CR counts as two separate breaks, not one reversed pair, so each becomes
        // CR LF.
        QTest::newRow("lf cr") << "\n\r"
                               << "\r\n\r\n";
        QTest::newRow("none") << "1  2  "
                              << "1  2  ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void lineBreaksBecomeCrLf() {
        QFETCH(QString, text);
        QFETCH(QString, record);
        // recordLines is static and is called without a window, so only the conversion is under
        // test.
        QCOMPARE(RandomFile::recordLines(text), record);
    }

    void commandLineOpensRandFilesOnly() {
        writeBytes(path("start.rand"), "5  ");
        writeBytes(path("start.txt"), "6  ");
        // A ".rand" path given at start is loaded into the record; a ".txt" path leaves the record
        // empty.
        QCOMPARE(fixture.open({path("start.rand")}).recordText(), QString("5  "));
        // The reset between the two opens lets the second window start from nothing.
        fixture.reset();
        QVERIFY(fixture.open({path("start.txt")}).recordText().isEmpty());
    }
};

QTEST_MAIN(TestRecordFiles)
#include "test_record_files.moc"
