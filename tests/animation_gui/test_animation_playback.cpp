// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "../modes/ModeTestFixture.h"
#include "animation/gui/AnimationPlayback.h"
#include "animation/gui/AnimationSounds.h"
#include "animation/gui/Animations.h"
#include "animation/gui/ColourAnimations.h"
#include "animation/gui/CountdownWindow.h"
#include "animation/gui/ProcessAnimationWindow.h"
#include "common/ValueList.h"
#include "modes/gui/RangeWindow.h"
#include "processing/gui/RecordEditor.h"
#include "services/GenerationDriver.h"
#include "services/JobSignalling.h"
#include "support/RecordingMediaPlayer.h"
#include "support/ScriptedRandom.h"
#include "widgets/GenerationEdit.h"

namespace {

// The range window, shown and current, with the animations on a record window over recording services.
// The helper is in use; the two sounds exist in the program folder.
struct PlaybackFixture {
    // Runs real generations from a range window while the animation settings are loaded from a
    // freshly written animate.ini, and follows each animation series to its end. PlaybackFixture
    // opens the mode window over recording services, builds Animations on the record window and
    // logs every text the animation window shows. Tests press generate, wait until
    // playback().inProgress() turns false and the generation job finishes, and then check the
    // record box, the countdown window, the helper calls and the media player calls. reset
    // destroys Animations before the mode, so it never outlives the record window it watches.
    ModeTestFixture<RangeWindow> mode;
    // Built in open, after the mode window exists; reset destroys it between tests.
    std::unique_ptr<Animations> animations;
    QStringList shownResults;  // every result the animation window showed, in order

    static QString inSound() { return ProgramFolder::filePath(u"sounds/in.wav"); }
    static QString outSound() { return ProgramFolder::filePath(u"sounds/out.wav"); }

    void open(const QByteArray& animateIni, const QByteArray& extra = {}) {
        // Every open writes the helper switch and two sound files, and puts a Sound section in
        // front of the test's text. Each series therefore has both an in-making sound and an after
        // sound. extra, when given, becomes randarea.ini.
        ShellFixture::writeFile("helper.ini", "[main]\r\nuse=1\r\n");
        ShellFixture::writeFile("sounds/in.wav", "RIFF");
        ShellFixture::writeFile("sounds/out.wav", "RIFF");
        ShellFixture::writeFile("animate.ini",
                                "[Sound]\r\nInMaking=<software>sounds/in.wav\r\nAfterMaking=<software>"
                                "sounds/out.wav\r\n" +
                                    animateIni);
        if (!extra.isEmpty())
            ShellFixture::writeFile("randarea.ini", extra);
        RangeWindow& window = mode.open();
        animations = std::make_unique<Animations>(mode.record(), mode.record().generation(), *mode.windows,
                                                  std::make_unique<ScriptedRandom>());
        // As the program wires them: closing the record window ends every animation.
        QObject::connect(&mode.record(), &RecordWindow::closed, animations.get(), &Animations::shutdown);
        mode.windows->show(&window);
        // Asks for one value between 1 and 1000000, so each round yields one number.
        GenerationRequest request;
        request.smallValue = "1";
        request.bigValue = "1000000";
        request.precision = "1";
        request.count = "1";
        window.writeRequest(request);
        // Empty texts from clearing the window are skipped, so shownResults gets one entry per
        // shown result.
        QObject::connect(playback().showWindow().showcontent(), &QPlainTextEdit::textChanged, [this] {
            const QString text = playback().showWindow().content();
            if (!text.isEmpty())
                shownResults.append(text);
        });
    }
    void reset() {
        animations.reset();
        shownResults.clear();
        mode.reset();
    }

