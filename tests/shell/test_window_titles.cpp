// SPDX-License-Identifier: GPL-3.0-or-later
// Title bars show each window's caption exactly, as the window system receives it: the test runs on an X
// server of its own through Qt's xcb platform (the offscreen platform keeps no title bars), with the
// program's identity applied as at start.
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "ShellFixture.h"
#include "documents/ConfigDocument.h"
#include "documents/StyleDocument.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/RangeWindow.h"
#include "platform/gui/ProgramIdentity.h"
#include "shell/StartupWiring.h"
#include "support/OwnXServer.h"
#include "tools/gui/NewLineTool.h"
#include "tools/gui/SettingsDialog.h"

// Builds a record window, two mode windows, the settings dialog, the newline tool and a message
// box once in initTestCase, shows them all on the X server, and each data row then compares one
// window's title.
class TestWindowTitles : public QObject {
    Q_OBJECT
    ShellFixture m_shell;
    // Passed to the mode environment only.
    AdvancedTable m_advanced;
    // These documents are given only to the settings dialog.
    ConfigDocument m_configs;
    StyleDocument m_styles;
    std::unique_ptr<ModeWindows> m_windows;
    std::unique_ptr<ModeEnvironment> m_environment;
    // Owns the windows built in initTestCase, apart from the record window, which the fixture
    // holds.
    std::vector<std::unique_ptr<QWidget>> m_owned;
    // Maps each data row's window name to its window without owning it; cleared first in
    // cleanupTestCase.
    QHash<QString, QWidget*> m_shown;

    template <typename Window>
    Window* own(std::unique_ptr<Window> window) {
        Window* raw = window.get();
        m_owned.push_back(std::move(window));
        return raw;
    }

private Q_SLOTS:
    void initTestCase() {
        // Only xcb carries title bars to a window system, so any other platform fails here and
        // reports its name.
        QVERIFY2(QGuiApplication::platformName() == u"xcb", qPrintable(QGuiApplication::platformName()));
        // Applied before any window is built, as at start; programNameStays checks the names it
        // sets.
        ProgramIdentity::apply();
        RecordWindow& record = m_shell.open();
        m_environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, m_shell.services, m_advanced)));
        m_windows = std::make_unique<ModeWindows>(*m_environment);
        auto* range = own(std::make_unique<RangeWindow>(*m_environment));
        auto* image = own(std::make_unique<PictureModeWindow>(*m_environment));
        m_windows->add(static_cast<ModeWindow*>(range));
        m_windows->add(static_cast<ModeWindow*>(image));
        auto* settings = own(
            std::make_unique<SettingsDialog>(*m_shell.services.dialogs, record.help(), m_configs, m_styles));
        auto* newLine = own(std::make_unique<NewLineTool>());
        auto* box = own(std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("配置文件"),
                                                      QStringLiteral("x"), QMessageBox::Ok));
        m_shown = {{"record", &record},    {"range", range},     {"image", image},
                   {"settings", settings}, {"newline", newLine}, {"message box", box}};
        // Each window is shown and waited on until exposed, so the X server has it before the rows
        // read its name property.
        for (QWidget* window : std::as_const(m_shown)) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }
    void cleanupTestCase() {
        m_shown.clear();
        m_owned.clear();
        m_environment.reset();
        m_windows.reset();
        m_shell.window.reset();
    }

    void titleBarShowsTheCaption_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("record window") << "record"
                                       << "随机数记录";
        QTest::newRow("range mode") << "range"
                                    << "Zorvane V1.7 [范围模式]";
        QTest::newRow("picture mode") << "image"
                                      << "Zorvane V1.7 [图片模式]";
        QTest::newRow("settings dialog") << "settings"
                                         << "软件参数设置";
        QTest::newRow("newline tool") << "newline"
                                      << "换行转换工具";
        QTest::newRow("message box") << "message box"
                                     << "配置文件";
    }
    void titleBarShowsTheCaption() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QWidget* shown = m_shown.value(window);
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), caption);
        // The caption must match both in Qt and in the name property the X server received.
        QCOMPARE(XProperties::windowName(shown->windowHandle()), caption);
    }

    // The name Qt uses where a window has no caption of its own is still the program's.
    void programNameStays() {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Zorvane"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.zorvane.Zorvane"));
    }
};

int main(int argc, char* argv[]) {
    // Started before the QApplication so xcb connects to it, and destroyed after the application,
    // since locals are destroyed in reverse order.
    const OwnXServer server;
    if (!server.isRunning()) {
        std::fputs("Xvfb could not be started\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_window_titles.moc"
