// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

// Lets RtfFont serve as a QTest data column.
Q_DECLARE_METATYPE(RtfFont)

namespace {

RtfFont makeFont(const QString& name, double size, RtfColor color, bool bold, bool italic, bool underline,
                 bool strikeOut) {
    RtfFont font;
    font.name = name;
    font.pointSize = size;
    font.color = color;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    font.strikeOut = strikeOut;
    return font;
}

// Puts every font field into one string, so a failed comparison shows all of them at once. For
// example, a bold red 14-point font named F gives "F 14pt rgb(255,0,0) b1 i0 u0 s0", with each
// bool printed as 1 or 0.
QString describe(const RtfFont& f) {
    return QString("%1 %2pt rgb(%3,%4,%5) b%6 i%7 u%8 s%9")
        .arg(f.name)
        .arg(f.pointSize)
        .arg(f.color.red)
        .arg(f.color.green)
        .arg(f.color.blue)
        .arg(f.bold)
        .arg(f.italic)
        .arg(f.underline)
        .arg(f.strikeOut);
}

}  // namespace

class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RtfFont>("font");
        QTest::newRow("bold 14-point red")
            << "1  2  3  " << makeFont("Ms Sans Serif", 14, {255, 0, 0}, true, false, false, false);
        QTest::newRow("chinese text and font name, lines")
            << QString::fromUtf8("第一行  \r\n第二行  \r\n")
            << makeFont(QString::fromUtf8("宋体"), 10.5, {0, 128, 64}, false, true, true, true);
        QTest::newRow("rtf specials and tab")
            << "a\\b{c}d\te;f" << makeFont("Font;With{Odd}\\Name", 9, {1, 2, 3}, false, false, true, false);
        QTest::newRow("beyond the basic plane and negative \\u")
            << QString::fromUtf8("𝄞 ÿ ﬀ 中") << makeFont("Arial", 12, {}, false, false, false, false);
        QTest::newRow("empty text keeps the font")
            << "" << makeFont("Courier New", 20, {0, 0, 255}, true, true, false, true);
        // Digits right after a line break must come back as text, not be taken as the numeric
        // parameter of the control word before them.
        QTest::newRow("digits after a line break")
            << "1\r\n2\r\n\r\n3" << makeFont("Arial", 8, {}, false, false, false, false);
    }
    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(RtfFont, font);
        const QByteArray rtf = Rtf::write(text, font);
        // Only ASCII goes into the file.
        for (const char c : rtf)
            QVERIFY(uchar(c) < 0x80);
        // isRtf says the input was recognised as RTF, and ok() says reading succeeded; otherwise
        // error holds the reason.
        const Rtf::ReadResult read = Rtf::read(rtf);
        QVERIFY(read.isRtf);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.text, text);
        QCOMPARE(describe(read.font), describe(font));
    }

    void lineBreaksOfAnyKindBecomeCrLf() {
        // LF and a lone CR both come back as CRLF; a default font is passed.
        const Rtf::ReadResult read = Rtf::read(Rtf::write("a\nb\rc", {}));
        QCOMPARE(read.text, QString("a\r\nb\r\nc"));
    }

    // Documents as other programs write them.
    void readForeign_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        // A document in code page 936 whose text and font name are hex escapes; they must decode
        // to the Chinese strings given. \fs28 counts half-points, so the font is 14pt.
        QTest::newRow("gbk bytes in a chinese document")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fprq2"
                   "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                   "\\viewkind4\\uc1\\pard\\cf1\\lang2052\\b\\f0\\fs28 \\'d6\\'d0\\'ce\\'c4 12\\par\r\n}\r\n")
            << QString::fromUtf8("中文 12\r\n") << QString::fromUtf8("宋体 14pt rgb(255,0,0) b1 i0 u0 s0");
        // The document code page is 1252 while font f0 declares charset 134. Hex bytes under f0
        // must decode by the font's charset, and the byte under f1 by the code page.
        QTest::newRow("font charset decodes where the code page does not")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                   "{\\f1\\fcharset0 Arial;}}\\f0 \\'d6\\'d0\\f1 \\'e9}")
            << QString::fromUtf8("中é") << QString::fromUtf8("宋体 12pt rgb(0,0,0) b0 i0 u0 s0");
        // The font table entries have no braces, and \deff1 makes the second entry the default, so
        // its name is reported; \line becomes CRLF.
        QTest::newRow("windows-1252 and a flat font table")
            << QByteArray(
                   "{\\rtf1\\ansi\\deff1{\\fonttbl\\f0\\froman Times;\\f1\\fswiss Arial;}caf\\'e9\\line x}")
            << QString::fromUtf8("café\r\nx") << "Arial 12pt rgb(0,0,0) b0 i0 u0 s0";
        QTest::newRow("unicode with two fallback bytes and negative numbers")
            << QByteArray("{\\rtf1\\uc2 \\u20013\\'d6\\'d0\\u-3913 ab\\uc0\\u65 B}")
            << QString::fromUtf8("中\uF0B7AB") << " 12pt rgb(0,0,0) b0 i0 u0 s0";
        // The \* destination, info, stylesheet, picture and field instruction are dropped, so only
        // the field result "shown" remains. \~ becomes a non-breaking space and \tab a tab.
        QTest::newRow("ignorable and known destinations skipped")
            << QByteArray(
                   "{\\rtf1{\\*\\generator Writer;}{\\info{\\author me}}{\\stylesheet{\\s0 Normal;}}"
                   "{\\*\\unknown {nested} text}{\\pict\\pngblip 89504e47}{\\field{\\*\\fldinst HYPERLINK x}"
                   "{\\fldrslt shown}}\\~end\\tab!}")
            << QString::fromUtf8("shown\u00A0end\t!") << " 12pt rgb(0,0,0) b0 i0 u0 s0";
        // The reported format is that of the first character: "a" is italic, underlined and struck
        // out. The later \b does not count, and \\, \{ and \} give the literal characters.
        QTest::newRow("escaped symbols, format of the first character")
            << QByteArray("{\\rtf1{\\i\\ul\\strike a}\\b \\\\\\{\\}\\plain b}") << "a\\{}b"
            << " 12pt rgb(0,0,0) b0 i1 u1 s1";
        // \bin3 takes the three bytes after its delimiter, "{}\", as data, so the following b is
        // plain text.
        QTest::newRow("binary data inside text is skipped") << QByteArray("{\\rtf1 a\\bin3 {}\\b}") << "ab"
                                                            << " 12pt rgb(0,0,0) b0 i0 u0 s0";
    }
    void readForeign() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(QString, font);
        const Rtf::ReadResult read = Rtf::read(rtf);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.text, text);
        QCOMPARE(describe(read.font), font);
    }

    // Input counts as RTF only when "{\rtf" starts at its first byte. A leading blank, or another
    // word such as \rt, gives isRtf false and no text.
    void notRtf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain text") << QByteArray("1  2  3  \r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("leading blank") << QByteArray(" {\\rtf1 x}");
        QTest::newRow("other group") << QByteArray("{\\rt x}");
    }
    void notRtf() {
        QFETCH(QByteArray, bytes);
        const Rtf::ReadResult read = Rtf::read(bytes);
        QVERIFY(!read.isRtf);
        QVERIFY(!read.ok());
        QVERIFY(read.text.isEmpty());
    }

    // Broken and hostile documents give text or a clear error: never a crash, a hang, or reading past
    // the input.
    void hostile_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");  // expected text when no error is expected
        QTest::addColumn<bool>("fails");
        // Groups left open at the end still yield their text.
        QTest::newRow("truncated groups") << QByteArray("{\\rtf1{\\b abc{\\i de") << "abcde" << false;
        QTest::newRow("truncated control word") << QByteArray("{\\rtf1 ab\\") << "ab" << false;
        QTest::newRow("truncated hex") << QByteArray("{\\rtf1 ab\\'4") << "ab" << false;
        QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 ab}}}cd") << "ab" << false;
        // 10000 levels of nesting must fail while 999 succeed, so the depth limit lies between
        // them.
        QTest::newRow("10000 nested groups")
            << QByteArray("{\\rtf1 ") + QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "}"
            << "" << true;
        QTest::newRow("999 nested groups are fine")
            << QByteArray("{\\rtf1 ") + QByteArray(999, '{') + "x" + QByteArray(999, '}') + "}"
            << "x" << false;
        // A \bin count that is huge or runs past the end fails the read; a negative count takes no
        // data, and the text continues.
        QTest::newRow("bin with a huge count")
            << QByteArray("{\\rtf1 a\\bin999999999999999999 b}") << "" << true;
        QTest::newRow("bin past the end") << QByteArray("{\\rtf1 a\\bin10 b}") << "" << true;
        QTest::newRow("bin negative") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab" << false;
        QTest::newRow("u out of range") << QByteArray("{\\rtf1 \\u99999?a\\u-99999?b\\u123456789012345?c}")
                                        << QString::fromUtf8("\uFFFDa\uFFFDb\uFFFDc") << false;
        // -10179 + 65536 = 55357, which is U+D83D: a high surrogate with no low one after it, so
        // it becomes U+FFFD.
        QTest::newRow("lone surrogate")
            << QByteArray("{\\rtf1 \\u-10179?x}") << QString::fromUtf8("\uFFFDx") << false;
        // The huge fallback count swallows "abc" and stops at the end of the document, leaving
        // only A.
        QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc999999999 \\u65 abc}") << "A" << false;
        // An overlong control word or parameter is consumed and dropped whole, and the text around
        // it survives.
        QTest::newRow("overlong control word") << QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'b') + "1 c}"
                                               << "ac" << false;
        QTest::newRow("overlong parameter") << QByteArray("{\\rtf1 a\\fs") + QByteArray(1000, '9') + " c}"
                                            << "ac" << false;
        // The explicit size 16 keeps the embedded NUL in the data. Control bytes are dropped, and
        // bytes from 0x80 up decode as the expected string shows.
        QTest::newRow("binary garbage") << QByteArray("{\\rtf1 \x01\x02\xff\xfe\x00\x80 z}", 16)
                                        << QString::fromUtf8("ÿþ\u20AC z") << false;
    }
    void hostile() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(bool, fails);
        // A copy with no bytes after the end shows reads past the input under the sanitizers.
        const QByteArray exact(rtf.constData(), rtf.size());
        const Rtf::ReadResult read = Rtf::read(exact);
        QVERIFY(read.isRtf);
        // A failing row must also set an error text.
        if (fails) {
            QVERIFY(!read.ok());
            QVERIFY(!read.error.isEmpty());
        } else {
            QVERIFY2(read.ok(), qPrintable(read.error));
            QCOMPARE(read.text, text);
        }
    }

    // 10000 fonts and 20000 colour entries; the read must finish, and font 9999 and colour 15000
    // lie beyond what the reader keeps.
    void tablesAreBounded() {
        QByteArray rtf("{\\rtf1{\\fonttbl");
        for (int i = 0; i < 10000; ++i)
            rtf += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
        rtf += "}{\\colortbl;" + QByteArray(20000, ';') + "}\\f9999\\cf15000 x}";
        const Rtf::ReadResult read = Rtf::read(rtf);
        QVERIFY(read.ok());
        QCOMPARE(read.text, QString("x"));
        // Beyond the bounds the font falls back to no name and the automatic colour.
        QCOMPARE(read.font.name, QString());
        QCOMPARE(read.font.color, RtfColor{});
    }
};

// Runs the tests without a GUI; the .moc include supplies the class's meta-object code.
QTEST_GUILESS_MAIN(TestRtf)
#include "test_rtf.moc"
