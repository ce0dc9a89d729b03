// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "ShellFixture.h"
#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "platform/IniFile.h"
#include "services/GenerationDriver.h"
#include "services/JobMessages.h"
#include "services/JobSignalling.h"
#include "services/WaitPageSwitches.h"
#include "support/RecordingHelperCharacter.h"

namespace {
// Tests how a random-number generation or record-processing job reports back to its record window:
// results go into the result box and the record, warnings go through the dialog service, wait
// pages can cancel, time-outs come from timepass.dat, and the helper character plays gestures.
// Each test opens a window through ShellFixture, which init and cleanup reset between tests. It
// then drives a job through the window's generation driver or directly through its JobSignalling
// object. ReadingClient hooks the moment the job reads its request, so a cancel, a second start or
// a wait for the time-out can run while the job is under way. Table-driven tests at the end pin
// down the dialog and page texts and the timepass parsing in JobMessages.
GenerationRequest range(const QString& min, const QString& max, const QString& count, bool newline = false) {
    GenerationRequest request;
    // Every request built here has the same mode tag and a precision of one; only the bounds, the
    // count and the newline flag vary between tests.
    request.modeTag = "fwmode";
    request.smallValue = min;
    request.bigValue = max;
    request.precision = "1";
    request.count = count;
    // When set, the result is recorded after a CR LF instead of directly after the previous
    // result.
    request.newlineRecord = newline;
    return request;
}

// A mode window that does something while the job reads its request (the user's cancel, a time-out).
class ReadingClient final : public FixedRequestClient {
public:
    using FixedRequestClient::FixedRequestClient;
    // Empty by default, in which case readRequest behaves exactly like FixedRequestClient's.
    std::function<void()> whileReading;
    // Runs the hook before handing back the fixed request, so the hook runs while the job is
    // already running and is waiting on its request.
    GenerationRequest readRequest() override {
        if (whileReading)
            whileReading();
        return FixedRequestClient::readRequest();
    }
};

// Clicks the wait page's child label named cancel. QVERIFY returns only from this helper, so a
// missing label fails the test and skips the click.
void clickCancel(WaitPage& page) {
    auto* link = page.findChild<QLabel*>("cancel");
    QVERIFY(link != nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
}
}  // namespace

class TestGenerationSignalling : public QObject {
    Q_OBJECT
    ShellFixture fixture;

    // Seeds the generator with a fixed text so runs repeat, then polls for up to 20 seconds until
    // the job has finished. If start returns false, the test fails at once.
    void runToEnd(RecordWindow& window, GenerationClient& client) {
        QVERIFY(window.generation().start(client, ChaChaRandom::fromSeedText("signalling")));
        QTRY_VERIFY_WITH_TIMEOUT(!window.generation().isRunning(), 20000);
    }

private Q_SLOTS:
    // Empties the program folder as well, so files such as timepass.dat or helper.ini written by
    // one test do not reach the next.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    // A three-value result must appear in both boxes, and afterwards the window is enabled again
    // with no job tag and no time-out timer left running.
    void rangeResultReachesBothBoxes() {
        RecordWindow& window = fixture.open();
        FixedRequestClient client(range("1", "10", "3"));
        runToEnd(window, client);
        const QString first = window.randomvalue()->wholeText();
        QCOMPARE(ValueList::values(first).size(), 3);
        // A result ends in two spaces, and the next result is then appended straight after it in
        // the record.
        QVERIFY(first.endsWith("  "));
        QCOMPARE(window.recordText(), first);
        QVERIFY(client.windowEnabled);
        QVERIFY(window.signalling().jobTag.isEmpty());
        QVERIFY(!window.signalling().timeoutRunning());

        // Without newline the next result follows on the same line; with it, after CR LF.
        runToEnd(window, client);
        const QString second = window.randomvalue()->wholeText();
        QCOMPARE(window.recordText(), first + second);
        FixedRequestClient newline(range("1", "10", "2", true));
        runToEnd(window, newline);
        // Only the newline request puts a CR LF before its values, and the randomvalue box holds
        // just the latest result.
        QCOMPARE(window.recordText(), first + second + "\r\n" + window.randomvalue()->wholeText());
        QVERIFY(fixture.dialogs().shown.isEmpty());
    }

    // Checks that the record receives all 200000 values of a large result.
    void largeResultPlacedWhole() {
        RecordWindow& window = fixture.open();
        FixedRequestClient client(range("1", "1000000", "200000"));
        runToEnd(window, client);
        QCOMPARE(ValueList::values(window.recordText()).size(), 200000);
    }

