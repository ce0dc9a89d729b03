// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTest>

#include "animation/AnimateFile.h"
#include "animation/AnimateSound.h"
#include "animation/AnimateTime.h"
#include "animation/ColourAnimationSettings.h"
#include "animation/MakingAnimation.h"
#include "platform/IniDocument.h"
#include "platform/ProgramFolder.h"
#include "support/TestFiles.h"

using Kind = MakingAnimation::Kind;
using Target = ColourAnimationSettings::Target;

class TestAnimateSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function, so a settings file written by one test cannot
    // reach the next.
    void init() {
        QDir(ProgramFolder::path()).removeRecursively();
        QDir().mkpath(ProgramFolder::path());
    }

    // Each row is a stored time, the text the field shows, whether the unit is milliseconds, and
    // the interval; for example "2 s" gives field "2", seconds, 2 × 1000 = 2000 ms.
    void timeReadsNumberAndUnit_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("milliseconds");
        QTest::addColumn<int>("interval");
        // Zero shows as an empty field rather than "0".
        QTest::newRow("default") << "0 s"
                                 << "" << false << 0;
        QTest::newRow("seconds") << "2 s"
                                 << "2" << false << 2000;
        QTest::newRow("milliseconds") << "1500 ms"
                                      << "1500" << true << 1500;
        // A unit with no number still sets milliseconds and counts as 0.
        QTest::newRow("empty number counts as 0") << " ms"
                                                  << "" << true << 0;
        QTest::newRow("unit alone") << "ms"
                                    << "" << true << 0;
        QTest::newRow("unit in capitals") << "3 MS"
                                          << "3" << true << 3;
        // Every malformed value ends as the default does: empty field, seconds, 0 ms, whatever
        // unit it named.
        QTest::newRow("no unit is malformed") << "5"
                                              << "" << false << 0;
        QTest::newRow("unknown unit is malformed") << "5 min"
                                                   << "" << false << 0;
        QTest::newRow("letters are malformed") << "abc s"
                                               << "" << false << 0;
        QTest::newRow("negative is malformed") << "-5 s"
                                               << "" << false << 0;
        // 99999999999 s would be about 10^14 ms, beyond int, so the interval stops at the int
        // maximum while the field keeps every digit.
        QTest::newRow("too long for a timer is capped")
            << "99999999999 s"
            << "99999999999" << false << std::numeric_limits<int>::max();
    }
    void timeReadsNumberAndUnit() {
        QFETCH(QString, stored);
        QFETCH(QString, field);
        QFETCH(bool, milliseconds);
        QFETCH(int, interval);
        // One parse is checked three ways: the text shown, the unit and the interval handed to a
        // timer.
        const AnimateTime time = AnimateTime::parse(stored);
        QCOMPARE(time.fieldText(), field);
        QCOMPARE(time.milliseconds, milliseconds);
        QCOMPARE(time.toMilliseconds(), interval);
    }

    // The defaults are Use off, zero time, neither target, StartEndForm 1 and a limit of 1;
    // plays() stays false with these values.
    void makingAnimationDefaultsAndMalformedValues() {
        // A missing file: every default, nothing plays.
        const MakingAnimation none = MakingAnimation::read(IniDocument(), Kind::InMaking);
        QVERIFY(!none.Use);
        QVERIFY(none.Time.isZero());
        QVERIFY(!none.toRandomValue && !none.toRandRecord);
        QCOMPARE(none.StartEndForm, 1);
        QCOMPARE(none.limit(), 1);
        QVERIFY(!none.plays());

        // Every value here is one the reader rejects: "yes" is not taken as on, "x" is not a time,
        // and 7 is not a form, so each falls back to its default.
        const IniDocument broken = IniDocument::parse(
            "[autorandanimate]\r\nuse=yes\r\nTime=x\r\nUseTo=RandRecord&RandomValue\r\nStartEndForm=7\r\n");
        const MakingAnimation read = MakingAnimation::read(broken, Kind::AutoRand);
        QVERIFY(!read.Use);
        QVERIFY(read.Time.isZero());
        // The parts count by their place: swapped names switch both boxes off.
        QVERIFY(!read.toRandomValue && !read.toRandRecord);
        QCOMPARE(read.StartEndForm, 1);
    }

    // ConTime is text; a valid count becomes the limit, empty, zero or non-numeric text gives 1,
    // and a number past int stops at the int maximum.
    void makingAnimationLimit_data() {
        QTest::addColumn<QString>("conTime");
        QTest::addColumn<int>("limit");
        QTest::newRow("empty gives 1") << "" << 1;
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("zero would never end") << "0" << 1;
        QTest::newRow("not a number") << "3a" << 1;
        QTest::newRow("capped") << "123456789012" << std::numeric_limits<int>::max();
    }
    void makingAnimationLimit() {
        QFETCH(QString, conTime);
        QFETCH(int, limit);
        MakingAnimation animation;
        animation.ConTime = conTime;
        QCOMPARE(animation.limit(), limit);
    }

    // UseTo is stored as "generation part&record part", each side empty when off; the rows cover
    // all four combinations.
    void useToText_data() {
        QTest::addColumn<bool>("generation");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << false << false << "&";
        QTest::newRow("record only") << false << true << "&RandRecord";
        QTest::newRow("generation only") << true << false << "RandomValue&";
        QTest::newRow("both") << true << true << "RandomValue&RandRecord";
    }
    void useToText() {
        QFETCH(bool, generation);
        QFETCH(bool, record);
        QFETCH(QString, text);
        MakingAnimation animation;
        animation.toRandomValue = generation;
        animation.toRandRecord = record;
        QCOMPARE(animation.useToText(), text);
        // The read flags start opposite to the expected ones, so the comparisons prove parseUseTo
        // sets each flag rather than leaving it untouched.
        bool readGeneration = !generation;
        bool readRecord = !record;
        MakingAnimation::parseUseTo(text, readGeneration, readRecord);
        QCOMPARE(readGeneration, generation);
        QCOMPARE(readRecord, record);
    }

    // Writing InMaking with Use on turns Use off in AutoRandAnimate but keeps that section's Time
    // of "500 ms".
    void savingOneAnimationOnSwitchesTheOtherOff() {
        IniDocument ini = IniDocument::parse("[AutoRandAnimate]\r\nUse=1\r\nTime=500 ms\r\n");
        MakingAnimation process;
        process.Use = true;
        process.Time = AnimateTime::parse("1 s");
        process.toRandRecord = true;
        process.StartEndForm = 2;
        process.ConTime = "3";
        QVERIFY(process.write(ini, Kind::InMaking));
        QVERIFY(MakingAnimation::read(ini, Kind::InMaking).Use);
        const MakingAnimation automatic = MakingAnimation::read(ini, Kind::AutoRand);
        QVERIFY(!automatic.Use);
        QCOMPARE(automatic.Time.toText(), QString("500 ms"));
        // Only toRandRecord is set, so the generation side of UseTo is empty.
        QCOMPARE(ini.value(u"InMakingAnimate", u"UseTo"), std::optional<QString>("&RandRecord"));
        QCOMPARE(ini.value(u"InMakingAnimate", u"Time"), std::optional<QString>("1 s"));

        // Saved off, the other section keeps what it had.
        IniDocument both = IniDocument::parse("[InMakingAnimate]\r\nUse=1\r\n");
        // A default MakingAnimation has Use off, so this write must leave InMakingAnimate's Use=1
        // alone.
        MakingAnimation off;
        QVERIFY(off.write(both, Kind::AutoRand));
        QVERIFY(MakingAnimation::read(both, Kind::InMaking).Use);
    }

    // Entries are split on '|' and components on ','; blanks are trimmed, and an entry with a
    // component over 255, fewer than three parts, no text or letters is dropped while the rest are
    // kept.
    void colourListParsesAndWrites_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("red then blue") << "255,0,0|0,0,255"
                                       << "255,0,0|0,0,255";
        QTest::newRow("blanks around numbers") << " 1, 2 ,3"
                                               << "1,2,3";
        QTest::newRow("out of range entry left out") << "256,0,0|1,1,1"
                                                     << "1,1,1";
        QTest::newRow("two parts left out") << "1,2|3,4,5"
                                            << "3,4,5";
        QTest::newRow("empty entries left out") << "|7,8,9|"
                                                << "7,8,9";
        // Nothing valid remains, so the written list is empty.
        QTest::newRow("letters left out") << "a,b,c"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void colourListParsesAndWrites() {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        QCOMPARE(ColourAnimationSettings::listText(ColourAnimationSettings::parseList(stored)), written);
    }

    // Writes a full colour setting, checks the stored "r,g,b|r,g,b" text, then reads it back
    // unchanged.
    void colourSectionsRoundTrip() {
        IniDocument ini;
        ColourAnimationSettings colour;
        colour.Use = true;
        colour.Time = AnimateTime::parse("1 s");
        colour.Form = 2;
        colour.ColorList = {{255, 0, 0}, {0, 0, 255}};
        QVERIFY(colour.write(ini, Target::RecordBackground));
        QCOMPARE(ini.value(u"RandRecordBgColor", u"ColorList"), std::optional<QString>("255,0,0|0,0,255"));
        const ColourAnimationSettings read = ColourAnimationSettings::read(ini, Target::RecordBackground);
        QVERIFY(read.Use);
        QCOMPARE(read.Time.toMilliseconds(), 1000);
        QCOMPARE(read.Form, 2);
        QCOMPARE(read.ColorList, colour.ColorList);
        // Another section stays at its defaults.
        QVERIFY(!ColourAnimationSettings::read(ini, Target::GenerationText).Use);
        Target target = Target::GenerationText;
        // Section names match regardless of case; a name that is not a colour section returns
        // false.
        QVERIFY(ColourAnimationSettings::targetOf("randrecordbgcolor", target));
        QCOMPARE(target, Target::RecordBackground);
        QVERIFY(!ColourAnimationSettings::targetOf("Sound", target));
    }

    // The program folder is replaced by "<software>" only when the path lies inside it as a whole
    // folder: "/opt/zv2" merely shares its text and "/mnt/opt/zv" holds it elsewhere, so both stay
    // as chosen.
    void soundPathsUseTheProgramFolderPlaceholder_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("inside the folder") << "/opt/zv/sounds/a.wav"
                                           << "<software>sounds/a.wav";
        QTest::newRow("outside") << "/home/u/a.mp3"
                                 << "/home/u/a.mp3";
        QTest::newRow("a folder that only starts alike") << "/opt/zv2/a.wav"
                                                         << "/opt/zv2/a.wav";
        QTest::newRow("the folder's text elsewhere") << "/mnt/opt/zv/a.wav"
                                                     << "/mnt/opt/zv/a.wav";
    }
    void soundPathsUseTheProgramFolderPlaceholder() {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QCOMPARE(AnimateSound::toStored(chosen, "/opt/zv"), stored);
        // toPath turns each stored value back into exactly the chosen path, so the two conversions
        // are inverses for these rows.
        QCOMPARE(AnimateSound::toPath(stored, "/opt/zv"), chosen);
        // The folder moved: the stored value finds the file in its new place.
        if (stored.startsWith("<software>"))
            QCOMPARE(AnimateSound::toPath(stored, "/srv/new/"), "/srv/new/" + stored.mid(10));
    }

    // Only the [Sound] keys change: the comment line, the [Other] section and the CRLF endings
    // stay byte for byte, and AfterMaking is added after InMaking.
    void fileUpdateKeepsOtherLinesAndReportsFailure() {
        writeBytes(AnimateFile::path(), "; kept\r\n[Sound]\r\nInMaking=a.wav\r\n[Other]\r\nKey=1\r\n");
        const QString error = AnimateFile::update([](IniDocument& ini) {
            return AnimateSound{"b.wav", ""}.write(ini);
        });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(fileBytes(AnimateFile::path()),
                 QByteArray("; kept\r\n[Sound]\r\nInMaking=b.wav\r\nAfterMaking=\r\n[Other]\r\nKey=1\r\n"));
        QCOMPARE(AnimateSound::read(AnimateFile::read()).InMaking, QString("b.wav"));

        // A value the file cannot hold leaves it whole.
        const QByteArray before = fileBytes(AnimateFile::path());
        // A line break cannot be stored in a single ini line, so the write fails, update returns
        // an error text and the file's bytes stay as before.
        QVERIFY(!AnimateFile::update([](IniDocument& ini) {
                     return AnimateSound{"x\ny", ""}.write(ini);
                 }).isEmpty());
        QCOMPARE(fileBytes(AnimateFile::path()), before);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestAnimateSettings)
#include "test_animate_settings.moc"
