// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the build into a temporary DESTDIR with prefix /usr, as the Debian package does, and checks what a
// user's system receives: the layout, the desktop files against their validators, the manual pages, and
// that the installed programs run from there and find their data beside themselves.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "common/ProductInfo.h"

namespace {

// The application id that names the installed icon, desktop entry, metainfo and MIME files; each
// path below joins it with a folder and a suffix, for example share/applications/ + kAppId +
// .desktop.
const QString kAppId = QStringLiteral("org.zorvane.Zorvane");

// The outcome of one child process: the exit code with both outputs decoded as UTF-8, or -1 when
// the child could not be run to a normal end.
struct Run {
    // When exitCode is -1, err also carries the QProcess error text, so a failing check shows why
    // the child never finished.
    int exitCode = -1;  // -1: did not start or finish
    QString out;
    QString err;
};

// Starts the program with the given environment and waits up to 120000 ms. A timeout, a failed
// start or a crash all yield -1 with whatever output was read. Otherwise it returns the child's
// own exit code, which may be nonzero.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // exitStatus is tested as well, because after a crash the exit code means nothing and could
    // read as 0.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()) + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

// initTestCase installs the build once into m_root, and every later slot reads from m_usr. The
// slots therefore depend on that installation having succeeded. Each _data slot feeds rows to the
// slot of the same name without the suffix.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_usr;  // the installed prefix inside the temporary root

    // Maps a path relative to the prefix onto the staging tree. For example, bin/zorvane-cli
    // becomes <temporary root>/usr/bin/zorvane-cli. It is meaningful only after initTestCase has
    // set m_usr.
    QString installed(const QString& relative) const { return m_usr + u'/' + relative; }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With DESTDIR set, cmake --install writes every file under the temporary root while the
        // installed files still name /usr. This matches how a package is staged.
        environment.insert(QStringLiteral("DESTDIR"), m_root.path());
        const Run install = run(QStringLiteral(ZORVANE_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(ZORVANE_BUILD_DIR),
                                 QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                environment);
        // A failed install stops the whole test case, with cmake's output as the message.
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
        // This is set only after a successful install, so no later slot runs against a half-made
        // tree.
        m_usr = m_root.path() + QStringLiteral("/usr");
    }

    // One row per file a user's system must receive. bin/zorvane is listed only when the desktop
    // program is built.
    void layout_data() {
        QTest::addColumn<QString>("path");
        const QStringList files = {
            QStringLiteral("bin/zorvane-cli"),
            QStringLiteral("share/zorvane/data/config.xml"),
            QStringLiteral("share/zorvane/data/style.xml"),
            QStringLiteral("share/zorvane/data/help.html"),
            QStringLiteral("share/zorvane/data/timepass.dat"),
            QStringLiteral("share/zorvane/data/images/imgbutton/ok.bmp"),
            QStringLiteral("share/zorvane/translations/zorvane_en.qm"),
            QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
            QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"),
            QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
            QStringLiteral("share/mime/packages/") + kAppId + QStringLiteral(".xml"),
            QStringLiteral("share/man/man1/zorvane.1.gz"),
            QStringLiteral("share/man/man1/zorvane-cli.1.gz"),
            QStringLiteral("share/doc/zorvane/copyright"),
#ifdef ZORVANE_HAS_GUI
            QStringLiteral("bin/zorvane"),
#endif
        };
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    // Each file must be a regular, non-empty file, and anything under bin/ must also be
    // executable.
    void layout() {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(file.filePath()));
        QVERIFY(file.size() > 0);
        if (path.startsWith(u"bin/"))
            QVERIFY(file.isExecutable());
    }

