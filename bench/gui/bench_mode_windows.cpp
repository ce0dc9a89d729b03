// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the arithmetic and linear-equation windows as a user would, over the real record window with
// recording dialogs: large requests are generated and placed while a 5 ms timer watches how long the
// event loop goes unanswered, and a request that can never complete is cancelled from the wait page.
// Prints figures; asserts nothing about time.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/RecordEditor.h"
#include "services/GenerationDriver.h"
#include "services/JobSignalling.h"
#include "shell/RecordWindow.h"
#include "shell/StartupWiring.h"
#include "support/RecordingServices.h"
#include "widgets/GridSet.h"

namespace {

struct Figures {
    double seconds = 0;
    double longestStallMs = 0;
    qsizetype values = 0;
};

// Presses the window's generate button and runs the event loop until the job ends (or `cancelAfterMs`
// passed, when the wait page's cancel is pressed). The longest gap between two ticks of a 5 ms timer
// is how long the window went unanswered.
Figures run(RecordWindow& record, QPushButton* start, int cancelAfterMs = -1) {
    Figures figures;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        figures.longestStallMs = std::max(figures.longestStallMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    record.randomvalue()->clear();
    clock.start();
    sinceTick.start();
    ticker.start();
    start->click();
    bool cancelled = false;
    while (record.generation().isRunning()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (cancelAfterMs >= 0 && !cancelled && clock.elapsed() >= cancelAfterMs) {
            cancelled = true;
            clock.restart();  // from here on: how long the cancel takes
            Q_EMIT record.signalling().makingPage().cancelRequested();
        }
    }
    figures.seconds = clock.nsecsElapsed() / 1e9;
    ticker.stop();
    figures.values = ValueList::values(record.randomvalue()->wholeText()).size();
    return figures;
}

void fillRow(QTableWidget* grid, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        if (!cells[column].isNull())
            GridSet::setCellText(grid, row, column + 1, cells[column]);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    qputenv("ZORVANE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    PlatformServices services = recordingServices();
    RecordWindow record(services, {});
    AdvancedTable advanced;
    ModeEnvironment environment = StartupWiring::modeEnvironment(record, services, advanced);
    ModeWindows windows(environment);
    ArithmeticWindow arithmetic(environment);
    EquationWindow equations(environment);
    windows.add(&arithmetic);
    windows.add(&equations);
    record.show();
    // The generation wait page shows while the jobs run, as a user who switched it on sees it.
    record.signalling().waitPages.Making = true;

    windows.show(&arithmetic);
    auto* grid = arithmetic.findChild<QTableWidget*>(QStringLiteral("valueset"));
    fillRow(grid, 0, {QStringLiteral("1"), QStringLiteral("1000")});
    fillRow(grid, 1, {QStringLiteral("1"), QStringLiteral("1000")});
    arithmetic.findChild<QLineEdit*>(QStringLiteral("testcount"))->setText(QStringLiteral("10000"));
    const Figures exercises = run(record, arithmetic.randombotton());
    std::printf(
        "10,000 exercises a+b=(　), a and b in 1…1000: %.3f s to placed, %lld placed, longest stall %.1f "
        "ms\n",
        exercises.seconds, static_cast<long long>(exercises.values), exercises.longestStallMs);

    // Only nine distinct exercises exist: the job runs until the wait page's cancel.
    arithmetic.findChild<QComboBox*>(QStringLiteral("testtype"))->setCurrentText(QStringLiteral("乘法"));
    fillRow(grid, 0, {QStringLiteral("1"), QStringLiteral("3")});
    fillRow(grid, 1, {QStringLiteral("1"), QStringLiteral("3")});
    arithmetic.findChild<QLineEdit*>(QStringLiteral("testcount"))->setText(QStringLiteral("100"));
    const Figures cancel = run(record, arithmetic.randombotton(), 300);
    std::printf(
        "impossible request cancelled from the wait page after 0.3 s: ended %.1f ms after cancel, "
        "longest stall %.1f ms, window enabled again: %s\n",
        cancel.seconds * 1000, cancel.longestStallMs, arithmetic.isEnabled() ? "yes" : "no");

    windows.switchTo(QStringLiteral("eqmode"));
    equations.findChild<QLineEdit*>(QStringLiteral("elementcount"))->setText(QStringLiteral("3"));
    equations.setelementcountClick();
    auto* unknowns = equations.findChild<QTableWidget*>(QStringLiteral("elementset1"));
    auto* coefficients = equations.findChild<QTableWidget*>(QStringLiteral("elementset2"));
    for (int row = 0; row < 3; ++row) {
        fillRow(unknowns, row, {QString(), QStringLiteral("-9"), QStringLiteral("9")});
        fillRow(coefficients, row, {QStringLiteral("-9"), QStringLiteral("9")});
    }
    equations.findChild<QLineEdit*>(QStringLiteral("testcount"))->setText(QStringLiteral("1000"));
    const Figures systems = run(record, equations.randombotton());
    std::printf(
        "1,000 systems of 3 unknowns, values and coefficients in -9…9: %.3f s to placed, %lld placed, "
        "longest stall %.1f ms\n",
        systems.seconds, static_cast<long long>(systems.values), systems.longestStallMs);
    std::printf("record box: %d characters\n", int(record.randrecord()->text().size()));
    return 0;
}
