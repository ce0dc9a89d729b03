// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "engine/RandomMake.h"
#include "engine/ResultPlacement.h"

class TestResultPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the record box text, the newline switch, the new result and the record text
    // expected after placing.
    void putRandom_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("newline");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // An empty record gets no leading line break even with newline on.
        QTest::newRow("empty, newline") << "" << true << "3  "
                                        << "3  ";
        QTest::newRow("same line") << "1  2  " << false << "5  "
                                   << "1  2  5  ";
        QTest::newRow("new line") << "1  2  " << true << "5  "
                                  << "1  2  \r\n5  ";
        // A record that already ends in \r\n gets no second break.
        QTest::newRow("ends with break") << "1  \r\n"
                                         << true << "5  "
                                         << "1  \r\n5  ";
        // An empty result leaves the record unchanged, whatever the newline switch says.
        QTest::newRow("empty result, newline") << "1  " << true << ""
                                               << "1  ";
        QTest::newRow("empty result, same line") << "1  " << false << ""
                                                 << "1  ";
    }
    void putRandom() {
        QFETCH(QString, record);
        QFETCH(bool, newline);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        TextGenerationBox generation;
        generation.text = QStringLiteral("old");
        TextRecordBox recordBox;
        recordBox.text = record;
        int addNewlineJobs = 0;
        // The third argument is false here, and no row runs the callback, so with that switch off
        // the job is never added.
        RandomMake::placeResult(generation, recordBox, false, newline, result, [&] { ++addNewlineJobs; });
        // The generation box is replaced, not appended to: "old" is gone even when the result is
        // empty.
        QCOMPARE(generation.text, result);
        QCOMPARE(recordBox.text, expected);
        // The caret ends after the last character of the record box.
        QCOMPARE(recordBox.caret, recordBox.text.size());
        QCOMPARE(addNewlineJobs, 0);
    }

    void hiddenBoxesAreLeftAlone() {
        TextGenerationBox generation;
        TextRecordBox record;
        record.showing = false;
        record.text = QStringLiteral("kept");
        int addNewlineJobs = 0;
        RandomMake::placeResult(generation, record, true, true, QStringLiteral("7  "),
                                [&] { ++addNewlineJobs; });
        QCOMPARE(generation.text, QStringLiteral("7  "));
        // A hidden record box keeps its text, and the callback does not run for it.
        QCOMPARE(record.text, QStringLiteral("kept"));
        QCOMPARE(addNewlineJobs, 0);

        record.showing = true;
        generation.showing = false;
        RandomMake::placeResult(generation, record, true, false, QStringLiteral("8  "),
                                [&] { ++addNewlineJobs; });
        // The hidden generation box keeps "7  " from the first call. The shown record box takes "8
        // " straight after "kept" because newline is off, and the callback now runs once.
        QCOMPARE(generation.text, QStringLiteral("7  "));
        QCOMPARE(record.text, QStringLiteral("kept8  "));
        QCOMPARE(addNewlineJobs, 1);
    }

    void animationSwitches() {
        TextGenerationBox generation;
        TextRecordBox record;
        int jobs = 0;
        // The fourth argument chooses the generation box and the fifth the record box; here only
        // the record box is written.
        RandomMake::placeAnimatedResult(generation, record, false, false, true, true, QStringLiteral("1  "),
                                        [&] { ++jobs; });
        QVERIFY(generation.text.isEmpty());
        QCOMPARE(record.text, QStringLiteral("1  "));
        QCOMPARE(jobs, 1);
        // With the switches swapped, the generation box gets the result and the record box keeps
        // "1  ".
        RandomMake::placeAnimatedResult(generation, record, false, true, false, true, QStringLiteral("2  "),
                                        [&] { ++jobs; });
        QCOMPARE(generation.text, QStringLiteral("2  "));
        QCOMPARE(record.text, QStringLiteral("1  "));
        QCOMPARE(jobs, 1);  // the record-operations job follows the record box only
    }
};

QTEST_APPLESS_MAIN(TestResultPlacement)
#include "test_result_placement.moc"
