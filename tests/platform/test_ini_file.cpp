// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "support/TestFiles.h"

namespace {

// Shared fixture in CRLF form. It has a comment line, a key with blanks around both '=' and its
// value, a blank line, a second section, and a quoted value with blanks inside the quotes. The
// read rows look keys up in it, and the write rows expect it back byte for byte except for one
// changed or added line.
const QByteArray kRecordOption =
    "; wait pages and tabs\r\n"
    "[WaitPage]\r\n"
    "Making=1\r\n"
    "dealing = 0 \r\n"
    "\r\n"
    "[tabs]\r\n"
    "Count=2\r\n"
    "Name1=\"  默认  \"\r\n";

}  // namespace

// Each test writes its input bytes into dir_ and builds a fresh IniFile over that path, so a row
// only sees what it wrote itself, even when rows reuse a file name.
class TestIniFile : public QObject {
    Q_OBJECT
private:
    // One temporary folder lives as long as the test object, so all tests and rows share it and
    // overwrite files of the same name.
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

private Q_SLOTS:
    // Section and key names match without regard to case, blanks around keys and values are
    // dropped, and one pair of quotes is stripped while the blanks inside it stay. The expected
    // value "<default>" marks each row where the lookup must fail, because it is the default
    // passed to readString.
    void readString_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "WaitPage"
                               << "Making"
                               << "1";
        QTest::newRow("other case") << "waitpage"
                                    << "MAKING"
                                    << "1";
        QTest::newRow("blanks trimmed") << "WAITPAGE"
                                        << "Dealing"
                                        << "0";
        QTest::newRow("quotes removed, inner blanks kept") << "tabs"
                                                           << "name1"
                                                           << "  默认  ";
        QTest::newRow("missing key") << "tabs"
                                     << "Name2"
                                     << "<default>";
        QTest::newRow("missing section") << "helper"
                                         << "Use"
                                         << "<default>";
        // Making exists only in WaitPage, so looking it up under tabs must not fall through to
        // another section.
        QTest::newRow("key of another section") << "tabs"
                                                << "Making"
                                                << "<default>";
        // The line starting with ';' is a comment, so even its whole text used as a key finds
        // nothing.
        QTest::newRow("comment is no key") << "WaitPage"
                                           << "; wait pages and tabs"
                                           << "<default>";
    }
    void readString() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Rewritten before every row so each row reads the same fixture.
        writeBytes(path("recordoption.ini"), kRecordOption);
        QCOMPARE(IniFile(path("recordoption.ini")).readString(section, key, "<default>"), expected);
    }

    // The same section and value in three encodings, each expected to read as the UTF-8 literal in
    // the test. Two rows carry a byte order mark; the gbk row has none and must still decode.
    void readsLegacyEncodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("gbk") << QByteArray("[tabs]\r\nName1=\xC4\xAC\xC8\xCF\r\n");
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF[tabs]\nName1=默认\n");
        // Builds little-endian UTF-16 by hand: the FF FE mark, then each UTF-16 unit's low byte
        // before its high byte, so '[' (0x5B) becomes 5B 00.
        QByteArray utf16("\xFF\xFE");
        for (const QChar c : QString::fromUtf8("[tabs]\r\nName1=默认\r\n")) {
            utf16 += char(c.unicode() & 0xFF);
            utf16 += char(c.unicode() >> 8);
        }
        QTest::newRow("utf-16") << utf16;
    }
    void readsLegacyEncodings() {
        QFETCH(QByteArray, bytes);
        writeBytes(path("legacy.ini"), bytes);
        // Section and key are asked for in another case, so encoding detection and
        // case-insensitive lookup are checked together.
        QCOMPARE(IniFile(path("legacy.ini")).readString(u"TABS", u"name1", {}), QString::fromUtf8("默认"));
    }

    // Every read type returns its default for a missing file, and the last check proves reading
    // never creates the file.
    void missingFileGivesDefaultsAndStaysMissing() {
        const IniFile ini(path("absent.ini"));
        QCOMPARE(ini.readString(u"a", u"b", "d"), QString("d"));
        QCOMPARE(ini.readInteger(u"a", u"b", 7), 7);
        QCOMPARE(ini.readBool(u"a", u"b", true), true);
        QVERIFY(!QFile::exists(ini.path()));
    }

    // Any integer counts, with non-zero as true, and true or false count in any case. Anything
    // else, such as "yes", an empty value or "1.5", gives the default, which is why the "yes" rows
    // run with both defaults.
    void readBool_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("other number") << "-3" << false << true;
        // 99999999999 overflows int yet must still count as a non-zero number.
        QTest::newRow("number beyond int") << "99999999999" << false << true;
        QTest::newRow("TRUE") << "TRUE" << false << true;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("yes gives default") << "yes" << true << true;
        QTest::newRow("yes gives default, false") << "yes" << false << false;
        QTest::newRow("empty gives default") << "" << true << true;
        QTest::newRow("1.5 gives default") << "1.5" << false << false;
    }
    void readBool() {
        QFETCH(QString, value);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        writeBytes(path("bool.ini"), "[s]\nk=" + value.toUtf8() + "\n");
        QCOMPARE(IniFile(path("bool.ini")).readBool(u"s", u"k", defaultValue), expected);
    }

    // Only a whole signed decimal that fits in int, with optional outer blanks, is accepted;
    // everything else gives the default -1. For example, "12abc" has trailing text, and
    // "4294967296" is 2^32, which does not fit.
    void readInteger_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("plus sign") << "+5" << 5;
        QTest::newRow("blanks around") << " 12 " << 12;
        QTest::newRow("trailing text") << "12abc" << -1;
        QTest::newRow("inner blank") << "1 2" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("too large") << "4294967296" << -1;
        QTest::newRow("decimal") << "1.0" << -1;
    }
    void readInteger() {
        QFETCH(QString, value);
        QFETCH(int, expected);
        writeBytes(path("int.ini"), "[s]\nk=" + value.toUtf8() + "\n");
        QCOMPARE(IniFile(path("int.ini")).readInteger(u"s", u"k", -1), expected);
    }

    // Writing one key rewrites that line only: other sections, keys, comments, blank lines, their
    // order and line breaks stay.
    void writeKeepsEverythingElse_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("expected");
        // The key is matched without case and only its value changes: the file keeps "Making", not
        // the "making" the caller passed.
        QTest::newRow("existing key, other case keeps its spelling")
            << "WAITPAGE"
            << "making"
            << "0" << QByteArray(kRecordOption).replace("Making=1", "Making=0");
        // The new key goes right after the last key of WaitPage, before the blank line, and uses
        // the file's CRLF break.
        QTest::newRow("new key goes to the end of its section")
            << "waitpage"
            << "Extra"
            << "x" << QByteArray(kRecordOption).replace("dealing = 0 \r\n", "dealing = 0 \r\nExtra=x\r\n");
        // The fixture ends with a line break, so the new section follows it directly.
        QTest::newRow("new section goes last") << "helper"
                                               << "Use"
                                               << "1" << kRecordOption + "[helper]\r\nUse=1\r\n";
        // A value with blanks at its edges is written in quotes so the trimming reader returns it
        // intact, as the read-back at the end of the test checks.
        QTest::newRow("value with edge blanks is quoted")
            << "tabs"
            << "Name1"
            << " a " << QByteArray(kRecordOption).replace("\"  默认  \"", "\" a \"");
    }
    void writeKeepsEverythingElse() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, expected);
        writeBytes(path("write.ini"), kRecordOption);
        const IniFile ini(path("write.ini"));
        // The byte comparison proves nothing else changed, and the read-back proves the value
        // round-trips.
        QVERIFY(ini.writeString(section, key, value).ok);
        QCOMPARE(fileBytes(ini.path()), expected);
        QCOMPARE(ini.readString(section, key, {}), value);
    }

    // Writing to a missing file creates it. Sections appear in the order of their first write,
    // booleans become 1 and 0, breaks are CRLF, and text is UTF-8 with no byte order mark before
    // the first '['.
    void writeCreatesFile() {
        const IniFile ini(path("new.ini"));
        QFile::remove(ini.path());
        QVERIFY(ini.writeBool(u"InMakingAnimate", u"Use", true).ok);
        QVERIFY(ini.writeInteger(u"InMakingAnimate", u"Time", -20).ok);
        QVERIFY(ini.writeBool(u"other", u"Flag", false).ok);
        QVERIFY(ini.writeString(u"tabs", u"Name1", QString::fromUtf8("新建")).ok);
        QCOMPARE(fileBytes(ini.path()),
                 QString::fromUtf8("[InMakingAnimate]\r\nUse=1\r\nTime=-20\r\n[other]\r\n"
                                   "Flag=0\r\n[tabs]\r\nName1=新建\r\n")
                     .toUtf8());
        QCOMPARE(ini.readBool(u"inmakinganimate", u"use", false), true);
        QCOMPARE(ini.readInteger(u"InMakingAnimate", u"Time", 0), -20);
    }

    // Once written, a file that was read in the legacy encoding is stored as UTF-8: the same text
    // converted, plus the new key.
    void legacyFileIsRewrittenAsUtf8() {
        writeBytes(path("gbk.ini"), "[tabs]\r\nName1=\xC4\xAC\xC8\xCF\r\n");
        const IniFile ini(path("gbk.ini"));
        QVERIFY(ini.writeInteger(u"tabs", u"Count", 1).ok);
        QCOMPARE(fileBytes(ini.path()), QString::fromUtf8("[tabs]\r\nName1=默认\r\nCount=1\r\n").toUtf8());
    }

    // Breaks follow the file: an LF-only file gets LF after the new key, not CRLF.
    void unixLineBreaksAreKept() {
        writeBytes(path("lf.ini"), "[a]\nk=1\n");
        const IniFile ini(path("lf.ini"));
        QVERIFY(ini.writeString(u"a", u"j", "2").ok);
        QCOMPARE(fileBytes(ini.path()), QByteArray("[a]\nk=1\nj=2\n"));
    }

    // Each row would corrupt the line format: a line break splits the line, '=' ends the key
    // early, ']' ends the section header, and a key of only blanks is empty after trimming.
    void rejectedWritesChangeNothing_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break in value") << "a"
                                             << "k"
                                             << "x\r\ny";
        QTest::newRow("= in key") << "a"
                                  << "k=1"
                                  << "x";
        QTest::newRow("] in section") << "a]"
                                      << "k"
                                      << "x";
        QTest::newRow("empty key") << "a"
                                   << " "
                                   << "x";
    }
    // A rejected write must report failure with a non-empty error and leave the file's bytes
    // exactly as they were.
    void rejectedWritesChangeNothing() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeBytes(path("reject.ini"), "[a]\r\nk=1\r\n");
        const SafeFile::Result result = IniFile(path("reject.ini")).writeString(section, key, value);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(fileBytes(path("reject.ini")), QByteArray("[a]\r\nk=1\r\n"));
    }

    void unreadableFileIsNotReplaced() {
        // A folder where the file should be cannot be read: writing must fail, not start afresh.
        QDir(dir_.path()).mkdir("folder.ini");
        const SafeFile::Result result = IniFile(path("folder.ini")).writeString(u"a", u"k", "1");
        QVERIFY(!result.ok);
        // The folder is still there, so the failed write did not replace it with a file.
        QVERIFY(QFileInfo(path("folder.ini")).isDir());
    }

    // Readings are reused, but every change of the file shows: a rewrite in place of the same size, an
    // atomic save, and a device or oversized file is not read at all.
    void readsFollowTheFile() {
        const QString file = path("follow.ini");
        writeBytes(file, "[a]\nk=1\n");
        const IniFile ini(file);
        QCOMPARE(ini.readString(u"a", u"k", "-"), QStringLiteral("1"));
        // The new content has the same size as the old, so a check of size alone would miss the
        // change; the read must still see 2.
        writeBytes(file, "[a]\nk=2\n");
        QCOMPARE(ini.readString(u"a", u"k", "-"), QStringLiteral("2"));
        QVERIFY(ini.writeString(u"a", u"k", "3").ok);
        QCOMPARE(ini.readString(u"a", u"k", "-"), QStringLiteral("3"));

        const QString big = path("big.ini");
        // The value alone is 5 MiB. The reader refuses the file: the read gives the default and
        // the write fails.
        writeBytes(big, "[a]\nk=" + QByteArray(5 * 1024 * 1024, 'x') + "\n");
        QCOMPARE(IniFile(big).readString(u"a", u"k", "-"), QStringLiteral("-"));
        QVERIFY(!IniFile(big).writeString(u"a", u"k", "1").ok);
        // A link to /dev/zero points at a device that never ends; the read must return the default
        // rather than keep reading.
        QVERIFY(QFile::link("/dev/zero", path("zero.ini")));
        QCOMPARE(IniFile(path("zero.ini")).readString(u"a", u"k", "-"), QStringLiteral("-"));
    }

    void documentFirstMatchCounts() {
        // Without regard to case, [a] and [A] are one section and k and K one key. Only the first
        // matching pair counts, for value() and for setValue(), and later duplicates stay
        // untouched in the text.
        const IniDocument doc = IniDocument::parse("[a]\nk=1\nK=2\n[A]\nk=3\n");
        QCOMPARE(doc.value(u"A", u"k"), std::optional<QString>("1"));
        IniDocument changed = doc;
        QVERIFY(changed.setValue(u"a", u"K", "9"));
        QCOMPARE(changed.toText(), QString("[a]\nk=9\nK=2\n[A]\nk=3\n"));
    }
};

// Runs the tests without a GUI; the .moc include supplies the meta-object code for the class
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
