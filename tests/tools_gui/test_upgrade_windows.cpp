// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "documents/ConfigFile.h"
#include "documents/gui/ConfigCenter.h"
#include "modes/gui/FileListPanel.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/IHelp.h"
#include "services/JobSignalling.h"
#include "support/RecordingDialogs.h"
#include "support/TestFiles.h"
#include "tools/gui/ConfigUpgradeWindow.h"
#include "tools/gui/FileConvert.h"
#include "tools/gui/RecordUpgradeWindow.h"
#include "widgets/InputDialog.h"

namespace {

// An old-format ini holding two configurations, "a" and "b". The upgraded config.xml therefore
// holds Count="2" and these two names.
const QByteArray kOldConfig =
    "[main]\r\nconfigcount=2\r\n"
    "[1]\r\nname=a\r\nmode=list\r\nquery=[x]%[1]%[]\r\n"
    "[2]\r\nname=b\r\nmode=list\r\nquery=[y]%[1]%[]\r\n";

// The converter and both windows over recording dialogs, as the program wires them.
struct Upgrade final : ConfigReload {
    QWidget owner;
    RecordingDialogs dialogs;
    IHelp help;
    JobSignalling signalling{&owner, dialogs, help};
    // Passes the fixture as the ConfigReload that the converter calls once a new config.xml is in
    // place.
    FileConvert convert{signalling, dialogs, help, this};
    ConfigUpgradeWindow config{convert, dialogs, help};
    RecordUpgradeWindow rand{convert, dialogs, help};
    int reloads = 0;
    // The reload's answer decides the success text; false gives the "written to config.xml"
    // wording.
    bool reloadShowsList = true;       // what the program's reload answers
    ConfigCenter* reloaded = nullptr;  // when set, the reload opens the new document in this center
    QStringList statuses;
    int workersStarted = 0;
    int workersFinished = 0;

    // Counts each reload. With a center set, success means open() returned no errors; otherwise
    // the fixed answer is returned.
    bool reloadConfig() override {
        ++reloads;
        return reloaded ? reloaded->open(ConfigFile::path()).isEmpty() : reloadShowsList;
    }
    Upgrade() {
        // Collects every status text in order, so tests compare the full progress sequence.
        QObject::connect(&convert, &FileConvert::status,
                         [this](const QString&, const QString& text, int) { statuses << text; });
        QObject::connect(&convert, &FileConvert::taskStarted, [this] { ++workersStarted; });
        QObject::connect(&convert, &FileConvert::workerFinished, [this] { ++workersFinished; });
    }
    template <typename T>
    T* in(QWidget& window, const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* button(QWidget& window, const char* name) { return in<QPushButton>(window, name); }
    QTableWidget* grid() { return in<QTableWidget>(rand, "randfileitem"); }
    // Waits until no job is running, then until every started worker has finished. The final
    // processEvents delivers queued signals before the test checks results.
    void waitIdle() {
        QTRY_VERIFY(!convert.isRunning());
        // A cancelled worker may still be replacing a file: its end comes after its last hand-over.
        QTRY_COMPARE(workersFinished, workersStarted);
        QCoreApplication::processEvents();
    }
    void chooseConfig(const QString& path) {
        // Queues the path the browse dialog returns, then clicks browse, which accepts only an
        // existing file.
        dialogs.fileAnswers.enqueue(path);
        config.browseClick();
    }
};

void clearProgramFolder() {
    // Removes the whole program folder and recreates it empty, so each test starts without
    // config.xml or config.~xml.
    QDir(ProgramFolder::path()).removeRecursively();
    QDir().mkpath(ProgramFolder::path());
}

}  // namespace

class TestUpgradeWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { clearProgramFolder(); }

