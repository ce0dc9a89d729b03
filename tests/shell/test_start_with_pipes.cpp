// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program reads from its folder, replaced by a named pipe with no writer: the whole
// program still starts and shows its windows. Opening such a pipe the ordinary way never returns, so a
// watchdog names the file and ends the test instead of letting it hang.
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/ProgramFolder.h"
#include "shell/DesktopProgram.h"
#include "support/RecordingServices.h"

namespace {

// Ends the process when a step takes far longer than any start should, naming what it was doing.
class Watchdog {
public:
    explicit Watchdog(QString what) : m_what(std::move(what)), m_thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; })) {
            std::fprintf(stderr, "FAIL: the start blocked on %s\n", qPrintable(m_what));
            std::_Exit(1);
        }
    }

    QString m_what;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// The settings files the program reads but does not ship, and every file it ships.
QStringList readFileNames() {
    QStringList names{"recordoption.ini", "randarea.ini",  "helper.ini",  "floatwindow.ini",
                      "statinfo.ini",     "softquery.ini", "newline.dat", "timepass.dat"};
    const QString shipped = ProgramFolder::defaultShippedFolder();
    QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = QDir(shipped).relativeFilePath(files.next());
        if (!names.contains(name))
            names << name;
    }
    names.sort();
    return names;
}

}  // namespace

class TestStartWithPipes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWhateverFileIsAPipe_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = readFileNames();
        QVERIFY(names.contains("images/banner.png"));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void startsWhateverFileIsAPipe() {
        QFETCH(QString, name);
        QDir(ProgramFolder::path()).removeRecursively();
        QVERIFY(ProgramFolder::prepare(ProgramFolder::defaultShippedFolder()).ok);
        const QString path = ProgramFolder::filePath(name);
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);

        const Watchdog watchdog(name);
        PlatformServices services = recordingServices();
        {
            DesktopProgram program(services, {});
            program.start({.ok = true, .copied = {}, .errors = {}});
            QTest::qWait(50);
            // The record window and the default mode window stand.
            QStringList shown;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    shown << widget->objectName();
            QVERIFY2(shown.contains("TFRecord") && shown.size() >= 2, qPrintable(shown.join(", ")));
        }
        QFile::remove(path);
    }
};

QTEST_MAIN(TestStartWithPipes)
#include "test_start_with_pipes.moc"