    // Every shipped file is installed, under the same relative name.
    void everyShippedFileInstalled() {
        // Walks the source data folder recursively, and each file's relative path must exist under
        // share/zorvane/data/. For example, images/imgbutton/ok.bmp maps to
        // share/zorvane/data/images/imgbutton/ok.bmp.
        const QDir source(QStringLiteral(ZORVANE_SOURCE_DIR "/data"));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString relative = source.relativeFilePath(it.next());
            QVERIFY2(QFileInfo::exists(installed(QStringLiteral("share/zorvane/data/") + relative)),
                     qPrintable(relative));
            ++count;
        }
        // Requiring more than five files keeps a wrong or empty source folder from passing with
        // nothing checked.
        QVERIFY(count > 5);
    }

    void icons_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    // QImageReader reads the format and size from the file header. A size of 48 must give a 48x48
    // PNG under hicolor/48x48/apps. A missing file yields an empty format, which fails the first
    // comparison.
    void icons() {
        QFETCH(int, size);
        const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId +
                                       QStringLiteral(".png"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(size, size));
    }

    // Only the programs, their data and the desktop files: no test, benchmark or fuzzing program, no
    // library or header.
    void nothingElse() {
        // Walks every installed file and collects all the unknown ones before failing, so a single
        // run lists every stray file.
        QDirIterator it(m_usr, QDir::Files, QDirIterator::Subdirectories);
        QStringList unexpected;
        while (it.hasNext()) {
            const QString relative = QDir(m_usr).relativeFilePath(it.next());
            const bool known =
                relative.startsWith(u"share/zorvane/") || relative.startsWith(u"share/icons/") ||
                relative.startsWith(u"share/applications/") || relative.startsWith(u"share/metainfo/") ||
                relative.startsWith(u"share/mime/") || relative.startsWith(u"share/man/man1/") ||
                relative.startsWith(u"share/doc/zorvane/") || relative == u"bin/zorvane" ||
                relative == u"bin/zorvane-cli";
            if (!known)
                unexpected << relative;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u", ")));
    }

    // Each row names a validator and its arguments. The --no-net option keeps appstreamcli from
    // using the network during validation.
    void validators_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList{installed(QStringLiteral("share/applications/") +
                                                                kAppId + QStringLiteral(".desktop"))};
        QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 installed(QStringLiteral("share/metainfo/") + kAppId +
                                                           QStringLiteral(".metainfo.xml"))};
    }
    void validators() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        // The tool is looked up on PATH. If it is missing, the test fails rather than skips,
        // naming the script that installs it.
        const QString program = QStandardPaths::findExecutable(tool);
        QVERIFY2(!program.isEmpty(),
                 qPrintable(tool + QStringLiteral(" is missing (scripts/ensure-packages.sh)")));
        const Run check = run(program, arguments);
        QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
        // Hints and pedantic notes are fine; a warning or an error is not.
        QVERIFY2(!check.out.contains(u"warning") && !check.out.contains(u"\nW:") &&
                     !check.out.startsWith(u"W:") && !check.out.contains(u"\nE:") &&
                     !check.out.startsWith(u"E:"),
                 qPrintable(check.out));
    }

    // zorvane-cli.1 is made from the tool's own help: the options are there, and the version.
    void manualPages_data() {
        // Man pages escape hyphens in roff as \-, so the option --no-repeat appears in the page
        // source as \-\-no\-repeat. In this C++ literal each backslash is doubled.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("zorvane-cli") << QStringLiteral("zorvane-cli.1.gz")
                                     << QStringList{QStringLiteral(".SH NAME"), QStringLiteral("zorvane-cli"),
                                                    QStringLiteral("\\-\\-no\\-repeat"),
                                                    QStringLiteral("\\-\\-version"), ProductInfo::version()};
        QTest::newRow("zorvane") << QStringLiteral("zorvane.1.gz")
                                 << QStringList{QStringLiteral(".SH NAME"), QStringLiteral("\\-\\-lang")};
    }
    void manualPages() {
        QFETCH(QString, page);
        QFETCH(QStringList, contains);
        // gzip -dc decompresses to standard output and leaves the installed file as it is.
        // text.out then holds the roff source searched below.
        const Run text = run(QStringLiteral("gzip"),
                             {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/") + page)});
        QCOMPARE(text.exitCode, 0);
        for (const QString& part : contains)
            QVERIFY2(text.out.contains(part), qPrintable(part));
    }

    // Each row gives the exact expected standard output of one installed program.
    void installedPrograms_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("cli version") << QStringLiteral("zorvane-cli")
                                     << QStringList{QStringLiteral("--version")}
                                     << QStringLiteral("zorvane-cli ") + ProductInfo::version() + u'\n';
        // With --min 7 and --max 7 every draw can only be 7, so the random output is predictable.
        // A count of 2 gives two values, each followed by two spaces, then a newline.
        QTest::newRow("cli draws") << QStringLiteral("zorvane-cli")
                                   << QStringList{QStringLiteral("range"), QStringLiteral("--min"),
                                                  QStringLiteral("7"),     QStringLiteral("--max"),
                                                  QStringLiteral("7"),     QStringLiteral("--count"),
                                                  QStringLiteral("2")}
                                   << QStringLiteral("7  7  \n");
#ifdef ZORVANE_HAS_GUI
        QTest::newRow("program version")
            << QStringLiteral("zorvane") << QStringList{QStringLiteral("--version")}
            << ProductInfo::name() + u' ' + ProductInfo::version() + u'\n';
#endif
    }
    void installedPrograms() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        // The program is run from the staging bin/ with the system environment. Standard error
        // must be empty, standard output must match exactly, and the exit code must be 0.
        const Run result = run(installed(QStringLiteral("bin/") + program), arguments);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, 0);
    }

    // The installed program fills a new program folder from share/zorvane/data beside its bin/, not from the
    // sources or the build tree: a file that exists only in the installed data must arrive. With --lang en it
    // also finds the installed translation (the English help).
    void installedProgramFindsItsData() {
#ifndef ZORVANE_HAS_GUI
        QSKIP("built without the desktop program");
#else
        // This file exists only in the installed data. Finding it in the new program folder proves
        // the copy came from share/zorvane/data and not from the source or build tree.
        const QString marker = QStringLiteral("only-installed.txt");
        QFile markerFile(installed(QStringLiteral("share/zorvane/data/") + marker));
        QVERIFY(markerFile.open(QIODevice::WriteOnly));
        markerFile.write("installed\n");
        markerFile.close();

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // ZORVANE_HOME points the program folder at a fresh, empty temporary folder. The offscreen
        // platform lets the desktop program start without a display.
        environment.insert(QStringLiteral("ZORVANE_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(installed(QStringLiteral("bin/zorvane")), {});
        QVERIFY(program.waitForStarted(30000));
        QElapsedTimer clock;
        clock.start();
        const QStringList expected = {marker, QStringLiteral("config.xml"), QStringLiteral("help.html"),
                                      QStringLiteral("images/imgbutton/ok.bmp")};
        const auto arrived = [&] {
            return std::all_of(expected.begin(), expected.end(),
                               [&](const QString& file) { return QFileInfo::exists(home.filePath(file)); });
        };
        // Polls every 50 ms. It stops when all the expected files exist, when 60 s have passed, or
        // when the program has exited on its own.
        while (!arrived() && clock.elapsed() < 60000 && program.state() == QProcess::Running)
            QThread::msleep(50);
        // The result is taken again after the loop, because the loop may have ended on the timeout
        // or on the program's exit.
        const bool ok = arrived();
        // The program is killed whether or not the files arrived. This happens before the check,
        // so a failure leaves no process running.
        program.kill();
        program.waitForFinished(10000);
        // On failure, the message lists what did arrive in the folder, together with the program's
        // standard error.
        QVERIFY2(ok, qPrintable(QDir(home.path()).entryList().join(u' ') +
                                QString::fromUtf8(program.readAllStandardError())));

        // The same environment is reused, so the help is produced by the installed program looking
        // up its installed translations.
        const Run english =
            run(installed(QStringLiteral("bin/zorvane")),
                {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, environment);
        QCOMPARE(english.exitCode, 0);
        const Run chinese =
            run(installed(QStringLiteral("bin/zorvane")),
                {QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("--help")}, environment);
        // The Chinese help must begin with its usage heading. The English help must not contain
        // that heading, which shows that the English translation was found and loaded.
        QVERIFY(chinese.out.startsWith(u"用法："));
        QVERIFY2(!english.out.contains(u"用法"), qPrintable(english.out));
#endif
    }
};

// Creates a core application without a GUI and runs the private slots in order, starting with
// initTestCase.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