    void controlsAreNamed() {
        Upgrade u;
        QCOMPARE(u.config.windowTitle(), "旧版本配置升级");
        QCOMPARE(u.rand.windowTitle(), "旧版本rand文件升级");
        QCOMPARE(u.in<QComboBox>(u.config, "configgrade")->currentText(), "V1.5");
        QCOMPARE(u.in<QComboBox>(u.rand, "randfilegrade")->currentText(), "V1.5");
        // The rand window offers two grades. randUpgrade selects index 0.
        QCOMPARE(u.in<QComboBox>(u.rand, "randfilegrade")->count(), 2);
        QCOMPARE(u.rand.statusText(), "升级状态：未升级");
        for (QWidget* window : {static_cast<QWidget*>(&u.config), static_cast<QWidget*>(&u.rand)}) {
            for (QWidget* input : window->findChildren<QWidget*>()) {
                // Every line edit, combo, table and button must carry an accessible name. The
                // object name labels a failure.
                if (qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
                    qobject_cast<QTableWidget*>(input) || qobject_cast<QPushButton*>(input))
                    QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
            }
        }
        for (const char* name :
             {"configpath", "configfpath", "deloldconfig", "delnowconfig", "waitinfo", "goupgrade", "cancel"})
            QVERIFY2(u.config.findChild<QWidget*>(name), name);
        for (const char* name : {"randpath", "randfpath", "randfileitem", "addrandfile", "delrandfile",
                                 "clearrandfile", "goupgrade", "cancel", "waitinfo"})
            QVERIFY2(u.rand.findChild<QWidget*>(name), name);
        // Column 0 holds the row number, so the file name and address headers are in columns 1 and
        // 2.
        const QStringList headers{u.grid()->horizontalHeaderItem(1)->text(),
                                  u.grid()->horizontalHeaderItem(2)->text()};
        QCOMPARE(headers, (QStringList{"文件名", "文件地址"}));
    }

    void configBrowse() {
        Upgrade u;
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        // A missing file is refused, leaving the path empty.
        u.chooseConfig(dir.filePath("gone.ini"));
        QCOMPARE(u.in<QLineEdit>(u.config, "configpath")->text(), QString());
        u.chooseConfig(dir.filePath("config.ini"));
        QCOMPARE(u.in<QLineEdit>(u.config, "configpath")->text(), dir.filePath("config.ini"));
        const FileDialogRequest& asked = u.dialogs.shown.last().file;
        QCOMPARE(asked.title, "请选择旧版本配置文件config.ini");
        // The dialog starts at config.ini in the program folder and adds "ini" when no suffix is
        // typed.
        QCOMPARE(asked.start, ProgramFolder::filePath(u"config.ini"));
        QCOMPARE(asked.defaultSuffix, "ini");
    }

    void configValidation() {
        Upgrade u;
        QTemporaryDir dir;
        // With no path chosen, the click only warns.
        u.config.upgradeClick();
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        u.chooseConfig(dir.filePath("config.ini"));
        // The file is deleted after being chosen, so the second click reaches the existence check
        // instead of the empty-path one.
        QFile::remove(dir.filePath("config.ini"));
        u.config.upgradeClick();
        QCOMPARE(u.dialogs.messages(),
                 (QStringList{"警告|配置文件地址不能为空！", "警告|配置文件不存在！请重新选择。"}));
        QVERIFY(!u.convert.isRunning());
    }

    // The upgrade replaces config.xml, keeps the previous one, shows its texts in order and reloads.
    void configUpgrade() {
        Upgrade u;
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        writeBytes(ConfigFile::path(), "<previous/>");
        u.chooseConfig(dir.filePath("config.ini"));
        u.config.upgradeClick();
        QCOMPARE(u.in<QLabel>(u.config, "waitinfo")->text(), "正在升级配置文件，请等待……");
        QVERIFY(!u.button(u.config, "goupgrade")->isEnabled());
        // The job tag is set while the conversion runs and cleared when it ends.
        QCOMPARE(u.signalling.jobTag, "FileConvert");
        // A second click while the job runs starts nothing, as only one job runs at a time.
        u.config.upgradeClick();  // one job at a time
        u.waitIdle();
        // Two configurations make each phase report half-way then done: conversion at 50% and
        // 100%, then reading at 0% and 100%.
        QCOMPARE(u.statuses, (QStringList{"正在转换数据，已完成50%……", "正在转换数据，已完成100%……",
                                          "正在获取数据，已完成0%……", "正在获取数据，已完成100%……"}));
        // The list already shows the upgrade: the message says so, and where the previous file is.
        QCOMPARE(u.dialogs.messages(),
                 QStringList{"升级成功|配置文件升级成功，升级后的配置已在配置列表中；原来的配置保留在“" +
                             QDir::toNativeSeparators(ProgramFolder::filePath(u"config.~xml")) + "”！"});
        QCOMPARE(u.dialogs.shown.last().icon, QMessageBox::Information);
        QCOMPARE(u.in<QLabel>(u.config, "waitinfo")->text(), QString());
        QVERIFY(u.button(u.config, "goupgrade")->isEnabled());
        QCOMPARE(u.signalling.jobTag, QString());
        QCOMPARE(u.signalling.lastSignal(), 1);
        QCOMPARE(u.reloads, 1);
        // The previous document is kept byte for byte as config.~xml beside the new config.xml.
        QCOMPARE(fileBytes(ProgramFolder::filePath(u"config.~xml")), "<previous/>");
        QVERIFY(fileBytes(ConfigFile::path()).contains(R"(<Configs Count="2">)"));
    }

