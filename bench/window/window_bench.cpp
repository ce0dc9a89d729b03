// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the record window with big results: the time from a click on "生成随机数" until the window is
// idle again, the largest stall of the UI thread meanwhile (a 10 ms timer records its largest
// lateness), and the peak resident memory. Then opens, scrolls, searches and sorts a big record the same
// way, and types into the middle of it. Run under Xvfb by bench/window.sh.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "modes/gui/AdvancedDialog.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/RangeWindow.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/DataSortStatCommands.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/RecordSearchCommands.h"
#include "processing/gui/SearchDialog.h"
#include "processing/gui/SortDialog.h"
#include "services/JobSignalling.h"
#include "shell/RecordWindow.h"
#include "shell/StartupWiring.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingServices.h"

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

// The application, timing every event it delivers on the UI thread: the slowest one since the last reset
// names where a stall comes from.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer clock;
        clock.start();
        const int type = event->type();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ms = clock.elapsed();
        --m_depth;
        if (ms > m_slowest) {
            m_slowest = ms;
            m_where =
                QStringLiteral("event %1 to %2 \"%3\"")
                    .arg(type)
                    .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
        }
        return handled;
    }
    void reset() {
        m_slowest = 0;
        m_where.clear();
    }
    QString slowest() const { return QStringLiteral("%1 ms, %2").arg(m_slowest).arg(m_where); }

private:
    int m_depth = 0;
    qint64 m_slowest = 0;
    QString m_where;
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

// Runs the event loop until `done` holds, then 100 ms more so that a late stall is seen; returns the ms
// from the start of `clock` until `done` first held after a pass of events (painting included).
qint64 untilIdle(const std::function<bool()>& done, QElapsedTimer& clock) {
    qint64 finished = -1;
    while (clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (finished < 0 && done())
            finished = clock.elapsed();
        if (finished >= 0 && clock.elapsed() - finished > 100)
            break;
        if (finished < 0)
            QThread::usleep(200);
    }
    return finished;
}

// With ZORVANE_BENCH_GRAB set to a folder, the record window is saved there as `name`.png.
void grab(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("ZORVANE_BENCH_GRAB");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    window.grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + QStringLiteral(".png"));
}

void report(const char* what, qint64 ms, const StallProbe& probe) {
    std::printf("%-52s %8lld ms   largest stall %6lld ms   peak %6ld MB\n", what, static_cast<long long>(ms),
                static_cast<long long>(probe.worst()), peakKilobytes() / 1024);
    if (std::getenv("ZORVANE_BENCH_SLOWEST") != nullptr) {
        auto* app = static_cast<TimedApplication*>(QCoreApplication::instance());
        std::printf("    slowest event: %s\n", qPrintable(app->slowest()));
        app->reset();
    }
    std::fflush(stdout);
}

// A record file of `items` values of 1..1,000,000,000, each followed by two spaces, on one line.
QString writeBigRecord(const QString& where, qint64 items) {
    const QString path = QFileInfo(where).isDir() ? where + QStringLiteral("/big.txt") : where;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    std::mt19937_64 random(1);
    QByteArray chunk;
    for (qint64 i = 0; i < items; ++i) {
        chunk += QByteArray::number(qulonglong(random() % 1000000000 + 1));
        chunk += "  ";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return path;
}

}  // namespace