    void alertOfTheBranchGoesThroughTheDialogService() {
        RecordWindow& window = fixture.open();
        // A count of 0 takes the job's warning branch instead of generating anything.
        FixedRequestClient client(range("1", "10", "0"));
        runToEnd(window, client);
        // Each entry of messages() is a dialog title and text joined by a bar, recorded by the
        // fixture's dialog service.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|随机数数量不能为0！"});
        QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Warning);
        QVERIFY(window.recordText().isEmpty());
        // The window is enabled again even though nothing was recorded.
        QVERIFY(client.windowEnabled);
    }

    void secondStartIgnoredWhileRunning() {
        RecordWindow& window = fixture.open();
        ReadingClient client(range("1", "10", "1"));
        FixedRequestClient other(range("1", "10", "1"));
        bool refused = false;
        // From inside the running job, a second start with another client must return false.
        client.whileReading = [&] { refused = !window.generation().start(other); };
        runToEnd(window, client);
        QVERIFY(refused);
        // Only the first job's single value reaches the record.
        QCOMPARE(ValueList::values(window.recordText()).size(), 1);
    }

    void cancelFromWaitPageAbandonsTheJob() {
        RecordWindow& window = fixture.open();
        // Switches on the generation wait page so it is visible while the job reads its request.
        window.signalling().waitPages.Making = true;
        ReadingClient client(range("1", "10", "5"));
        bool pageWasShown = false;
        client.whileReading = [&] {
            // While the job is waiting, checks the page's title, text and fixed 226 by 42 size,
            // then cancels from it.
            WaitPage& page = window.signalling().makingPage();
            pageWasShown = page.isVisible() && page.windowTitle() == "正在生成" &&
                           page.text() == "正在生成随机数，请稍后……" && page.size() == QSize(226, 42);
            clickCancel(page);
        };
        QVERIFY(window.generation().start(client));
        QTRY_VERIFY_WITH_TIMEOUT(!window.generation().isRunning(), 20000);
        QTest::qWait(50);  // anything still queued from the worker would arrive now
        QVERIFY(pageWasShown);
        QVERIFY(!window.signalling().makingPage().isVisible());
        // A cancel is reported with a critical icon, and no value reaches either box.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"生成取消|随机数生成已取消！"});
        QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Critical);
        QVERIFY(window.randomvalue()->wholeText().isEmpty());
        QVERIFY(window.recordText().isEmpty());
        QVERIFY(client.windowEnabled);
        QVERIFY(window.signalling().jobTag.isEmpty());
        QVERIFY(!window.signalling().timeoutRunning());
    }

    void timeoutFromTimepassAbandonsTheJob() {
        // A timepass.dat line of 1 ms gives an interval of 1, which is read when the window opens.
        ShellFixture::writeFile("timepass.dat", "1 ms\r\n");
        RecordWindow& window = fixture.open();
        QCOMPARE(window.signalling().timeoutInterval(), 1);
        ReadingClient client(range("1", "10", "5"));
        // Keeps the job inside readRequest until the time-out dialog appears, so the timer, not
        // the job, ends it.
        client.whileReading = [&] { QTRY_VERIFY_WITH_TIMEOUT(!fixture.dialogs().shown.isEmpty(), 10000); };
        QVERIFY(window.generation().start(client));
        QTRY_VERIFY_WITH_TIMEOUT(!window.generation().isRunning(), 20000);
        QTest::qWait(50);
        QCOMPARE(fixture.dialogs().messages(), QStringList{"生成超时|随机数生成超时！"});
        QVERIFY(window.recordText().isEmpty());
        QVERIFY(client.windowEnabled);
        QVERIFY(window.signalling().jobTag.isEmpty());
    }

    void helperPlaysTheSignalsGestures() {
        // A helper.ini with use=1 in section main turns the helper character on.
        ShellFixture::writeFile("helper.ini", "[main]\r\nuse=1\r\n");
        RecordWindow& window = fixture.open();
        auto& helper = static_cast<RecordingHelperCharacter&>(*fixture.services.helper);
        // Opening the window loads the character, shows it, stops it and plays Wave, in that
        // order.
        QCOMPARE(helper.calls, (QStringList{"load:Peedy", "show", "stop", "play:Wave"}));
        FixedRequestClient client(range("1", "10", "1"));
        runToEnd(window, client);
        // Only the latest signal is kept until the helper plays it.
        QTRY_COMPARE(helper.calls.last(), QString("play:GestureLeft"));
        // ICR holds the same gesture name that was played last.
        QCOMPARE(window.help().ICR, QString("GestureLeft"));
    }

    void withoutHelperSignalsShowNothing() {
        RecordWindow& window = fixture.open();
        FixedRequestClient client(range("1", "10", "1"));
        runToEnd(window, client);
        QTest::qWait(20);
        // With no helper.ini, the recording helper receives no calls at all.
        QVERIFY(static_cast<RecordingHelperCharacter&>(*fixture.services.helper).calls.isEmpty());
        // The signal is still recorded as 1 even though nothing plays it.
        QCOMPARE(window.signalling().lastSignal(), 1);
    }

    // A record job that never ends by itself: cancel and time-out abandon it and free the windows.
    void processingJobCancelAndTimeout_data() {
        QTest::addColumn<bool>("timeout");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancel") << false << "生成取消|转MD5码已取消！";
        QTest::newRow("time-out") << true << "处理超时|转MD5码已取消！";
    }
    // Drives JobSignalling directly with no worker, so only a cancel click or the time-out can end
    // the job.
    void processingJobCancelAndTimeout() {
        QFETCH(bool, timeout);
        QFETCH(QString, message);
        RecordWindow& window = fixture.open();
        JobSignalling& signalling = window.signalling();
        int abandoned = 0;
        QList<bool> enabled;
        QObject scope;  // the counters' connections end with this test
        QObject::connect(&signalling, &JobSignalling::processingAbandoned, &scope, [&] { ++abandoned; });
        QObject::connect(&signalling, &JobSignalling::processingWindowsEnabled, &scope,
                         [&](bool on) { enabled.append(on); });
        signalling.waitPages.Dealing = true;
        // An interval of 0 turns the timer off, so the cancel row can end only through the click.
        signalling.setTimeoutInterval(timeout ? 1 : 0);
        // The record operation tag selects the dealing page title and the text of the abandon
        // message.
        signalling.recordOperationTag = "converttomd5";
        // Starting processing sets the job tag, shows the dealing page and disables the processing
        // windows.
        signalling.beginProcessing("RecordSet");
        QCOMPARE(signalling.jobTag, QString("RecordSet"));
        WaitPage& page = signalling.dealingPage();
        QVERIFY(page.isVisible());
        QCOMPARE(page.windowTitle(), QString("正在转换为MD5码"));
        QCOMPARE(page.size(), QSize(307, 42));
        if (timeout)
            QTRY_VERIFY_WITH_TIMEOUT(!fixture.dialogs().shown.isEmpty(), 10000);
        else
            clickCancel(page);
        QCOMPARE(fixture.dialogs().messages(), QStringList{message});
        QCOMPARE(abandoned, 1);
        // The windows are disabled once at the start and enabled once on abandon, with no extra
        // toggles.
        QCOMPARE(enabled, (QList<bool>{false, true}));
        QVERIFY(!page.isVisible());
        QVERIFY(signalling.jobTag.isEmpty());
        QVERIFY(!signalling.timeoutRunning());
    }

    // With the interval at 0, no dialog appears within 30 ms, and the job then ends normally and
    // clears the job tag.
    void zeroTimeoutNeverFires() {
        RecordWindow& window = fixture.open();
        window.signalling().setTimeoutInterval(0);
        window.signalling().beginProcessing("DataSet");
        QTest::qWait(30);
        QVERIFY(fixture.dialogs().shown.isEmpty());
        window.signalling().endProcessing();
        QVERIFY(window.signalling().jobTag.isEmpty());
    }

    void waitPageSwitchesCheckEveryWindowsItem() {
        RecordWindow& window = fixture.open();
        WPMenu items;
        QObject owner;
        // Ten checkable actions per list, one per window, all owned by a local QObject so they are
        // deleted with it.
        for (int i = 0; i < 10; ++i) {
            items.Making.append(new QAction(&owner));
            items.Dealing.append(new QAction(&owner));
            items.Making.last()->setCheckable(true);
            items.Dealing.last()->setCheckable(true);
        }
        // Toggling from default switches turns Making on, checks every Making item and leaves the
        // Dealing items unchecked.
        WPage switches = SoftInfo::toggleGenerationWaitPage({}, items, window.help());
        QVERIFY(switches.Making && !switches.Dealing);
        QVERIFY(items.Making.last()->isChecked() && !items.Dealing.first()->isChecked());
        // The second toggle turns Dealing on too, and both switches are written to
        // recordoption.ini.
        switches = SoftInfo::toggleProcessingWaitPage(switches, items, window.help());
        const IniFile ini(ProgramFolder::filePath(u"recordoption.ini"));
        QVERIFY(ini.readBool(u"waitpage", u"making", false));
        QVERIFY(ini.readBool(u"waitpage", u"dealing", false));
        // The file is also checked as raw text, which pins the stored key to Dealing=1.
        QVERIFY(QString::fromUtf8(ShellFixture::readFile("recordoption.ini")).contains("Dealing=1"));

        // A switch that cannot be saved is not shown as switched, and the reason names the file.
        QVERIFY(QFile::remove(ProgramFolder::filePath(u"recordoption.ini")));
        // A directory in place of recordoption.ini makes the save fail.
        QVERIFY(QDir().mkdir(ProgramFolder::filePath(u"recordoption.ini")));
        QString failure;
        // On failure, the switch and the checked items keep their old state, and failure names the
        // file.
        const WPage kept = SoftInfo::toggleGenerationWaitPage(switches, items, window.help(), &failure);
        QVERIFY(kept.Making);
        QVERIFY(items.Making.first()->isChecked());
        QVERIFY2(failure.contains("recordoption.ini"), qPrintable(failure));
        QVERIFY(QDir().rmdir(ProgramFolder::filePath(u"recordoption.ini")));
    }

    void dealingPageTexts_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("delrepeat") << "delrepeat"
                                   << "正在删除重复项"
                                   << "正在删除随机数记录中的重复项，请稍后……";
        QTest::newRow("converttomd5") << "converttomd5"
                                      << "正在转换为MD5码"
                                      << "正在把随机数记录转换为MD5码，请稍后……";
        QTest::newRow("replaceall") << "replaceall"
                                    << "正在进行随机数替换"
                                    << "正在对随机数进行替换，请稍后……";
        QTest::newRow("stat") << "stat"
                              << "正在进行随机数统计"
                              << "正在对随机数进行统计，请稍后……";
        // An unknown tag still gets the shared prefix and suffix, with nothing between them.
        QTest::newRow("unknown") << "x"
                                 << "正在"
                                 << "正在，请稍后……";
    }
    void dealingPageTexts() {
        QFETCH(QString, tag);
        QFETCH(QString, title);
        QFETCH(QString, label);
        const JobMessages::TitledText page = JobMessages::dealingPage(tag);
        QCOMPARE(page.title, title);
        QCOMPARE(page.text, label);
    }

    void cancelAndTimeoutTexts_data() {
        QTest::addColumn<bool>("timeout");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("record cancel") << false << "RecordSet"
                                       << "delnewline"
                                       << "生成取消"
                                       << "批量删除换行已取消！";
        QTest::newRow("data cancel") << false << "DataSet"
                                     << "replaceone"
                                     << "生成取消"
                                     << "随机数替换已取消！";
        // sort does not belong to a record job, so the cancel text is empty while the title is
        // kept.
        QTest::newRow("record cancel, data tag") << false << "RecordSet"
                                                 << "sort"
                                                 << "生成取消"
                                                 << "";
        QTest::newRow("record time-out") << true << "RecordSet"
                                         << "delrepeat"
                                         << "处理超时"
                                         << "删除重复项超时！";
        // For converttomd5, a time-out keeps the time-out title but uses the cancel wording.
        QTest::newRow("md5 time-out reads as cancel") << true << "RecordSet"
                                                      << "converttomd5"
                                                      << "处理超时"
                                                      << "转MD5码已取消！";
        QTest::newRow("data time-out") << true << "DataSet"
                                       << "delfilter"
                                       << "处理超时"
                                       << "随机数筛除超时！";
        // A generation time-out takes no tag and has its own title.
        QTest::newRow("generation time-out") << true << "RandomMaking"
                                             << ""
                                             << "生成超时"
                                             << "随机数生成超时！";
        // With no job, both the title and the text are empty.
        QTest::newRow("no job") << true << ""
                                << ""
                                << ""
                                << "";
    }
    void cancelAndTimeoutTexts() {
        QFETCH(bool, timeout);
        QFETCH(QString, job);
        QFETCH(QString, tag);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const JobMessages::TitledText message =
            timeout ? JobMessages::timeout(job, tag) : JobMessages::dealingCancel(job, tag);
        QCOMPARE(message.title, title);
        QCOMPARE(message.text, text);
    }

    void timepassLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("interval");
        // The number before the unit becomes the interval unchanged for both s and ms, so 5000 s
        // gives 5000 and 250 ms gives 250. A trailing CR LF is allowed.
        QTest::newRow("off") << "0 s\r\n" << 0;
        QTest::newRow("seconds") << "5000 s\r\n" << 5000;
        QTest::newRow("milliseconds") << "250 ms" << 250;
        // Empty, non-numeric or negative lines all give 0, which leaves the time-out off.
        QTest::newRow("missing") << "" << 0;
        QTest::newRow("malformed") << "abc s" << 0;
        QTest::newRow("negative") << "-5 ms" << 0;
    }
    void timepassLine() {
        QFETCH(QString, line);
        QFETCH(int, interval);
        QCOMPARE(JobMessages::timeoutInterval(line), interval);
    }
};

// Creates the application object the widgets and timers need, and runs every private slot as a
// test.
QTEST_MAIN(TestGenerationSignalling)
#include "test_generation_signalling.moc"