    // After the upgrade the center holds the new document, so its save keeps the upgrade instead of
    // writing the old configurations back over it.
    void centerFollowsTheUpgrade() {
        Upgrade u;
        InputDialog input(u.dialogs);
        ConfigCenter center(u.dialogs, input, u.help);
        // A center opened on a missing file holds an empty document, so any configurations after
        // the upgrade come from the reload.
        center.open(ConfigFile::path());  // a missing file: an empty document
        u.reloaded = &center;
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        u.chooseConfig(dir.filePath("config.ini"));
        u.config.upgradeClick();
        u.waitIdle();
        QCOMPARE(center.document().names(), (QStringList{"a", "b"}));
        center.save();
        QVERIFY(fileBytes(ConfigFile::path()).contains(R"(<Configs Count="2">)"));
    }

    // The success message says what is true after the upgrade: without a previous config.xml nothing is
    // kept; when the program could not reload the document, only where the configurations were written.
    void configSuccessMessages_data() {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("deleteCurrent");
        QTest::addColumn<bool>("reloaded");
        // The placeholders are replaced below with native-separator paths before comparing.
        QTest::addColumn<QString>("expected");  // %1: config.xml, %2: config.~xml
        QTest::newRow("no previous document")
            << false << false << true << "配置文件升级成功，升级后的配置已在配置列表中！";
        QTest::newRow("previous one deleted")
            << true << true << true << "配置文件升级成功，升级后的配置已在配置列表中！";
        QTest::newRow("previous one kept")
            << true << false << true
            << "配置文件升级成功，升级后的配置已在配置列表中；原来的配置保留在“%2”！";
        QTest::newRow("reload failed")
            << true << false << false << "配置文件升级成功，升级后的配置已写入“%1”！";
    }
    void configSuccessMessages() {
        QFETCH(bool, previous);
        QFETCH(bool, deleteCurrent);
        QFETCH(bool, reloaded);
        QFETCH(QString, expected);
        Upgrade u;
        u.reloadShowsList = reloaded;
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        if (previous)
            writeBytes(ConfigFile::path(), "<previous/>");
        u.chooseConfig(dir.filePath("config.ini"));
        // Checking "delnowconfig" drops the previous document instead of keeping it as
        // config.~xml.
        u.in<QCheckBox>(u.config, "delnowconfig")->setChecked(deleteCurrent);
        u.config.upgradeClick();
        u.waitIdle();
        QString text = expected;
        text.replace("%1", QDir::toNativeSeparators(ConfigFile::path()));
        text.replace("%2", QDir::toNativeSeparators(ProgramFolder::filePath(u"config.~xml")));
        QCOMPARE(u.dialogs.messages(), QStringList{"升级成功|" + text});
        // config.~xml exists only when there was a previous config.xml and it was not deleted.
        QCOMPARE(QFile::exists(ProgramFolder::filePath(u"config.~xml")), previous && !deleteCurrent);
    }

    void configFailureMessage() {
        Upgrade u;
        QTemporaryDir dir;
        // A count of zero makes the upgrade fail: no config.xml is written, a critical message is
        // shown, and no reload follows.
        writeBytes(dir.filePath("config.ini"), "[main]\r\nconfigcount=0\r\n");
        u.chooseConfig(dir.filePath("config.ini"));
        u.config.upgradeClick();
        u.waitIdle();
        QCOMPARE(u.dialogs.messages(), QStringList{"升级失败|配置文件内没有任何内容，升级失败！"});
        QCOMPARE(u.dialogs.shown.last().icon, QMessageBox::Critical);
        QVERIFY(!QFile::exists(ConfigFile::path()));
        QCOMPARE(u.reloads, 0);
    }

