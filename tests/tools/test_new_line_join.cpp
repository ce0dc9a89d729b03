// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "tools/NewLineJoin.h"

using NewLineJoin::Blank;

// Registering Blank as a metatype is what lets it serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(NewLineJoin::Blank)

// The newline tool's rule over a whole text, and the same rule over bytes fed whole and one byte at a
// time (a CR LF pair split between two pieces is one line break).
class TestNewLineJoin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void join_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Blank>("blank");
        QTest::addColumn<QString>("joined");
        QTest::newRow("a b c, one space") << "a\r\nb\r\nc" << Blank::One << "a b c";
        // With Two, every break becomes two spaces and two more follow the end of the text even
        // without a final break, so "a\r\nb\r\n" ends in four; with One nothing is added at the
        // end.
        QTest::newRow("a b c, two spaces, two at the end") << "a\r\nb\r\nc" << Blank::Two << "a  b  c  ";
        QTest::newRow("final break, one space") << "a\r\nb\r\n" << Blank::One << "a b ";
        QTest::newRow("final break, two spaces end in four") << "a\r\nb\r\n" << Blank::Two << "a  b    ";
        QTest::newRow("empty, one space") << "" << Blank::One << "";
        // Since Two always appends its two spaces, an empty text does not stay empty.
        QTest::newRow("empty, two spaces") << "" << Blank::Two << "  ";
        QTest::newRow("lone LF as CR LF") << "1\n2\n3" << Blank::One << "1 2 3";
        QTest::newRow("lone CR as CR LF") << "1\r2\r3" << Blank::Two << "1  2  3  ";
        QTest::newRow("mixed breaks") << "1\r\n2\n3\r4" << Blank::One << "1 2 3 4";
        // Each break, whether CR LF, lone LF or lone CR, is one blank, and empty lines are not
        // merged: CR LF, CR LF, LF gives three spaces.
        QTest::newRow("empty lines each count") << "a\r\n\r\n\nb" << Blank::One << "a   b";
        // The first CR has no LF after it, so it is a lone break; the second pairs with the LF.
        QTest::newRow("CR CR LF is two breaks") << "a\r\r\nb" << Blank::One << "a  b";
        QTest::newRow("only a break") << "\r\n" << Blank::Two << "    ";
        QTest::newRow("spaces and Chinese kept") << "红 黄\r\n　蓝 " << Blank::One << "红 黄 　蓝 ";
    }
    void join() {
        QFETCH(QString, text);
        QFETCH(Blank, blank);
        QFETCH(QString, joined);
        QCOMPARE(NewLineJoin::join(text, blank), joined);

        // The joiner runs on UTF-8 bytes and its pieces are concatenated before decoding, so a
        // multi-byte character split across feeds still comes out whole.
        const QByteArray bytes = text.toUtf8();
        NewLineJoin::ByteJoiner whole(blank);
        QCOMPARE(QString::fromUtf8(whole.feed(bytes) + whole.finish()), joined);
        // Fed one byte at a time, a CR always ends its piece, so the joiner cannot settle it until
        // the next byte or finish(); the result must still equal the whole-text join.
        NewLineJoin::ByteJoiner byByte(blank);
        QByteArray pieces;
        for (const char c : bytes)
            pieces += byByte.feed(QByteArrayView(&c, 1));
        QCOMPARE(QString::fromUtf8(pieces + byByte.finish()), joined);
    }
};

QTEST_APPLESS_MAIN(TestNewLineJoin)
#include "test_new_line_join.moc"
