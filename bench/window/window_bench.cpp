// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the record window with big results: the time from a click on "生成随机数" until the window is
// idle again, the largest stall of the UI thread meanwhile (a 10 ms timer records its largest
// lateness), and the peak resident memory. Then opens, scrolls, searches and sorts a big record the same
// way. Run under Xvfb by bench/window.sh.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>

#include "modes/ModeEnvironment.h"
#include "modes/ModeWindows.h"
#include "modes/TFFwMode.h"
#include "modes/TFModeHigh.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "shell/DataSortStatCommands.h"
#include "shell/JobSignalling.h"
#include "shell/RecordSearchCommands.h"
#include "shell/TFDataSearch.h"
#include "shell/TFDataSort.h"
#include "shell/TFRecord.h"

namespace {

// The largest lateness of a 10 ms timer on the UI thread since the last reset.
class StallProbe : public QObject {
public:
    StallProbe() {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 late = m_clock.restart() - 10;
            m_worst = std::max(m_worst, late);
        });
        m_clock.start();
        m_timer.start();
    }
    void reset() {
        m_worst = 0;
        m_clock.restart();
    }
    qint64 worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Runs the event loop until `done` holds and no event arrived for 50 ms; returns the elapsed ms.
qint64 untilIdle(const std::function<bool()>& done, QElapsedTimer& clock) {
    qint64 lastBusy = clock.elapsed();
    while (clock.elapsed() < 600000) {
        const bool any =
            QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
        if (any || !done())
            lastBusy = clock.elapsed();
        else if (clock.elapsed() - lastBusy > 50)
            break;
    }
    return lastBusy;
}

void report(const char* what, qint64 ms, const StallProbe& probe) {
    std::printf("%-52s %8lld ms   largest stall %6lld ms   peak %6ld MB\n", what, static_cast<long long>(ms),
                static_cast<long long>(probe.worst()), peakKilobytes() / 1024);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgramFolder::prepare(ProgramFolder::defaultShippedFolder());
    PlatformServices services = PlatformServices::recording();
    TFRecord record(services);
    AdvancedTable advanced;
    ModeWindows windows(record, services);
    ModeEnvironment environment{record, services, advanced, windows, {}};
    TFFwMode range(environment);
    windows.add(&range);
    record.sortStat().showingModeTag = [&windows] { return windows.current()->modeTag(); };
    record.show();
    windows.show(&range);
    StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    untilIdle([] { return true; }, clock);

    const QString count = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("1000000");
    range.findChild<QLineEdit*>(QStringLiteral("smallvalue"))->setText(QStringLiteral("1"));
    range.findChild<QLineEdit*>(QStringLiteral("bigvalue"))->setText(QStringLiteral("1000000000"));
    range.findChild<QLineEdit*>(QStringLiteral("randomcount"))->setText(count);
    auto* button = range.findChild<QAbstractButton*>(QStringLiteral("randombotton"));
    const auto jobDone = [&] { return record.signalling().jobTag.isEmpty(); };

    probe.reset();
    clock.restart();
    button->click();
    qint64 ms = untilIdle(jobDone, clock);
    report(qPrintable(QStringLiteral("place %1 values of 1..1e9, click to idle").arg(count)), ms, probe);

    // Scrolling the whole record box, page by page from top to bottom (at most 200 steps).
    QScrollBar* bar = record.randrecord()->verticalScrollBar();
    probe.reset();
    clock.restart();
    const int steps = std::min(200, std::max(1, bar->maximum() / std::max(1, bar->pageStep())));
    for (int i = 0; i <= steps; ++i) {
        bar->setValue(bar->maximum() * i / steps);
        QCoreApplication::processEvents();
    }
    ms = untilIdle([] { return true; }, clock);
    report("scroll the record box top to bottom", ms, probe);

    // Searching a value that is not there: the whole record is read.
    probe.reset();
    clock.restart();
    record.menus().search->trigger();
    record.search().dialog().searchinginfo()->setText(QStringLiteral("x"));
    record.search().find();
    ms = untilIdle([] { return true; }, clock);
    report("search the whole record (not found)", ms, probe);

    // Sorting by number (the range window shows) through the dialog's job.
    probe.reset();
    clock.restart();
    record.menus().sort->trigger();
    record.sortStat().sortDialog().sortButton()->click();
    ms = untilIdle(jobDone, clock);
    report("sort the record by number", ms, probe);
    return 0;
}
