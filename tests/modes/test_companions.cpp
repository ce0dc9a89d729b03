// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "../shell/ShellFixture.h"
#include "common/ProductInfo.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "services/SoftInfo.h"
#include "shell/FloatWindow.h"
#include "shell/StartupWiring.h"
#include "shell/TrayMenu.h"
#include "support/RecordingHelperCharacter.h"
#include "support/RecordingShellOpener.h"
#include "support/RecordingTrayIcon.h"

namespace {

// A mode window without controls of its own: the frame's menus are what these tests use.
class PlainModeWindow final : public ModeWindow {
public:
    using ModeWindow::ModeWindow;
    // Returns an empty request, and check() below reports a default result, so only the inherited
    // frame and its menus do anything in these tests.
    GenerationRequest readRequest() override { return {}; }

protected:
    ModeCheck check() const override { return {}; }
};

// Adds the window's top-left position to a local point. For example, a window at (1824, 40) and a
// local (20, 20) give the global (1844, 60).
QPoint global(const QWidget& window, QPoint local) {
    return window.pos() + local;
}

// The inverse of global() for the position. The event is sent straight to the window, so no real
// cursor or focus is needed. The changing button is always left; `buttons` carries the held state,
// which is NoButton on release.
void sendMouse(QWidget& window, QEvent::Type type, QPoint globalPos, Qt::MouseButtons buttons) {
    const QPoint local = globalPos - window.pos();
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(globalPos), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

}  // namespace

class TestCompanions : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    // Rebuilt on each open() so no setting carries over between tests; the environment refers to
    // it.
    std::unique_ptr<AdvancedTable> advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    // Indices follow ModeInfos::all(), which the tests expect to give ten windows (see checks()).
    std::vector<std::unique_ptr<PlainModeWindow>> made;

    // The record window over fresh doubles, and all ten mode windows.
    void open(bool trayAvailable = true) {
        // Teardown goes from the windows down to the shell. The tray double's availability is set
        // after the reset and before fixture.open(), so the record window sees it as it opens.
        made.clear();
        windows.reset();
        fixture.reset();
        tray().available = trayAvailable;
        RecordWindow& record = fixture.open();
        advanced = std::make_unique<AdvancedTable>();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, fixture.services, *advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        for (const ModeInfo& info : ModeInfos::all()) {
            made.push_back(std::make_unique<PlainModeWindow>(*environment, info));
            windows->add(made.back().get());
        }
    }
    RecordWindow& record() { return *fixture.window; }
    // The casts rely on the shell fixture having installed the recording doubles for the tray, the
    // shell opener and the helper.
    RecordingTrayIcon& tray() { return static_cast<RecordingTrayIcon&>(*fixture.services.tray); }
    RecordingShellOpener& shell() { return static_cast<RecordingShellOpener&>(*fixture.services.shell); }
    RecordingHelperCharacter& helper() {
        return static_cast<RecordingHelperCharacter&>(*fixture.services.helper);
    }
    QAction* trayItem(const char* name) { return record().trayMenu().action(QString::fromLatin1(name)); }
    // The check marks of one item in the ten windows.
    QList<bool> checks(const QString& item) const {
        QList<bool> marks;
        for (const auto& window : made)
            marks.append(window->menus().action(item)->isChecked());
        return marks;
    }

private Q_SLOTS:
    // Tests that write a settings file do so after this and before open(), so that file is the
    // only one present at startup.
    void init() { ShellFixture::clearProgramFolder(); }
    void cleanup() {
        made.clear();
        windows.reset();
        fixture.reset();
    }

