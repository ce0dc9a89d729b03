// SPDX-License-Identifier: GPL-3.0-or-later
// The newline conversion window with a big pasted text: the time from "转换" until the result is shown
// and the window idle, and the longest time the window went unanswered meanwhile (a 5 ms timer's
// largest lateness; goal under 250 ms). The paste itself goes through the clipboard and Ctrl+V, as a
// user's does, and is measured the same way. Run offscreen by bench/newline.sh.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "processing/gui/RecordEditor.h"
#include "tools/gui/NewLineTool.h"

namespace {

struct StallProbe {
    QTimer timer;
    QElapsedTimer clock;
    qint64 worst = 0;
    StallProbe() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { worst = std::max(worst, clock.restart() - 5); });
        clock.start();
        timer.start();
    }
    void reset() {
        worst = 0;
        clock.restart();
    }
};

// Runs events until `done` holds and 200 ms more; the ms until `done` first held.
qint64 untilIdle(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    qint64 finished = -1;
    while (clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (finished < 0 && done())
            finished = clock.elapsed();
        if (finished >= 0 && clock.elapsed() - finished > 200)
            break;
        QThread::usleep(200);
    }
    return finished;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    // Names and numbers one per line, LF breaks as pasted on Linux.
    QString text;
    const QStringList items = {QStringLiteral("张三"), QStringLiteral("Anna"), QStringLiteral("12345"),
                               QStringLiteral("3.14159")};
    for (qsizetype i = 0; text.size() * 2 < megabytes * 1024 * 1024; ++i)
        text += items[i % items.size()] + QString::number(i % 1000) + u'\n';

    NewLineTool window;
    window.show();
    auto* content = window.findChild<RecordEditor*>(QStringLiteral("convertcontent"));
    auto* result = window.findChild<RecordEditor*>(QStringLiteral("convertresult"));
    QApplication::clipboard()->setText(text);
    StallProbe probe;
    untilIdle([] { return true; });

    probe.reset();
    content->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(content, &paste);
    const qint64 pasted = untilIdle([content] { return !content->isEmpty(); });
    std::printf("paste %lld MB of text (%lld characters): %lld ms, largest stall %lld ms\n",
                static_cast<long long>(megabytes), static_cast<long long>(text.size()),
                static_cast<long long>(pasted), static_cast<long long>(probe.worst));

    window.findChild<QRadioButton*>(QStringLiteral("twoblank"))->setChecked(true);
    probe.reset();
    window.findChild<QPushButton*>(QStringLiteral("goconvert"))->click();
    const qint64 converted = untilIdle([result] { return !result->isEmpty(); });
    std::printf("convert (two spaces) until shown: %lld ms, largest stall %lld ms, result %lld characters\n",
                static_cast<long long>(converted), static_cast<long long>(probe.worst),
                static_cast<long long>(result->text().size()));
    return 0;
}