    // A cancel makes the window idle at once; whatever the worker had begun, config.xml is whole, and
    // a document it did replace is reloaded.
    void configCancel() {
        Upgrade u;
        QTemporaryDir dir;
        writeBytes(dir.filePath("config.ini"), kOldConfig);
        writeBytes(ConfigFile::path(), "<previous/>");
        u.chooseConfig(dir.filePath("config.ini"));
        u.config.upgradeClick();
        // Cancel right after starting: the message and the idle window appear at once, without
        // waiting for the worker.
        u.button(u.config, "cancel")->click();
        QCOMPARE(u.dialogs.messages(), QStringList{"升级取消|旧版本配置升级已取消！"});
        QVERIFY(u.button(u.config, "goupgrade")->isEnabled());
        QCOMPARE(u.signalling.jobTag, QString());
        QVERIFY(u.config.findChild<QLineEdit*>("configpath")->text().size() > 0);
        u.waitIdle();
        // The worker ending later adds no second message.
        QCOMPARE(u.dialogs.messages().size(), 1);
        const QByteArray now = fileBytes(ConfigFile::path());
        // config.xml is always whole: either the previous bytes or the full upgrade. It is
        // reloaded only in the second case.
        QVERIFY(now == "<previous/>" || now.contains(R"(<Configs Count="2">)"));
        QCOMPARE(u.reloads, now == "<previous/>" ? 0 : 1);
        // Idle: "取消" hides the window and empties the path.
        u.config.show();
        u.button(u.config, "cancel")->click();
        QVERIFY(!u.config.isVisible());
        QCOMPARE(u.in<QLineEdit>(u.config, "configpath")->text(), QString());
    }

    void randList() {
        Upgrade u;
        u.dialogs.fileListAnswers.enqueue({"/old/a.rand", "/old/b.rand"});
        u.dialogs.fileListAnswers.enqueue({"/old/c.rand"});
        // Each click takes the next queued list, so rows keep the order the files were added.
        u.button(u.rand, "addrandfile")->click();
        u.button(u.rand, "addrandfile")->click();
        const auto rows = [&u] {
            QStringList all;
            for (int r = 0; r < u.grid()->rowCount(); ++r)
                all << u.grid()->item(r, 0)->text() + u'|' + u.grid()->item(r, 1)->text() + u'|' +
                           u.grid()->item(r, 2)->text();
            return all;
        };
        QCOMPARE(rows(),
                 (QStringList{"1|a.rand|/old/a.rand", "2|b.rand|/old/b.rand", "3|c.rand|/old/c.rand"}));
        QCOMPARE(u.dialogs.shown.first().file.defaultSuffix, "rand");
        u.grid()->setCurrentCell(0, 0);
        // Deleting the current row renumbers the rest from 1.
        u.button(u.rand, "delrandfile")->click();
        QCOMPARE(rows(), (QStringList{"1|b.rand|/old/b.rand", "2|c.rand|/old/c.rand"}));
        u.button(u.rand, "clearrandfile")->click();
        // Clearing leaves a single empty row, which shows as "||".
        QCOMPARE(rows(), QStringList{"||"});
    }

    void randValidationAndReplaceQuestion() {
        Upgrade u;
        QTemporaryDir dir;
        // An empty list warns first. With a file but no output folder, the second click warns
        // about the folder.
        u.rand.upgradeClick();
        u.dialogs.fileListAnswers.enqueue({dir.filePath("a.rand")});
        u.button(u.rand, "addrandfile")->click();
        u.rand.upgradeClick();
        QCOMPARE(u.dialogs.messages(), (QStringList{"警告|文件列表不能为空！", "警告|输出文件夹不能为空！"}));

        writeBytes(dir.filePath("a.rand"), "1 2");
        writeBytes(dir.filePath("out/a.rand"), "kept");
        u.rand.setOutputFolder(dir.filePath("out"));
        // Answering No to the replace question stops the upgrade before any job starts, so the
        // same-name output keeps its bytes.
        u.dialogs.buttonAnswers.enqueue(QMessageBox::No);
        u.rand.upgradeClick();
        QCOMPARE(u.dialogs.messages().last(),
                 "升级确认|输出文件夹中已有1个同名文件，升级后它们将被替换。\r是否继续升级？");
        QVERIFY(!u.convert.isRunning());
        QCOMPARE(fileBytes(dir.filePath("out/a.rand")), "kept");
    }

