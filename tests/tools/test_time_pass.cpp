// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "tools/FolderRoots.h"
#include "tools/TimePass.h"

// Both structs become QTest data columns and are compared with QCOMPARE, so they need metatype
// registration and equality.
Q_DECLARE_METATYPE(TimePass::Setting)
Q_DECLARE_METATYPE(TimePass::Shown)

class TestTimePass : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TimePass::Setting>("setting");
        // A stored line is "<milliseconds> <unit>"; a trailing CR LF is ignored.
        QTest::newRow("seconds") << "30000 s\r\n" << TimePass::Setting{30000, "s"};
        QTest::newRow("milliseconds") << "2500 ms" << TimePass::Setting{2500, "ms"};
        QTest::newRow("none") << "0 s" << TimePass::Setting{0, "s"};
        // An empty file reads as no time-out, in seconds.
        QTest::newRow("empty file") << "" << TimePass::Setting{0, "s"};
        // A negative number, or one beyond int range as in the next row, becomes 0 while the unit
        // is kept.
        QTest::newRow("negative") << "-5 ms" << TimePass::Setting{0, "ms"};
        QTest::newRow("beyond a timer") << "99999999999 s" << TimePass::Setting{0, "s"};
        // Units other than s and ms are not replaced when parsing.
        QTest::newRow("unknown unit kept") << "7000 min" << TimePass::Setting{7000, "min"};
    }
    void parseLine() {
        QFETCH(QString, text);
        QFETCH(TimePass::Setting, setting);
        QCOMPARE(TimePass::parse(text), setting);
    }

    // What the dialog shows for a stored time-out; seconds are rounded with halves to even.
    void shownSetting_data() {
        QTest::addColumn<TimePass::Setting>("stored");
        QTest::addColumn<TimePass::Shown>("shown");
        // Shown holds whether the time-out is on, the number text, the unit label and the unit
        // code; a zero time-out is off, with the seconds label and an empty code.
        QTest::newRow("none") << TimePass::Setting{0, "ms"} << TimePass::Shown{false, "0", "秒", ""};
        QTest::newRow("whole seconds")
            << TimePass::Setting{30000, "s"} << TimePass::Shown{true, "30", "秒", "s"};
        // 2500 ms is 2.5 s and rounds to the even 2; 3500 ms is 3.5 s and rounds to 4.
        QTest::newRow("half to even down")
            << TimePass::Setting{2500, "s"} << TimePass::Shown{true, "2", "秒", "s"};
        QTest::newRow("half to even up")
            << TimePass::Setting{3500, "s"} << TimePass::Shown{true, "4", "秒", "s"};
        // 1499 ms is below the half, so it rounds down to 1.
        QTest::newRow("below half") << TimePass::Setting{1499, "s"} << TimePass::Shown{true, "1", "秒", "s"};
        QTest::newRow("milliseconds")
            << TimePass::Setting{2500, "ms"} << TimePass::Shown{true, "2500", "毫秒", "ms"};
        // An unknown unit is shown as milliseconds with the stored number unchanged.
        QTest::newRow("unknown unit in ms")
            << TimePass::Setting{7, "min"} << TimePass::Shown{true, "7", "毫秒", "ms"};
    }
    void shownSetting() {
        QFETCH(TimePass::Setting, stored);
        QFETCH(TimePass::Shown, shown);
        QCOMPARE(TimePass::shown(stored), shown);
    }

    void switchingUnits() {
        // switchUnit takes the number, the current unit code and the chosen unit label; seconds to
        // milliseconds multiplies by 1000.
        TimePass::Switched s = TimePass::switchUnit("2", "s", "毫秒");
        QCOMPARE(s.number, QString("2000"));
        QCOMPARE(s.unit, QString("ms"));
        // Milliseconds to seconds divides by 1000 with the same halves-to-even rounding: 2500
        // gives 2, 3500 gives 4.
        s = TimePass::switchUnit("2500", "ms", "秒");
        QCOMPARE(s.number, QString("2"));
        QCOMPARE(s.unit, QString("s"));
        s = TimePass::switchUnit("3500", "ms", "秒");
        QCOMPARE(s.number, QString("4"));
        // No unit shown (time-out off) or the same unit: nothing changes.
        s = TimePass::switchUnit("5", "", "毫秒");
        QCOMPARE(s.number, QString("5"));
        QCOMPARE(s.unit, QString());
        s = TimePass::switchUnit("5", "s", "秒");
        QCOMPARE(s.number, QString("5"));
    }

    void toMilliseconds_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("refused");
        // milliseconds converts the typed number in its unit, refusing anything above 2147483647
        // ms, the largest int.
        QTest::newRow("30 s") << "30"
                              << "s" << 30000 << false;
        QTest::newRow("250 ms") << "250"
                                << "ms" << 250 << false;
        // An empty number is accepted as 0.
        QTest::newRow("empty") << ""
                               << "s" << 0 << false;
        QTest::newRow("largest timer") << "2147483647"
                                       << "ms" << 2147483647 << false;
        QTest::newRow("one ms beyond") << "2147483648"
                                       << "ms" << 0 << true;
        // 2147484 s is 2147484000 ms, just past the limit, so it is refused though the number
        // itself is small.
        QTest::newRow("seconds beyond") << "2147484"
                                        << "s" << 0 << true;
        // Twelve digits is beyond int before any unit is applied.
        QTest::newRow("twelve digits") << "999999999999"
                                       << "s" << 0 << true;
    }
    void toMilliseconds() {
        QFETCH(QString, number);
        QFETCH(QString, unit);
        QFETCH(int, ms);
        QFETCH(bool, refused);
        // A refused result must name the limit in its error text; only an accepted one has a value
        // to check.
        const Checked<int> result = TimePass::milliseconds(number, unit);
        QCOMPARE(!result.ok(), refused);
        if (!refused)
            QCOMPARE(result.value, ms);
        else
            QVERIFY(result.error.contains("2147483647"));
    }

    void lineRoundTrip() {
        // line writes the stored milliseconds and unit, and parse must read back the same Setting,
        // a zero time-out included.
        for (const TimePass::Setting& s :
             {TimePass::Setting{30000, "s"}, TimePass::Setting{0, "s"}, TimePass::Setting{15, "ms"}})
            QCOMPARE(TimePass::parse(TimePass::line(s)), s);
        QCOMPARE(TimePass::line({30000, "s"}), QString("30000 s"));
    }

    // The chooser's places: root, home, and the volumes users keep files on, each once.
    void folderRoots() {
        // Each volume is a mount path, a filesystem type and a label.
        const QList<FolderRoots::Volume> volumes = {
            {"/", "ext4", ""},
            {"/proc", "proc", ""},
            {"/sys/fs/cgroup", "cgroup2", ""},
            {"/dev/shm", "tmpfs", ""},
            {"/media/usb", "vfat", "U盘"},
            {"/run/media/me/DISK", "exfat", "DISK"},
            {"/run/user/1000", "fuse.portal", ""},
            {"/home/me", "ext4", ""},
            {"/mnt/data/", "xfs", ""},
        };
        // The home path has a trailing slash and home is also a mounted volume; it must still
        // appear once, as must "/".
        const QList<FolderRoots::Root> roots = FolderRoots::list("/home/me/", volumes);
        QStringList paths;
        for (const FolderRoots::Root& root : roots)
            paths << root.path;
        // The proc, cgroup2, tmpfs and fuse.portal mounts are dropped, trailing slashes removed,
        // and the rest follow root and home in the order given.
        QCOMPARE(paths, QStringList({"/", "/home/me", "/media/usb", "/run/media/me/DISK", "/mnt/data"}));
        // A labelled volume's caption is its path, a space and its label.
        QCOMPARE(roots.at(2).caption, QString("/media/usb U盘"));
    }
};

QTEST_GUILESS_MAIN(TestTimePass)
#include "test_time_pass.moc"