int main(int argc, char* argv[]) {
    TimedApplication app(argc, argv);
    ProgramFolder::prepare(ProgramFolder::defaultShippedFolder());
    PlatformServices services = recordingServices();
    RecordWindow record(services);
    AdvancedTable advanced;
    ModeEnvironment environment = StartupWiring::modeEnvironment(record, services, advanced);
    ModeWindows windows(environment);
    RangeWindow range(environment);
    windows.add(&range);
    QObject::connect(
        &windows, &ModeWindows::currentChanged, &record.sortStat(),
        [&record](ModeWindow* window) { record.sortStat().setShowingModeTag(window->modeTag()); });
    record.show();
    windows.show(&range);
    StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    RecordEditor* box = record.randrecord();
    const auto jobDone = [&] {
        return record.signalling().jobTag.isEmpty() && !record.isOpeningFile() &&
               box->model().indexComplete();
    };
    untilIdle(jobDone, clock);
    // A record job's result is in the box (its first page painted) once the job has ended; the rest of
    // the row index follows in slices, the box scrolling meanwhile.
    const auto resultShown = [&] { return record.signalling().jobTag.isEmpty(); };

    // "place N" or "big N": placing N values from the range window, or a record file of N items.
    const bool big = argc > 1 && qstrcmp(argv[1], "big") == 0;
    const QString count = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1000000");
    qint64 ms = 0;
    QTemporaryDir folder;
    if (!big) {
        record.setRecordText(QStringLiteral("12  345  6789  10  \r\n红  黄  蓝  \r\n") +
                             QStringLiteral("1234567  ").repeated(40));
        box->setSelection(4, 9);
        grab(record, "record-normal");
        record.setRecordText({});
        range.findChild<QLineEdit*>(QStringLiteral("smallvalue"))->setText(QStringLiteral("1"));
        range.findChild<QLineEdit*>(QStringLiteral("bigvalue"))->setText(QStringLiteral("1000000000"));
        range.findChild<QComboBox*>(QStringLiteral("precisiont"))->setEditText(QStringLiteral("1"));
        range.findChild<QLineEdit*>(QStringLiteral("randomcount"))->setText(count);
        auto* button = range.findChild<QAbstractButton*>(QStringLiteral("randombotton"));
        probe.reset();
        clock.restart();
        button->click();
        ms = untilIdle([&] { return jobDone() && !box->isEmpty(); }, clock);
        for (const QString& message : static_cast<RecordingDialogs&>(*services.dialogs).messages())
            std::printf("message: %s\n", qPrintable(message));
        grab(record, "record-placed");
        report(qPrintable(QStringLiteral("place %1 values of 1..1e9, click to idle").arg(count)), ms, probe);
    } else {
        // The record file may be given (bench/window.sh runs the command line on the same one).
        const QString given = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        const QString path =
            !given.isEmpty() && QFileInfo::exists(given)
                ? given
                : writeBigRecord(given.isEmpty() ? folder.path() : given, count.toLongLong());
        std::printf("record file of %s items: %lld MB\n", qPrintable(count),
                    static_cast<long long>(QFileInfo(path).size() >> 20));
        probe.reset();
        clock.restart();
        record.openRecordFile(path);
        // The first page shows once the text is in the box; the rest of the row index follows in slices.
        const qint64 shown = untilIdle([&] { return !box->isEmpty(); }, clock);
        ms = untilIdle(jobDone, clock);
        report("open the record file: first page shown", shown, probe);
        report("open the record file: every row indexed", ms, probe);
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() / 2);
        grab(record, "record-big-middle");
    }
    std::printf("record: %lld characters (%lld MB as text in memory)\n",
                static_cast<long long>(box->text().size()),
                static_cast<long long>(box->text().size() * 2 >> 20));

    // Scrolling the whole record box, page by page from top to bottom (at most 200 steps).
    QScrollBar* bar = box->verticalScrollBar();
    probe.reset();
    clock.restart();
    const int steps = std::min(200, std::max(1, bar->maximum() / std::max(1, bar->pageStep())));
    for (int i = 0; i <= steps; ++i) {
        bar->setValue(int(qint64(bar->maximum()) * i / steps));
        QCoreApplication::processEvents();
    }
    ms = untilIdle([] { return true; }, clock);
    report("scroll the record box top to bottom", ms, probe);

    // Typing in the middle of the record: each key from its press until the box is painted again (an
    // Enter every twentieth key, then as many Backspaces).
    {
        box->setFocus();
        box->setCaret(box->model().size() / 2);
        QCoreApplication::processEvents();
        std::vector<qint64> keys;
        const auto press = [&](int key, const QString& text) {
            QElapsedTimer keyClock;
            keyClock.start();
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(box, &event);
            box->viewport()->repaint();
            keys.push_back(keyClock.nsecsElapsed());
            // Between keys the window answers as it would between a typist's keys (and the probe runs).
            QCoreApplication::processEvents();
        };
        probe.reset();
        clock.restart();
        for (int i = 1; i <= 100; ++i)
            press(i % 20 == 0 ? Qt::Key_Return : Qt::Key_7,
                  i % 20 == 0 ? QStringLiteral("\r") : QStringLiteral("7"));
        for (int i = 0; i < 100; ++i)
            press(Qt::Key_Backspace, {});
        ms = untilIdle([] { return true; }, clock);
        const qint64 firstKey = keys.front();
        const double mean =
            double(std::accumulate(keys.begin(), keys.end(), qint64(0))) / double(keys.size());
        std::sort(keys.begin(), keys.end());
        std::printf("typing: first key %.2f ms, mean %.2f ms, median %.2f ms, slowest %.2f ms\n",
                    double(firstKey) / 1e6, mean / 1e6, double(keys[keys.size() / 2]) / 1e6,
                    double(keys.back()) / 1e6);
        report("200 keys typed in the middle, each painted", ms, probe);
    }

    // Searching a value that is not there: the whole record is read.
    probe.reset();
    clock.restart();
    record.menus().search->trigger();
    record.search().dialog().searchinginfo()->setText(QStringLiteral("x"));
    record.search().find();
    ms = untilIdle([&] { return !record.search().isSearching(); }, clock);
    report("search the whole record (not found)", ms, probe);

    if (big) {
        probe.reset();
        clock.restart();
        record.menus().delRepeat->trigger();
        const qint64 shown = untilIdle(resultShown, clock);
        ms = untilIdle(jobDone, clock);
        report("de-duplicate the record: result shown", shown, probe);
        report("de-duplicate the record: every row indexed", ms, probe);
    }

    // Sorting by number (the range window shows) through the dialog's job.
    probe.reset();
    clock.restart();
    record.menus().sort->trigger();
    record.sortStat().sortDialog().sortButton()->click();
    const qint64 sorted = untilIdle(resultShown, clock);
    ms = untilIdle(jobDone, clock);
    report("sort the record by number: result shown", sorted, probe);
    report("sort the record by number: every row indexed", ms, probe);

    if (!big) {
        // A second result appended to the record that holds the first one (and its sorted copy).
        auto* button = range.findChild<QAbstractButton*>(QStringLiteral("randombotton"));
        const qsizetype before = box->model().size();
        probe.reset();
        clock.restart();
        button->click();
        ms = untilIdle([&] { return jobDone() && box->model().size() > before; }, clock);
        report(qPrintable(QStringLiteral("append a second result of %1 values").arg(count)), ms, probe);

        // 50 MB of text (26,214,400 characters, lines ended by LF) pasted at the end with Ctrl+V.
        const QString pasted = QStringLiteral("1234567\n").repeated(26214400 / 8);
        QGuiApplication::clipboard()->setText(pasted);
        box->setFocus();
        box->moveCaretToEnd();
        const qsizetype unpasted = box->model().size();
        probe.reset();
        clock.restart();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &paste);
        ms = untilIdle([&] { return box->model().size() > unpasted && box->model().indexComplete(); }, clock);
        report("paste 50 MB at the end (Ctrl+V)", ms, probe);
    }
    std::printf("peak resident memory of the run: %ld MB\n", peakKilobytes() / 1024);
    return 0;
}
