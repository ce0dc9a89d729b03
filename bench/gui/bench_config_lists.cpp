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
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "documents/gui/ConfigCenter.h"
#include "documents/gui/StyleCenter.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/RangeWindow.h"
#include "platform/ProgramFolder.h"
#include "processing/gui/RecordEditor.h"
#include "shell/DesktopProgram.h"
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
    if (args.at(0) == u"center" && args.size() == 2) {
        RecordWindow record(services, {});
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
        RecordWindow record(services, {});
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

    // The whole program as it starts, over the two documents given as its config.xml and style.xml.
    QFile::copy(args.at(1), ProgramFolder::filePath(u"config.xml"));
    QFile::copy(args.at(2), ProgramFolder::filePath(u"style.xml"));
    std::unique_ptr<DesktopProgram> program;
    const Figures f = measure([&] {
        program = std::make_unique<DesktopProgram>(services, QStringList{});
        program->start({.ok = true, .copied = {}, .errors = {}});
    });
    auto* configItems = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* grid = widget->findChild<QTableWidget*>(QStringLiteral("configitem")))
                return grid;
        return static_cast<QTableWidget*>(nullptr);
    }();
    auto* rangeWindow = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<RangeWindow*>(widget))
                return window;
        return static_cast<RangeWindow*>(nullptr);
    }();
    std::printf("start-up: %d configurations listed, ready in %.3f s, longest stall %.1f ms\n",
                configItems != nullptr ? configItems->rowCount() : -1, f.seconds, f.longestStallMs);
    // The last configuration entry, as a user would reach it in the range window's menu.
    QMenu* menu = rangeWindow->menus().menu(QStringLiteral("xconfig"));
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
    return 0;
}