    AnimationPlayback& playback() { return animations->playback(); }
    RecordWindow& record() { return mode.record(); }
    RangeWindow& window() { return *mode.window; }
    // Both casts rely on the mode fixture building its services with the recording player and the
    // recording helper.
    RecordingMediaPlayer& effects() {
        return static_cast<RecordingMediaPlayer&>(*mode.shell.services.effects);
    }
    QStringList& helperCalls() {
        return static_cast<RecordingHelperCharacter&>(*mode.shell.services.helper).calls;
    }
    void generate() { QTest::mouseClick(window().randombotton(), Qt::LeftButton); }
    // Waits up to 20 s for the series to end, then for the generation job still running, so later
    // checks see its final output.
    void waitForEnd() {
        QTRY_VERIFY_WITH_TIMEOUT(!playback().inProgress(), 20000);
        mode.waitForJob();
    }
    QStringList recordValues() { return ValueList::values(record().recordText()); }
    // Nothing of the animations runs or shows.
    void verifyIdle() {
        QVERIFY(!playback().inProgress());
        QVERIFY(!record().generation().animationRunning);
        QVERIFY(!record().generation().autoGenerationRunning);
        QVERIFY(!playback().animatetime()->isActive());
        QVERIFY(!playback().autorandtime()->isActive());
        QVERIFY(playback().showWindow().isHidden());
        QVERIFY(playback().countDown().isHidden());
        QVERIFY(record().stopautorand()->isHidden());
    }
};

// A process series of three rounds 30 ms apart that places results only in the record box, using
// the fixed count of form 2.
const QByteArray kProcessThree =
    "[InMakingAnimate]\r\nUse=1\r\nTime=30 ms\r\nUseTo=&RandRecord\r\nStartEndForm=2\r\nConTime=3\r\n";

}  // namespace