    // Separators are skipped, so only the nine captioned items are compared, in menu order. The
    // same menu object must serve both the tray icon and the float window.
    void trayMenuItems() {
        open();
        QMenu* menu = record().trayMenu().menu();
        QCOMPARE(menu->objectName(), QString("softiconmenu"));
        QStringList captions;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator())
                captions << item->text();
        }
        QCOMPARE(captions, (QStringList{"显示(&S)", "最大化记录窗口(&M)", "最小化到托盘(&T)", "关于(&A)",
                                        "使用帮助(&H)", "官方微博(&M)", "官方博客(&B)", "官方视频教程(&V)",
                                        "退出(&E)"}));
        QVERIFY(tray().visible);
        QCOMPARE(tray().hint, QString("Zorvane"));
        QCOMPARE(tray().menu, menu);
        QCOMPARE(record().floatWindow().menu(), menu);
    }

    // With no tray, the icon stays hidden, gets no menu and is not listened to. Minimising still
    // hides the record window but shows no balloon.
    void withoutTrayNothingIsShown() {
        open(false);
        QVERIFY(!tray().visible);
        QCOMPARE(tray().menu, nullptr);
        QVERIFY(!tray().listened());
        // The menu still serves the float window.
        trayItem("trayminimizing")->trigger();
        QVERIFY(!record().isVisible());
        QVERIFY(tray().balloons.isEmpty());
        trayItem("trayshowing")->trigger();
        QVERIFY(record().isVisible());
    }

    // The settings file written before open() makes the float window visible from the start.
    // Hiding to the tray also hides the shown mode window and leaves one balloon; a tray click
    // brings both back and clears the hidden-to-tray state.
    void minimiseToTrayThenClickRestores() {
        ShellFixture::writeFile("floatwindow.ini", "[main]\r\nuse=1\r\n");
        open();
        windows->show(made.front().get());
        QVERIFY(record().floatWindow().isVisible());
        trayItem("trayminimizing")->trigger();
        QVERIFY(!record().isVisible());
        QVERIFY(!made.front()->isVisible());
        QVERIFY(record().floatWindow().isVisible());
        QCOMPARE(tray().balloons.size(), 1);
        QVERIFY(tray().balloons.first().startsWith("Zorvane|"));
        tray().click();
        QVERIFY(record().isVisible());
        QVERIFY(made.front()->isVisible());
        QVERIFY(!record().trayMenu().hiddenToTray());
    }

    // After hiding to the tray, the maximise item must both show the record window and maximise
    // it.
    void restoreAndMaximise() {
        open();
        record().showMinimized();
        QVERIFY(record().isMinimized());
        trayItem("trayshowing")->trigger();
        QVERIFY(!record().isMinimized());
        trayItem("trayminimizing")->trigger();
        trayItem("traymaximizing")->trigger();
        QVERIFY(record().isVisible());
        QVERIFY(record().isMaximized());
    }

    // The exit item must emit `closed` exactly once.
    void exitClosesTheRecordWindow() {
        open();
        QSignalSpy closed(&record(), &RecordWindow::closed);
        trayItem("trayexiting")->trigger();
        QCOMPARE(closed.size(), 1);
    }

    void webItems_data() {
        QTest::addColumn<QString>("trayName");
        QTest::addColumn<QString>("modeName");
        QTest::addColumn<QString>("address");
        QTest::newRow("microblog") << "traymicroblog"
                                   << "softmicroblog" << ProductInfo::microblogAddress();
        QTest::newRow("blog") << "trayblog"
                              << "softblog" << ProductInfo::blogAddress();
        QTest::newRow("video") << "trayvideo"
                               << "softvideo" << ProductInfo::videoAddress();
    }
    // The tray item is triggered first, then the same item of the last mode window, so the opener
    // must record the same address twice in that order.
    void webItems() {
        QFETCH(QString, trayName);
        QFETCH(QString, modeName);
        QFETCH(QString, address);
        open();
        record().trayMenu().action(trayName)->trigger();
        made.back()->menus().action(modeName)->trigger();
        QCOMPARE(shell().opened, (QList<QUrl>{QUrl(address), QUrl(address)}));
    }

    // An opacity of 125 out of 255 is about 0.49. The start position is the top-right corner with
    // a 40-pixel margin; a 1920-wide screen at the origin gives (1920 − 56 − 40, 40), which is
    // (1824, 40).
    void floatWindowLook() {
        open();
        FloatWindow& window = record().floatWindow();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowTitle(), QString("悬浮窗"));
        QCOMPARE(window.size(), QSize(56, 56));
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(qRound(window.windowOpacity() * 255), 125);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
        QLabel* icon = window.findChild<QLabel*>("floaticon");
        QVERIFY(icon != nullptr);
        QVERIFY(!icon->pixmap().isNull());
        QCOMPARE(icon->geometry().center(), window.rect().center());
        const QRect screen = window.screen()->geometry();
        QCOMPARE(window.pos(), QPoint(screen.left() + screen.width() - 56 - 40, screen.top() + 40));
    }

    void floatStartPosition_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        // Worked numbers: 1920 + 1280 − 96 = 3104; and for a screen above, 1600 − 96 = 1504 and
        // −900 + 40 = −860.
        QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QPoint(1824, 40);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(3104, 40);
        QTest::newRow("screen above") << QRect(0, -900, 1600, 900) << QPoint(1504, -860);
    }
    void floatStartPosition() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(FloatWindow::startPosition(screen, QSize(56, 56)), expected);
    }

    void floatDragAndClick_data() {
        QTest::addColumn<QPoint>("moveBy");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("click") << QPoint(0, 0) << true;
        // A one-pixel move must stay a click: the window does not move and `clicked` fires once.
        QTest::newRow("jitter below the drag distance") << QPoint(1, 1) << true;
        QTest::newRow("drag right and down") << QPoint(30, 50) << false;
        QTest::newRow("drag left and up") << QPoint(-120, -15) << false;
    }
    void floatDragAndClick() {
        QFETCH(QPoint, moveBy);
        QFETCH(bool, clicked);
        open();
        FloatWindow& window = record().floatWindow();
        window.show();
        const QPoint start = window.pos();
        QSignalSpy clicks(&window, &FloatWindow::clicked);
        const QPoint press = global(window, QPoint(20, 20));
        sendMouse(window, QEvent::MouseButtonPress, press, Qt::LeftButton);
        // The move arrives in two steps, halfway and then in full; (30, 50) goes through (15, 25).
        // A drag must move the window by the whole offset and emit no click.
        sendMouse(window, QEvent::MouseMove, press + moveBy / 2, Qt::LeftButton);
        sendMouse(window, QEvent::MouseMove, press + moveBy, Qt::LeftButton);
        sendMouse(window, QEvent::MouseButtonRelease, press + moveBy, Qt::NoButton);
        QCOMPARE(clicks.size(), clicked ? 1 : 0);
        QCOMPARE(window.pos(), clicked ? start : start + moveBy);
    }

    void floatClickRestores() {
        open();
        // Turns the float window on from the first window's menu (the folder starts without its
        // settings file). A press and release at the same point then count as a click that
        // restores the record window.
        made.front()->menus().action("showingfloat")->trigger();
        trayItem("trayminimizing")->trigger();
        QVERIFY(!record().isVisible());
        FloatWindow& window = record().floatWindow();
        const QPoint at = global(window, QPoint(10, 10));
        sendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QVERIFY(record().isVisible());
    }

    void dragPosition_data() {
        QTest::addColumn<QPoint>("window");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("now");
        QTest::addColumn<QPoint>("expected");
        // The result is window + (now − press). For "left and down": (1824, 40) + (−150, 240) =
        // (1674, 280).
        QTest::newRow("still") << QPoint(1824, 40) << QPoint(1850, 60) << QPoint(1850, 60)
                               << QPoint(1824, 40);
        QTest::newRow("left and down")
            << QPoint(1824, 40) << QPoint(1850, 60) << QPoint(1700, 300) << QPoint(1674, 280);
        // (10, 10) + (−50, −35) = (−40, −25): the result is not kept on the screen.
        QTest::newRow("off the screen")
            << QPoint(10, 10) << QPoint(30, 30) << QPoint(-20, -5) << QPoint(-40, -25);
    }
    void dragPosition() {
        QFETCH(QPoint, window);
        QFETCH(QPoint, press);
        QFETCH(QPoint, now);
        QFETCH(QPoint, expected);
        QCOMPARE(FloatWindow::dragPosition(window, press, now), expected);
    }

    void floatShowSetShowsAndHides() {
        open();
        windows->show(made.front().get());
        // Switching from any one window must update the mark in all ten and write the file.
        // Switching off from another window must clear them all. Each switch shows one information
        // message.
        made.at(3)->menus().action("showingfloat")->trigger();
        QVERIFY(record().floatWindow().isVisible());
        QCOMPARE(ShellFixture::readFile("floatwindow.ini"), QByteArray("[main]\r\nuse=1\r\n"));
        QCOMPARE(checks("showingfloat"), QList<bool>(10, true));
        made.at(7)->menus().action("showingfloat")->trigger();
        QVERIFY(!record().floatWindow().isVisible());
        QVERIFY(ShellFixture::readFile("floatwindow.ini").contains("use=0"));
        QCOMPARE(checks("showingfloat"), QList<bool>(10, false));
        QCOMPARE(fixture.dialogs().messages(),
                 (QStringList{"悬浮窗设置成功|悬浮窗设置成功！", "悬浮窗设置成功|悬浮窗设置成功！"}));
        QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Information);
    }

    // No helper settings file exists after init(), so the helper marks start unchecked.
    void floatWindowFollowsItsSettingAtStart() {
        ShellFixture::writeFile("floatwindow.ini", "[main]\r\nuse=1\r\n");
        open();
        QVERIFY(record().floatWindow().isVisible());
        QCOMPARE(checks("showingfloat"), QList<bool>(10, true));
        QCOMPARE(checks("showinghelper"), QList<bool>(10, false));
    }

    void helperShowSetTwiceReturnsToStart_data() {
        QTest::addColumn<bool>("start");
        QTest::newRow("off at start") << false;
        QTest::newRow("on at start") << true;
    }
    void helperShowSetTwiceReturnsToStart() {
        QFETCH(bool, start);
        // Two switches from different windows must restore the file byte for byte. The character
        // plays its reaction only when it was loaded at start, while UseHelper keeps its start
        // value until a restart.
        const QByteArray first = start ? "[main]\r\nuse=1\r\n" : "[main]\r\nuse=0\r\n";
        ShellFixture::writeFile("helper.ini", first);
        open();
        QCOMPARE(checks("showinghelper"), QList<bool>(10, start));
        made.at(2)->menus().action("showinghelper")->trigger();
        QCOMPARE(checks("showinghelper"), QList<bool>(10, !start));
        QVERIFY(ShellFixture::readFile("helper.ini") != first);
        made.at(9)->menus().action("showinghelper")->trigger();
        QCOMPARE(checks("showinghelper"), QList<bool>(10, start));
        QCOMPARE(ShellFixture::readFile("helper.ini"), first);
        QCOMPARE(fixture.dialogs().messages(), QStringList(2, "助手设置成功|助手设置成功！重启软件后生效。"));
        // The character reacts only where it was loaded at start; the setting itself waits for the next.
        QCOMPARE(helper().calls.count("play:Confused"), start ? 2 : 0);
        QCOMPARE(record().help().UseHelper, start);
        // The character goes with the record window.
        made.clear();
        windows.reset();
        // The mode windows and ModeWindows go first, so the record window is destroyed last; its
        // destruction must unload the character only if it was loaded.
        fixture.window.reset();
        QCOMPARE(helper().calls.endsWith("unload:Peedy"), start);
    }

    void unsavedSettingKeepsItsMarks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item");
        QTest::newRow("helper") << "helper.ini"
                                << "showinghelper";
        QTest::newRow("float window") << "floatwindow.ini"
                                      << "showingfloat";
    }
    void unsavedSettingKeepsItsMarks() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        open();
        // A folder where the settings file should be: the write fails.
        QVERIFY(QDir().mkpath(ProgramFolder::filePath(file)));
        made.front()->menus().action(item)->trigger();
        QCOMPARE(checks(item), QList<bool>(10, false));
        QVERIFY(!record().floatWindow().isVisible());
        QCOMPARE(fixture.dialogs().shown.size(), 1);
        QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Warning);
        QVERIFY(fixture.dialogs().shown.first().text.contains(ProgramFolder::filePath(file)));
    }

    void helpFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("fromTray");
        QTest::newRow("missing, mode window") << false << true << false;
        QTest::newRow("missing, tray") << false << true << true;
        QTest::newRow("present, mode window") << true << true << false;
        QTest::newRow("present, tray") << true << true << true;
        QTest::newRow("present, no program opens it") << true << false << false;
    }
    void helpFile() {
        QFETCH(bool, present);
        QFETCH(bool, opens);
        QFETCH(bool, fromTray);
        open();
        const QString path = ProgramFolder::filePath(u"help.html");
        if (present)
            ShellFixture::writeFile("help.html", "<html><body>帮助</body></html>");
        // Sets whether the opener double reports success. A failure to open a present file adds
        // one dialog, and a missing file is reported before anything is opened.
        shell().answer = opens;
        if (fromTray)
            trayItem("trayhelping")->trigger();
        else
            made.front()->menus().action("helping")->trigger();
        if (!present) {
            QCOMPARE(fixture.dialogs().messages(), QStringList{"提示信息|帮助文件" + path + "不存在！"});
            QCOMPARE(fixture.dialogs().shown.first().icon, QMessageBox::Information);
            QVERIFY(shell().opened.isEmpty());
            return;
        }
        QCOMPARE(shell().opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(fixture.dialogs().shown.size(), opens ? 0 : 1);
    }

    // The arithmetic window's "关于" and "使用帮助" do what their captions say, as in every window.
    void helpAndAboutOfTheArithmeticWindow() {
        open();
        ModeWindow* arithmetic = windows->window(ModeKind::Arithmetic);
        arithmetic->menus().action("about")->trigger();
        arithmetic->menus().action("helping")->trigger();
        const QStringList messages = fixture.dialogs().messages();
        QCOMPARE(messages.size(), 2);
        // Recorded messages take the form title, '|', text. The about text starts with its name
        // line ending in '\r'.
        QVERIFY(messages.at(0).startsWith("关于本软件|软件名称：Zorvane\r"));
        QVERIFY(messages.at(1).startsWith("提示信息|帮助文件"));
    }

    void aboutText() {
        // Lines are joined with '\r', and the two version arguments fill the libraries line in
        // order. After open(), the tray's about item uses the running Qt version.
        QCOMPARE(SoftInfo::aboutText("6.4.2", "1.0.18"),
                 QString("软件名称：Zorvane\r软件版本：V1.7\r作者：" + ProductInfo::maker() + "\r作者邮箱：" +
                         ProductInfo::contact() + "\r" + ProductInfo::rights() + "\r许可协议：" +
                         ProductInfo::licence() + "\r使用的库：Qt 6.4.2，libsodium 1.0.18"));
        open();
        trayItem("trayabout")->trigger();
        const RecordingDialogs::Shown& shown = fixture.dialogs().shown.first();
        QCOMPARE(shown.title, QString("关于本软件"));
        QCOMPARE(shown.icon, QMessageBox::Information);
        QVERIFY(shown.text.contains(QString("Qt ") + qVersion() + "，libsodium "));
    }
};

// Creates the application object and runs each private slot, with init() before and cleanup()
// after each one. The moc include is needed because Q_OBJECT sits in this source file.
QTEST_MAIN(TestCompanions)
#include "test_companions.moc"
