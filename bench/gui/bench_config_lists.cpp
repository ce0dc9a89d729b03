// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration and style lists with many entries, offscreen, over the real windows with recording
// dialogs. A 5 ms timer on the UI thread records the longest time the event loop went unanswered.
//   bench_config_lists startup CONFIG_XML STYLE_XML   start-up as main.cpp does it: every mode window,
//                                                      both centers opened, the menus built, shown
//   bench_config_lists center CONFIG_XML               the configuration center opened and shown
//   bench_config_lists styles STYLE_XML                the style center shown for the generation box
// Prints figures; asserts nothing about time. Peak memory comes from /usr/bin/time -v around the run.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "documents/gui/ConfigCenter.h"
#include "documents/gui/ConfigCommands.h"
#include "documents/gui/StyleCenter.h"
#include "documents/gui/StyleCommands.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/RangeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "processing/gui/RecordEditor.h"
#include "shell/RecordMenus.h"
#include "shell/RecordWindow.h"
#include "support/RecordingServices.h"
#include "widgets/GenerationEdit.h"

namespace {

// Runs `work` from the event loop (as a click or the start-up would), then the loop until it has been
// idle for 300 ms. The seconds run until the last busy turn of the loop (layout and painting
// included); the stall is the longest gap between two ticks of a 5 ms timer.
struct Figures {
    double seconds = 0;
    double longestStallMs = 0;
};

template <typename Work>
Figures measure(Work work) {
    Figures figures;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        figures.longestStallMs = std::max(figures.longestStallMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    bool done = false;
    qint64 busyUntil = 0;
    clock.start();
    sinceTick.start();
    ticker.start();
    QTimer::singleShot(0, [&] {
        work();
        done = true;
    });
    QElapsedTimer idle;
    idle.start();
    while (!done || idle.elapsed() < 300) {
        const qint64 before = clock.nsecsElapsed();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 after = clock.nsecsElapsed();
        if (after - before > 20'000'000 || !done) {
            busyUntil = after;
            idle.restart();
        }
    }
    figures.seconds = busyUntil / 1e9;
    return figures;
}

int usage() {
    std::fputs(
        "usage: bench_config_lists startup CONFIG_XML STYLE_XML | center CONFIG_XML | styles STYLE_XML\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    qputenv("ZORVANE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    PlatformServices services = recordingServices();
    RecordWindow record(services, {});

    if (args.at(0) == u"center" && args.size() == 2) {
        ConfigCenter center(*services.dialogs, record.nameDialog(), record.help());
        const Figures f = measure([&] {
            center.open(args.at(1));
            center.show();
        });
        auto* grid = center.findChild<QTableWidget*>(QStringLiteral("configitem"));
        std::printf("configuration center: %d configurations listed in %.3f s, longest stall %.1f ms\n",
                    center.document().count(), f.seconds, f.longestStallMs);
        std::printf("last row: %s %s\n", qPrintable(grid->item(grid->rowCount() - 1, 0)->text()),
                    qPrintable(grid->item(grid->rowCount() - 1, 1)->text()));
        return 0;
    }
    if (args.at(0) == u"styles" && args.size() == 2) {
        StyleCenter center(*services.dialogs, record.nameDialog(), record.help(), record.randomvalue(),
                           record.randrecord());
        center.open(args.at(1));
        const Figures f = measure([&] { center.showFor(StyleFrame::Generation, false); });
        auto* list = center.findChild<QListWidget*>(QStringLiteral("stylelist"));
        std::printf("style center: %d styles listed in %.3f s, longest stall %.1f ms\n", list->count(),
                    f.seconds, f.longestStallMs);
        return 0;
    }
    if (args.at(0) != u"startup" || args.size() != 3)
        return usage();

    // As main.cpp builds the program, with the two documents given.
    AdvancedTable advanced;
    ModeWindows windows(record, services);
    ModeEnvironment environment{record, services, advanced, windows, {}};
    RangeWindow rangeWindow(environment);
    ListWindow listWindow(environment);
    PartDetailDialog detailDialog(*services.dialogs, record.help(), listWindow.query());
    MultiPartWindow multiWindow(environment, detailDialog, record.nameDialog());
    PasswordWindow passwordWindow(environment);
    CombinationWindow combinationWindow(environment, detailDialog, record.nameDialog());
    ArithmeticWindow arithmeticWindow(environment);
    EquationWindow equationWindow(environment);
    PictureModeWindow imageWindow(environment);
    SoundModeWindow audioWindow(environment);
    FileModeWindow fileWindow(environment);
    for (ModeWindow* window : std::initializer_list<ModeWindow*>{
             &rangeWindow, &listWindow, &passwordWindow, &multiWindow, &combinationWindow, &arithmeticWindow,
             &equationWindow, &imageWindow, &audioWindow, &fileWindow})
        windows.add(window);

    ConfigCenter* configCenter = nullptr;
    ConfigCommands* configCommands = nullptr;
    StyleCenter* styleCenter = nullptr;
    StyleCommands* styleCommands = nullptr;
    const Figures f = measure([&] {
        configCenter = new ConfigCenter(*services.dialogs, record.nameDialog(), record.help());
        configCenter->open(args.at(1));
        configCommands = new ConfigCommands(windows, *configCenter, advanced);
        styleCenter = new StyleCenter(*services.dialogs, record.nameDialog(), record.help(),
                                      record.randomvalue(), record.randrecord());
        styleCenter->open(args.at(2));
        styleCommands = new StyleCommands(record.menus().generation, record.menus().record, *styleCenter);
        record.show();
        windows.showDefault();
        styleCommands->setMenus();
        configCommands->setMenus();
    });
    std::printf("start-up: %d configurations, %d + %d styles, ready in %.3f s, longest stall %.1f ms\n",
                configCenter->document().count(), styleCenter->document().count(StyleFrame::Generation),
                styleCenter->document().count(StyleFrame::Record), f.seconds, f.longestStallMs);
    // The last configuration entry, as a user would reach it in the range window's menu.
    QMenu* menu = rangeWindow.menus().menu(QStringLiteral("xconfig"));
    QMenu* last = nullptr;
    QString lastCaption;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"configentry")
            lastCaption = action->text();
        else if (action->objectName() == u"configgroup")
            last = action->menu();
    }
    if (last != nullptr) {
        const Figures open = measure([&] { Q_EMIT last->aboutToShow(); });
        lastCaption = last->actions().constLast()->text();
        std::printf("last group of the configuration menu built in %.3f s, longest stall %.1f ms\n",
                    open.seconds, open.longestStallMs);
    }
    std::printf("last configuration entry: %s\n", qPrintable(lastCaption));
    delete styleCommands;
    delete styleCenter;
    delete configCommands;
    delete configCenter;
    return 0;
}