class TestAnimationPlayback : public QObject {
    Q_OBJECT
    PlaybackFixture fixture;

private Q_SLOTS:
    // The program folder is cleared after the reset, so the next open starts with only the files
    // it writes.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
    }
    void cleanup() { fixture.reset(); }

    void processSeriesCountsDownAndPlacesTheLastResult() {
        fixture.open(kProcessThree);
        // With AddAfterRandom set, placed results join RemoveContent, which the check below uses
        // to tell the placed result from the rounds' results.
        fixture.mode.advanced.entry(1).AddAfterRandom = true;
        // "before" in the generation box shows that "&RandRecord" never writes that box.
        fixture.record().randomvalue()->setText("before");
        fixture.generate();
        QVERIFY(fixture.playback().inProgress());
        QVERIFY(fixture.playback().showWindow().isVisible());
        // A fixed series gives its window no close button; the open series below keeps one.
        QCOMPARE(fixture.playback().showWindow().windowFlags() & Qt::WindowCloseButtonHint,
                 Qt::WindowFlags());
        QVERIFY(fixture.playback().countDown().isVisible());
        QCOMPARE(fixture.playback().countDown().count(), 3);
        // The countdown sits exactly over the show window's memo area.
        QCOMPARE(fixture.playback().countDown().geometry(), fixture.playback().showWindow().memoArea());
        // Under a real display (xvfb-run), the screen with both windows, for a look by eye.
        if (qEnvironmentVariableIsSet("ZORVANE_SCREENSHOTS")) {
            QTRY_VERIFY(!fixture.shownResults.isEmpty());
            QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("ZORVANE_SCREENSHOTS") +
                                                                 "/process.png");
        }
        fixture.waitForEnd();

        // Three results passed through the window; the third went into the record box alone.
        QCOMPARE(fixture.shownResults.size(), 3);
        QCOMPARE(fixture.record().recordText(), fixture.shownResults.last());
        QCOMPARE(fixture.record().randomvalue()->text(), "before");
        QCOMPARE(fixture.playback().countDown().count(), 0);
        // Only the placed result joins the exclusion, not the rounds'.
        QCOMPARE(fixture.mode.advanced.entry(1).RemoveContent, fixture.shownResults.last().trimmed());
        // The helper plays Reading during the rounds and is stopped right before GestureLeft at
        // the end.
        QVERIFY(fixture.helperCalls().contains("play:Reading"));
        QCOMPARE(fixture.helperCalls().mid(fixture.helperCalls().lastIndexOf("play:GestureLeft") - 1, 2),
                 (QStringList{"stop", "play:GestureLeft"}));
        fixture.verifyIdle();
        // Order of sound calls: the in-making sound is opened and played, stopped at the end, and
        // then the after sound is opened and played.
        QTRY_COMPARE(fixture.effects().calls,
                     (QStringList{"open:" + PlaybackFixture::inSound(), "play", "stop",
                                  "open:" + PlaybackFixture::outSound(), "play"}));
        QVERIFY(fixture.window().isEnabled());
    }

    void openProcessSeriesEndsWhenItsWindowCloses() {
        // Without StartEndForm the series has no count and runs until its window closes. Results
        // go to both boxes.
        fixture.open("[InMakingAnimate]\r\nUse=1\r\nTime=20 ms\r\nUseTo=RandomValue&RandRecord\r\n");
        // The trailing spaces show that the final result is appended to the record text, not put
        // in its place.
        fixture.record().setRecordText("7  ");
        fixture.generate();
        QVERIFY(fixture.playback().showWindow().windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(fixture.playback().countDown().isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.shownResults.size() >= 3, 20000);
        // The record box keeps its text while the rounds run.
        QCOMPARE(fixture.record().recordText(), "7  ");
        // close returns true and ends the series. The last shown result is then placed in both
        // boxes.
        QVERIFY(fixture.playback().showWindow().close());
        fixture.waitForEnd();
        const QString last = fixture.playback().showWindow().content();
        QCOMPARE(fixture.shownResults.last(), last);
        QCOMPARE(fixture.record().randomvalue()->text(), last);
        QCOMPARE(fixture.record().recordText(), "7  " + last);
        fixture.verifyIdle();
    }

    void aPressThatStartsNothingEndsTheSeries() {
        // The inputs turn invalid between two rounds: one warning, and the series ends with what it showed.
        fixture.open("[InMakingAnimate]\r\nUse=1\r\nTime=20 ms\r\nUseTo=&RandRecord\r\n");
        fixture.generate();
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.shownResults.isEmpty(), 20000);
        // Waiting for the first round's job means the inputs change between rounds.
        fixture.mode.waitForJob();
        // A small value of 5 above a big value of 2 makes the next press invalid.
        fixture.window().findChild<QLineEdit*>("smallvalue")->setText("5");
        fixture.window().findChild<QLineEdit*>("bigvalue")->setText("2");
        fixture.waitForEnd();
        // Only one warning appears, even though more rounds were still due.
        QCOMPARE(fixture.mode.dialogs().shown.size(), 1);
        QCOMPARE(fixture.mode.dialogs().shown.first().title, "警告");
        QCOMPARE(fixture.record().recordText(), fixture.shownResults.last());
        fixture.verifyIdle();
    }

    void automaticSeriesRunsUntilTheStopImage() {
        fixture.open("[AutoRandAnimate]\r\nUse=1\r\nTime=20 ms\r\n");
        // The making wait page is switched on, so a round that sent the start signal would show
        // it; the checks below prove that none does.
        fixture.record().signalling().waitPages.Making = true;
        fixture.generate();
        QVERIFY(fixture.record().stopautorand()->isVisible());
        QVERIFY(fixture.playback().countDown().isHidden());
        // The automatic series writes straight into the record box, so at least four values there
        // means at least four rounds ran.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.recordValues().size() >= 4, 20000);
        // The rounds send no start signal and show no wait page.
        QVERIFY(!fixture.helperCalls().contains("play:Writing"));
        QVERIFY(!fixture.record().signalling().makingPage().isVisible());
        QVERIFY(fixture.playback().showWindow().isHidden());

        // Clicking the stop image hides it, sends signal 1 and makes the helper play Sad.
        QTest::mouseClick(fixture.record().stopautorand(), Qt::LeftButton);
        QVERIFY(fixture.record().stopautorand()->isHidden());
        QCOMPARE(fixture.record().signalling().lastSignal(), 1);
        QCOMPARE(fixture.helperCalls().last(), "play:Sad");
        fixture.mode.waitForJob();
        // After the job ends, 80 ms pass with no new value, which shows the timer stopped.
        const int placed = int(fixture.recordValues().size());
        QTest::qWait(80);
        QCOMPARE(fixture.recordValues().size(), placed);
        fixture.verifyIdle();
        // The first two calls are the in-making sound's open and play, so the rest must be its
        // stop and then the after sound.
        QTRY_COMPARE(fixture.effects().calls.mid(2),
                     (QStringList{"stop", "open:" + PlaybackFixture::outSound(), "play"}));
    }

    void fixedAutomaticSeriesCountsDownOverTheTabs() {
        // A fixed automatic series of five rounds shows no stop image. Its countdown has the tab
        // bar's size and sits one pixel to the right of it.
        fixture.open("[AutoRandAnimate]\r\nUse=1\r\nTime=20 ms\r\nStartEndForm=2\r\nConTime=5\r\n");
        fixture.generate();
        QVERIFY(fixture.record().stopautorand()->isHidden());
        CountdownWindow& countDown = fixture.playback().countDown();
        QVERIFY(countDown.isVisible());
        QCOMPARE(countDown.count(), 5);
        QTabBar* tabs = fixture.record().randomtab();
        QCOMPARE(countDown.size(), tabs->size());
        QCOMPARE(countDown.x(), tabs->mapToGlobal(QPoint(0, 0)).x() + 1);
        // It follows the record window.
        fixture.record().resize(fixture.record().width() + 40, fixture.record().height());
        QTRY_COMPARE(countDown.size(), tabs->size());
        if (qEnvironmentVariableIsSet("ZORVANE_SCREENSHOTS"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("ZORVANE_SCREENSHOTS") +
                                                                 "/automatic.png");
        fixture.waitForEnd();
        // Exactly five values are placed, one for each counted round.
        QCOMPARE(fixture.recordValues().size(), 5);
        QCOMPARE(countDown.count(), 0);
        QCOMPARE(fixture.record().signalling().lastSignal(), 1);
        fixture.verifyIdle();
    }

    // In every row the press runs an ordinary generation. Both series on gives one error message;
    // a zero interval or a number-less interval, or no file, gives no message.
    void noSeriesStarts_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("both on")
            << QByteArray(
                   "[InMakingAnimate]\r\nUse=1\r\nTime=1 s\r\n[AutoRandAnimate]\r\nUse=1\r\n"
                   "Time=1 s\r\n")
            << QStringList{"生成动画出错|不能同时使用生成过程动画和自动生成随机数动画！"};
        QTest::newRow("process with interval 0")
            << QByteArray("[InMakingAnimate]\r\nUse=1\r\nTime=0 s\r\n") << QStringList();
        QTest::newRow("automatic with empty interval")
            << QByteArray("[AutoRandAnimate]\r\nUse=1\r\nTime= ms\r\n") << QStringList();
        QTest::newRow("both off") << QByteArray() << QStringList();
    }
    void noSeriesStarts() {
        QFETCH(QByteArray, ini);
        fixture.open(ini);
        fixture.generate();
        fixture.mode.waitForJob();
        QTEST(fixture.mode.dialogs().messages(), "messages");
        // An ordinary generation, no window and no sound.
        QCOMPARE(fixture.recordValues().size(), 1);
        fixture.verifyIdle();
        QTest::qWait(20);
        // After 20 more ms the player still has no calls.
        QVERIFY(fixture.effects().calls.isEmpty());
    }

    void inMakingSoundLoopsUntilTheEnd_data() {
        QTest::addColumn<bool>("afterSound");
        QTest::newRow("after sound") << true;
        QTest::newRow("no after sound") << false;
    }
    void inMakingSoundLoopsUntilTheEnd() {
        QFETCH(bool, afterSound);
        // The 10 s interval keeps the series running past every check. finishPlaying plays the
        // sound through to its end, and each end rewinds and plays it again.
        fixture.open("[InMakingAnimate]\r\nUse=1\r\nTime=10 s\r\n");
        // The file is rewritten after open without AfterMaking, and the expected calls assume the
        // sounds are read from it when generate is pressed.
        if (!afterSound)
            ShellFixture::writeFile("animate.ini",
                                    "[Sound]\r\nInMaking=<software>sounds/in.wav\r\n"
                                    "[InMakingAnimate]\r\nUse=1\r\nTime=10 s\r\n");
        fixture.generate();
        RecordingMediaPlayer& player = fixture.effects();
        QTRY_COMPARE(player.calls, (QStringList{"open:" + PlaybackFixture::inSound(), "play"}));
        player.finishPlaying();
        player.finishPlaying();
        // Calls from index 2 on: each of the two ends added a rewind and a play.
        QCOMPARE(player.calls.mid(2), (QStringList{"rewind", "play", "rewind", "play"}));
        fixture.mode.waitForJob();
        QVERIFY(fixture.playback().showWindow().close());
        fixture.waitForEnd();
        const QStringList ending =
            afterSound ? QStringList{"stop", "open:" + PlaybackFixture::outSound(), "play"} : QStringList();
        // Calls from index 6 on are the ending: the in-making sound stops and the after sound, if
        // set, plays once.
        QTRY_COMPARE(player.calls.mid(6), ending);
        // Neither the ended in-making sound nor the after sound starts again.
        player.finishPlaying();
        QCOMPARE(player.calls.mid(6), ending);
    }

    void colourAnimationsCycleTheBoxesThatShow() {
        // Generation text cycles every 40 ms; generation background has interval 0;
        // recordingframe=0 in randarea.ini hides the record box for record text; record background
        // has no section.
        fixture.open(
            "[RandomValueFontColor]\r\nUse=1\r\nTime=40 ms\r\nColorForm=1\r\n"
            "ColorList=255,0,0|0,255,0|0,0,255\r\n"
            "[RandomValueBgColor]\r\nUse=1\r\nTime=0 s\r\nColorForm=1\r\nColorList=1,1,1\r\n"
            "[RandRecordFontColor]\r\nUse=1\r\nTime=1 s\r\nColorForm=1\r\nColorList=1,1,1\r\n",
            "[main]\r\nrecordingframe=0\r\n");
        ColourAnimations& colours = fixture.animations->colours();
        using Target = ColourAnimationSettings::Target;
        QVERIFY(colours.timer(Target::GenerationText)->isActive());
        QCOMPARE(colours.timer(Target::GenerationText)->interval(), 40);
        QVERIFY(!colours.timer(Target::GenerationBackground)->isActive());  // interval 0 never fires
        QVERIFY(!colours.timer(Target::RecordText)->isActive());            // the record box is hidden
        QVERIFY(!colours.timer(Target::RecordBackground)->isActive());      // off
        // The timer is stopped so ticks can be driven by hand. Position -1 means the first tick
        // shows the first colour, red.
        colours.timer(Target::GenerationText)->stop();
        QCOMPARE(colours.cycle(Target::GenerationText).position(), -1);
        QLineEdit* box = fixture.record().randomvalue();
        QList<QColor> seen;
        for (int i = 0; i < 4; ++i) {
            colours.tick(Target::GenerationText);
            seen.append(box->palette().color(QPalette::Text));
        }
        // ColorForm=1 steps through the list in order and wraps after the last colour, so the
        // fourth tick is red again.
        QCOMPARE(seen, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::red}));
        // Text ticks leave the background white.
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        // A tick called by hand applies the colour even though the interval-0 timer never fires.
        colours.tick(Target::GenerationBackground);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(1, 1, 1));
    }

    void closingTheProgramLeavesNothingBehind_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("process") << kProcessThree;
        // Each row's interval is 10 s, so the series is still running when the window closes.
        QTest::newRow("automatic") << QByteArray("[AutoRandAnimate]\r\nUse=1\r\nTime=10 s\r\n");
        QTest::newRow("automatic, fixed")
            << QByteArray("[AutoRandAnimate]\r\nUse=1\r\nTime=10 s\r\nStartEndForm=2\r\nConTime=4\r\n");
    }
    void closingTheProgramLeavesNothingBehind() {
        QFETCH(QByteArray, ini);
        // A running background colour animation is added, so its timer must stop too.
        fixture.open(ini + "[RandomValueBgColor]\r\nUse=1\r\nTime=1 s\r\nColorForm=2\r\nColorList=1,2,3\r\n");
        fixture.generate();
        // Waiting for the first play means the in-making sound is running at close.
        QTRY_VERIFY(fixture.effects().calls.contains("play"));
        // close returns true, and through closed and shutdown every animation ends at once.
        QVERIFY(fixture.record().close());
        fixture.verifyIdle();
        QCOMPARE(fixture.effects().calls.last(), "stop");
        QVERIFY(!fixture.animations->colours()
                     .timer(ColourAnimationSettings::Target::GenerationBackground)
                     ->isActive());
        // After the job and 30 ms more, the last call is still stop, so no after sound starts once
        // shutdown has run.
        fixture.mode.waitForJob();
        QTest::qWait(30);
        QCOMPARE(fixture.effects().calls.last(), "stop");
    }
};

// QTEST_MAIN creates the application object and runs every slot, with init before each one and
// cleanup after it.
QTEST_MAIN(TestAnimationPlayback)
#include "test_animation_playback.moc"