    void randUpgrade() {
        Upgrade u;
        QTemporaryDir dir;
        writeBytes(dir.filePath("a.rand"), "1 2");
        u.in<QComboBox>(u.rand, "randfilegrade")->setCurrentIndex(0);
        // One existing file and one missing one. The missing file is reported at the end, not
        // treated as an error that stops the job.
        u.dialogs.fileListAnswers.enqueue({dir.filePath("a.rand"), dir.filePath("gone.rand")});
        u.button(u.rand, "addrandfile")->click();
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        u.rand.setOutputFolder(dir.filePath("out"));
        u.rand.upgradeClick();
        QCOMPARE(u.rand.statusText(), "升级状态：正在升级文件，请等待……");
        for (const char* name : {"goupgrade", "addrandfile", "delrandfile", "clearrandfile", "randfpath"})
            QVERIFY2(!u.button(u.rand, name)->isEnabled(), name);
        QVERIFY(!u.in<QComboBox>(u.rand, "randfilegrade")->isEnabled());
        u.waitIdle();
        QCOMPARE(u.rand.statusText(), "升级状态：已完成升级");
        for (const char* name : {"goupgrade", "addrandfile", "delrandfile", "clearrandfile", "randfpath"})
            QVERIFY2(u.button(u.rand, name)->isEnabled(), name);
        // Only one progress status is recorded, at 50% of the two listed files.
        QCOMPARE(u.statuses, QStringList{"升级状态：正在升级文件，已完成50%……"});
        // The grade at index 0 turns the single space in "1 2" into two spaces.
        QCOMPARE(fileBytes(dir.filePath("out/a.rand")), "1  2");
        QCOMPARE(u.dialogs.messages(), QStringList{"升级完成|以下文件不存在，未能升级：\r" +
                                                   QDir::toNativeSeparators(dir.filePath("gone.rand"))});
        QCOMPARE(u.signalling.lastSignal(), 1);
    }

    void randCancelAndClose() {
        Upgrade u;
        QTemporaryDir dir;
        // An input that the test expects to come out as "1 2  " when its conversion completes.
        writeBytes(dir.filePath("a.rand"), "[recordline]\nlinecount=1\n1=1 2\n");
        u.dialogs.fileListAnswers.enqueue({dir.filePath("a.rand")});
        u.button(u.rand, "addrandfile")->click();
        u.rand.setOutputFolder(dir.path() + "/out");
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        u.rand.show();
        u.rand.upgradeClick();
        // Cancelling resets the status at once, and the window stays open.
        u.button(u.rand, "cancel")->click();
        QCOMPARE(u.dialogs.messages(), QStringList{"升级取消|旧版本rand文件升级已取消！"});
        QCOMPARE(u.rand.statusText(), "升级状态：未升级");
        QVERIFY(u.button(u.rand, "goupgrade")->isEnabled());
        QVERIFY(u.rand.isVisible());
        u.waitIdle();
        QCOMPARE(u.rand.statusText(), "升级状态：未升级");
        const QByteArray out = fileBytes(dir.filePath("out/a.rand"));
        // Either outcome is accepted, depending on how far the worker got before the cancel.
        QVERIFY(out == "1 2  " || out == "<unreadable>");
        // Idle, closing hides the window and empties the list.
        u.rand.close();
        QVERIFY(!u.rand.isVisible());
        QVERIFY(u.rand.fileList()->isEmpty());
        QCOMPARE(u.rand.statusText(), "升级状态：未升级");
    }

    // Pictures of both windows for a person to look at: only when ZORVANE_SCREENSHOTS names a folder
    // (run under Xvfb with a real platform plugin).
    void screenshots() {
        const QString folder = qEnvironmentVariable("ZORVANE_SCREENSHOTS");
        // Skipped unless the variable names an output folder, so ordinary runs write no pictures.
        if (folder.isEmpty())
            QSKIP("ZORVANE_SCREENSHOTS is not set");
        // The button images come from the program folder.
        QVERIFY(ProgramFolder::prepare(ProgramFolder::defaultShippedFolder()).ok);
        Upgrade u;
        // Any existing file serves as the shown path, since browse accepts only existing files.
        // Its content is never converted here.
        u.chooseConfig(QStringLiteral(ZORVANE_TEST_DATA "/../tools/test_old_config_converter.cpp"));
        u.in<QCheckBox>(u.config, "deloldconfig")->setChecked(true);
        u.dialogs.fileListAnswers.enqueue({"/home/user/旧记录/抽奖.rand", "/home/user/旧记录/点名.rand"});
        u.button(u.rand, "addrandfile")->click();
        u.rand.setOutputFolder("/home/user/新记录");
        u.config.show();
        u.rand.show();
        // Waiting for exposure plus 200 ms lets both windows paint before they are grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&u.rand));
        QTest::qWait(200);
        QVERIFY(u.config.grab().save(folder + "/config-upgrade.png"));
        QVERIFY(u.rand.grab().save(folder + "/rand-upgrade.png"));
    }
};

QTEST_MAIN(TestUpgradeWindows)
#include "test_upgrade_windows.moc"
