// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "../support/DimensionRows.h"
#include "../support/RecordingSteps.h"
#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/DistinctValues.h"
#include "engine/GenerationKernel.h"
#include "engine/ValueSink.h"

// Lets GenerationRequest be used as a QTest data column.
Q_DECLARE_METATYPE(GenerationRequest)

namespace {

// Keeps every piece a sink receives.
class PieceRecorder final : public ValueSink {
public:
    // QStringView does not own its characters, so each piece is copied into a QString before it is
    // kept.
    void write(QStringView piece) override { pieces.append(piece.toString()); }
    QStringList pieces;
};

// The recording steps of a shell that prints as it goes.
class StreamingSteps final : public RecordingSteps {
public:
    using RecordingSteps::RecordingSteps;
    // Hands the job a sink, so modes that stream write their values here instead of placing them.
    ValueSink* valueSink() override { return &recorder; }
    PieceRecorder recorder;
};

// Builds a bare request; each data row then adds the fields its mode reads.
GenerationRequest request(const QString& modeTag, const QString& count, bool allowRepeat) {
    GenerationRequest r;
    r.modeTag = modeTag;
    r.count = count;
    r.allowRepeat = allowRepeat;
    return r;
}

GenerationRequest addAfter(GenerationRequest r) {
    // Takes the request by value and turns on AddAfterRandom, so it can wrap the result of
    // withExclusion.
    r.advanced.AddAfterRandom = true;
    return r;
}

}  // namespace

class TestStreamedValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The same seed gives the same text, steps and exclusion update whether the values are placed whole or
    // streamed; only drawing-loop modes stream, the others place their text as before.
    void streamedEqualsPlaced_data() {
        // Rows marked true must reach the sink. The multi-dimension row without an exclusion and
        // the availability error must place their text whole.
        QTest::addColumn<GenerationRequest>("request");
        QTest::addColumn<bool>("streams");
        QTest::newRow("range with repeats") << rangeRequest("1", "1000000000", "1", "50000") << true;
        // Bounds of 15 digits on both sides need more than 32 bits.
        QTest::newRow("range beyond 32 bits, both signs")
            << rangeRequest("-999999999999999", "999999999999999", "1", "20000") << true;
        QTest::newRow("range decimals") << rangeRequest("-5", "5", "0.01", "3000") << true;
        QTest::newRow("range distinct") << rangeRequest("1", "100000", "1", "40000", false) << true;
        GenerationRequest excluded = addAfter(withExclusion(rangeRequest("1", "40", "1", "60"), 3, "1 2 3"));
        QTest::newRow("range, excluded, add-after") << excluded << true;
        QTest::newRow("range distinct, excluded range, add-after")
            << addAfter(withExclusion(rangeRequest("1", "100", "1", "50", false), 2, "10 20")) << true;
        // Zero fill with Front 4 and Behind 2 changes the text of each value, and the streamed
        // pieces must carry the same padding.
        GenerationRequest zeroFill = rangeRequest("1", "100", "1", "2000");
        zeroFill.advanced.AddZeroUse = true;
        zeroFill.advanced.Front = 4;
        zeroFill.advanced.Behind = 2;
        QTest::newRow("range, zero fill") << zeroFill << true;
        GenerationRequest characters = request(QStringLiteral("fwmode"), QStringLiteral("20000"), true);
        characters.characterSubMode = true;
        characters.smallChar = QStringLiteral("a");
        characters.bigChar = QStringLiteral("z");
        QTest::newRow("characters") << characters << true;
        GenerationRequest list = addAfter(request(QStringLiteral("ljmode"), QStringLiteral("3000"), true));
        // The first item appears twice in the list.
        list.randomItem = QStringLiteral("红 黄 蓝 红 绿");
        QTest::newRow("list with a repeated item, add-after") << list << true;
        GenerationRequest password =
            addAfter(request(QStringLiteral("pwmode"), QStringLiteral("3000"), true));
        password.randomLength = QStringLiteral("3");
        password.passwordOptions = {false, false, false, true};
        QTest::newRow("password of signs, add-after") << password << true;
        GenerationRequest letterPasswords = request(QStringLiteral("pwmode"), QStringLiteral("20000"), true);
        letterPasswords.randomLength = QStringLiteral("16");
        letterPasswords.passwordOptions = {true, true, true, false};
        QTest::newRow("passwords of letters and digits") << letterPasswords << true;
        GenerationRequest distinctPasswords =
            request(QStringLiteral("pwmode"), QStringLiteral("20000"), false);
        distinctPasswords.randomLength = QStringLiteral("16");
        QTest::newRow("distinct passwords") << distinctPasswords << true;
        GenerationRequest dimensions =
            withExclusion(request(QStringLiteral("dwmode"), QStringLiteral("500"), true), 1, "3");
        dimensions.dimensions.rows = dimensionRows({"范围类型|1;6;1|允许", "列举类型|0;红 黄 蓝|允许"});
        dimensions.dimensions.format = PartType::forChoice(2);
        QTest::newRow("multi-dimension with an exclusion") << dimensions << true;
        GenerationRequest plainDimensions = request(QStringLiteral("dwmode"), QStringLiteral("500"), true);
        plainDimensions.dimensions.rows = dimensions.dimensions.rows;
        QTest::newRow("multi-dimension without exclusion") << plainDimensions << false;
        QTest::newRow("availability error") << rangeRequest("1", "5", "1", "6", false) << false;
    }
    void streamedEqualsPlaced() {
        QFETCH(GenerationRequest, request);
        QFETCH(bool, streams);
        // Both runs start from a fresh source with the same seed, so any difference comes from
        // streaming alone.
        RecordingSteps whole(request);
        runGenerationJob(whole, *ChaChaRandom::fromSeedText("stream"), {});
        StreamingSteps streamed(request);
        runGenerationJob(streamed, *ChaChaRandom::fromSeedText("stream"), {});

        QCOMPARE(streamed.lines(), whole.lines());
        // The streamed text is what went to the sink followed by anything still placed; together
        // these must equal the whole text of the placing run.
        QCOMPARE(streamed.recorder.pieces.join(QString()) + streamed.placed.join(QString()),
                 whole.placed.join(QString()));
        // Whether any piece arrived must match the row's streams flag.
        QCOMPARE(!streamed.recorder.pieces.isEmpty(), streams);
        // A streaming run still places once, with an empty text.
        if (streams)
            QCOMPARE(streamed.placed, QStringList{QString()});
    }

    // A long request reaches the sink in bounded pieces of whole values.
    void piecesAreBoundedAndWhole() {
        // 200000 values, most of nine digits plus a two-space separator, make roughly 2.2 million
        // characters. At no more than 40000 per piece that is over 50 pieces, so the check for
        // more than 20 leaves slack.
        StreamingSteps steps(rangeRequest("1", "1000000000", "1", "200000"));
        runGenerationJob(steps, *ChaChaRandom::fromSeedText("pieces"), {});
        QVERIFY(steps.recorder.pieces.size() > 20);
        for (const QString& piece : steps.recorder.pieces) {
            QVERIFY(piece.size() <= 40000);
            // Ending on the separator and not starting with a space means no value or separator is
            // split between two pieces.
            QVERIFY(piece.endsWith(u"  "));
            QVERIFY(!piece.startsWith(u' '));
        }
    }

    // The distinct values are cut exactly as the whole text would be, also where values end in spaces
    // and a separator spans two pieces.
    void distinctValuesMatchTheWholeText_data() {
        QTest::addColumn<QStringList>("pieces");
        // Each row's pieces are written in turn; joined, they form the whole text that the
        // distinct result must match.
        QTest::newRow("plain") << QStringList{"1  2  ", "1  3  "};
        QTest::newRow("value ending in a space") << QStringList{"a   ", "b  a   "};
        QTest::newRow("separator across pieces") << QStringList{"a ", " b  ", "a  "};
        QTest::newRow("empty values") << QStringList{"  ", "  x  "};
        QTest::newRow("no separator at the end") << QStringList{"a  b"};
    }
    void distinctValuesMatchTheWholeText() {
        QFETCH(QStringList, pieces);
        PieceRecorder next;
        // DistinctValues sits in front of next: it passes every piece on unchanged and keeps its
        // own distinct list.
        DistinctValues kept(&next);
        for (const QString& piece : pieces)
            kept.write(piece);
        QCOMPARE(next.pieces, pieces);
        // joined() must equal distinctJoined over the whole text, so a separator split across
        // pieces, as in "a " then " b  ", is still seen as one separator.
        QCOMPARE(kept.joined(), ValueList::distinctJoined(pieces.join(QString())));
    }
};

// Creates a QCoreApplication but no GUI application before the slots run.
QTEST_GUILESS_MAIN(TestStreamedValues)
#include "test_streamed_values.moc"
