// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>
#include <chrono>
#include <thread>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/GenerationKernel.h"
#include "engine/equations/EquationDraw.h"
#include "engine/equations/EquationMatrix.h"
#include "support/RecordingSteps.h"

namespace {

// One range row as the window gives it: minimum, maximum and precision kept as unparsed text, so
// tests can leave entries empty or unreadable.
struct Row {
    QString minimum;
    QString maximum;
    QString precision;
};

// n unknowns named a, b, … with the same value range and the same coefficient range.
GenerationRequest equationRequest(int n, const Row& values, const Row& coefficients, const QString& count) {
    // Each unknown is named by the letter at offset i from 'a', and every unknown and every
    // coefficient row gets a copy of the same ranges.
    GenerationRequest request;
    request.modeTag = QStringLiteral("eqmode");
    request.count = count;
    for (int i = 0; i < n; ++i) {
        request.equations.unknowns.append(
            {QString(QChar(u'a' + i)), values.minimum, values.maximum, values.precision});
        request.equations.coefficients.append(
            {coefficients.minimum, coefficients.maximum, coefficients.precision});
    }
    return request;
}

// Exact product built from parts: the coefficients multiply and the scales add, so no rounding
// enters the check sum that is compared with the written right side.
Decimal times(const Decimal& a, const Decimal& b) {
    return Decimal::fromParts(a.coefficient() * b.coefficient(), a.scale() + b.scale());
}

struct ParsedEquation {
    QList<Decimal> coefficients;
    QStringList names;
    Decimal rightSide;
};

// Reads an equation back as a reader would: signed terms of an optional number and a name, "=", a number.
ParsedEquation parseEquation(const QString& text) {
    // Everything after '=' is read as the right side. Each pass of the loop reads one term: an
    // optional sign, the number characters, then the lowercase letters of the name. Every term
    // must end in a name before '='.
    ParsedEquation parsed;
    const qsizetype equals = text.indexOf(u'=');
    parsed.rightSide = *Decimal::parse(text.mid(equals + 1));
    qsizetype i = 0;
    while (i < equals) {
        QString number;
        if (text[i] == u'+' || text[i] == u'-')
            number.append(text[i++]);
        // A '-' is taken into the number only right after 'E', so "3E-5x" keeps its negative
        // exponent while the '-' that opens the next term ends this number.
        while (text[i].isDigit() || text[i] == u'.' || text[i] == u'E' ||
               (text[i] == u'-' && number.endsWith(u'E')))
            number.append(text[i++]);
        QString name;
        while (i < equals && text[i].isLower())
            name.append(text[i++]);
        // A missing number means a coefficient of magnitude 1: "+" becomes "+1", "-" becomes "-1",
        // and an empty number becomes "1".
        if (number.isEmpty() || number == u"+")
            number.append(u'1');
        else if (number == u"-")
            number.append(u'1');
        parsed.coefficients.append(*Decimal::parse(number));
        parsed.names.append(name);
    }
    return parsed;
}

// True when the value lies in the row's inclusive range and wholeQuotient by the precision yields
// a value, which the test takes as the value being a whole multiple of the precision.
bool withinRow(const Decimal& value, const Row& row) {
    return *Decimal::parse(row.minimum) <= value && value <= *Decimal::parse(row.maximum) &&
           Decimal::wholeQuotient(value, *Decimal::parse(row.precision)).has_value();
}

// Runs the branch on another thread, asks it to stop after a while, and returns what it gave.
BranchResult runUntilStopped(const GenerationRequest& request) {
    auto rng = ChaChaRandom::fromSeedText("stop");
    std::stop_source stop;
    BranchResult result;
    // The lambda writes result by reference. The join below makes sure the worker has finished
    // before result is read or the locals go out of scope.
    std::thread worker([&] { result = runEquationBranch(request, DrawContext{*rng, stop.get_token()}); });
    // The stop is requested after 100 ms whatever the branch is doing. A branch that gives up
    // before then returns its own result, which rowsWithoutNonZeroAreRefused relies on.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop.request_stop();
    worker.join();
    return result;
}

}  // namespace

// Drives equation mode both through the whole job, whose steps RecordingSteps logs, and through
// readEquationSetup, drawSystem and runEquationBranch directly. All slots share the rng member, so
// the draws depend on the order the slots run in.
class TestEquations : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("equations");

    // Returns the logged step names, such as begin, takeRequest, then alert or place and enable,
    // then finish.
    QStringList runJob(RecordingSteps& steps) {
        runGenerationJob(steps, *rng, {});
        return steps.lines();
    }

private Q_SLOTS:
    // Unknowns' rows are checked before coefficient rows, each in the window's order.
    void alerts_data() {
        // requestIndex picks one of the eleven requests that alerts() breaks in one way each. k[n]
        // names unknown row n and x[n] names coefficient row n, counted from 1.
        QTest::addColumn<int>("requestIndex");
        QTest::addColumn<QString>("alert");
        QTest::newRow("name empty") << 0 << "【k[1]】未知数不能为空！";
        QTest::newRow("value minimum empty") << 1 << "【k[2]】最小值不能为空！";
        // A precision written as "0.0" is refused like 0.
        QTest::newRow("value precision zero") << 2 << "【k[1]】精确度不能为空或为0！";
        QTest::newRow("fractional precision above 1") << 3 << "【k[1]】精确度不能为大于1的小数！";
        QTest::newRow("coefficient minimum above maximum") << 4 << "【x[1]】最小值不可大于最大值！";
        QTest::newRow("coefficient range not multiple") << 5 << "【x[2]】最小值和最大值必须能被精确度整除！";
        // Request 6 has an empty unknown maximum and an empty coefficient minimum. The alert names
        // the unknown, so unknown rows are checked first.
        QTest::newRow("unknowns before coefficients") << 6 << "【k[2]】最大值不能为空！";
        QTest::newRow("unreadable number") << 7 << "【k[1]】最小值不是有效的数字（最多36位有效数字）！";
        QTest::newRow("no unknown") << 8 << "方程元数不能为0！";
        QTest::newRow("27 unknowns") << 9 << "方程元数最大不可超过26！";
        QTest::newRow("unreadable count") << 10 << "随机数数量必须是正整数！";
    }
    void alerts() {
        QFETCH(int, requestIndex);
        QFETCH(QString, alert);
        const Row values{"1", "9", "1"};
        const Row coefficients{"1", "9", "1"};
        // Eleven copies of one valid two-unknown request. Each index below is then broken in a
        // single field, or replaced whole for the counts of unknowns.
        QList<GenerationRequest> requests(11, equationRequest(2, values, coefficients, "1"));
        requests[0].equations.unknowns[0].name.clear();
        requests[1].equations.unknowns[1].minimum.clear();
        requests[2].equations.unknowns[0].precision = QStringLiteral("0.0");
        requests[3].equations.unknowns[0].precision = QStringLiteral("1.5");
        requests[4].equations.coefficients[0] = {"5", "4", "1"};
        requests[5].equations.coefficients[1] = {"1", "10", "3"};
        requests[6].equations.unknowns[1].maximum.clear();
        requests[6].equations.coefficients[0].minimum.clear();
        requests[7].equations.unknowns[0].minimum = QStringLiteral("1x");
        requests[8] = equationRequest(0, values, coefficients, "1");
        requests[9] = equationRequest(27, values, coefficients, "1");
        requests[10].count = QStringLiteral("abc");
        RecordingSteps steps(requests[requestIndex]);
        // An alert ends the job straight after takeRequest, with no place or enable step.
        QCOMPARE(runJob(steps), (QStringList{"begin", "takeRequest", "alert:" + alert, "finish"}));
    }

    // Every drawn system: values and coefficients non-zero and from their rows, exactly one solution,
    // and the written text, read back, is solved exactly by the drawn values.
    void systemsSolveTheirText_data() {
        QTest::addColumn<int>("unknowns");
        QTest::addColumn<Row>("values");
        QTest::addColumn<Row>("coefficients");
        QTest::newRow("two unknowns") << 2 << Row{"-10", "10", "1"} << Row{"-5", "5", "1"};
        // Coefficients of only 1 or 2 make most 3 × 3 draws singular, so drawSystem has to keep
        // redrawing until a system has one solution.
        QTest::newRow("three unknowns, mostly singular draws")
            << 3 << Row{"-3", "3", "1"} << Row{"1", "2", "1"};
        QTest::newRow("decimals") << 3 << Row{"-1", "1", "0.1"} << Row{"-2", "2", "0.5"};
        // Values 1 … 10 with precision 3 leave only 3, 6 and 9, which withinRow checks as
        // multiples inside the range.
        QTest::newRow("unknown's range not a multiple: multiples inside it")
            << 2 << Row{"1", "10", "3"} << Row{"-1", "1", "1"};
        QTest::newRow("26 unknowns") << 26 << Row{"-100", "100", "1"} << Row{"-9", "9", "0.1"};
    }
    void systemsSolveTheirText() {
        QFETCH(int, unknowns);
        QFETCH(Row, values);
        QFETCH(Row, coefficients);
        // A missing read.setup would mean the request raised an alert.
        const EquationSetupRead read =
            readEquationSetup(equationRequest(unknowns, values, coefficients, "1").equations);
        QVERIFY(read.setup);
        for (int round = 0; round < 20; ++round) {
            EquationInfo info;
            QVERIFY(drawSystem(*read.setup, DrawContext{*rng, {}}, info));
            QCOMPARE(info.ECount, unknowns);
            QVERIFY(info.NotError);
            QCOMPARE(solvability(info.xa, {}), Solvability::Unique);
            // The system text is split on the full-width comma, and each piece is checked against
            // the drawn values.
            const QStringList equations = info.EqXStr.split(QChar(u'\uFF0C'));
            QCOMPARE(equations.size(), unknowns);
            for (int j = 0; j < unknowns; ++j) {
                QVERIFY(!info.k[j].isZero());
                QVERIFY(withinRow(info.k[j], values));
            }
            for (int e = 0; e < unknowns; ++e) {
                const ParsedEquation parsed = parseEquation(equations[e]);
                QCOMPARE(parsed.names, info.kName);
                // sum collects exact products with Decimal::add. The comparison below holds only
                // if a default Decimal starts it at zero.
                Decimal sum;
                for (int j = 0; j < unknowns; ++j) {
                    QVERIFY(!info.xa[j][e].isZero());
                    QVERIFY(withinRow(info.xa[j][e], coefficients));
                    QCOMPARE(parsed.coefficients[j], info.xa[j][e]);
                    sum = *Decimal::add(sum, times(parsed.coefficients[j], info.k[j]));
                }
                // With these ranges the right sides stay within 15 significant digits, so the
                // written number must equal the exact sum.
                QCOMPARE(sum, parsed.rightSide);
            }
        }
    }

    // One unknown with values 1 … 3 and coefficients 1 … 2 has exactly six systems. The mode has no
    // exclusion, so an add-after switch left on in the table adds nothing.
    void collectsDistinctSystems() {
        // With one unknown, the 3 values and 2 coefficients make 3 × 2 = 6 systems, and the count
        // of 6 asks for every one of them.
        GenerationRequest request = equationRequest(1, {"1", "3", "1"}, {"1", "2", "1"}, "6");
        request.equations.unknowns[0].name = QStringLiteral("x");
        request.advanced.AddAfterRandom = true;
        RecordingSteps steps(request);
        QCOMPARE(runJob(steps), (QStringList{"begin", "takeRequest", "place", "enable", "finish"}));
        const QStringList systems = ValueList::values(steps.placed.value(0));
        QCOMPARE(QSet<QString>(systems.begin(), systems.end()),
                 (QSet<QString>{"x=1", "x=2", "x=3", "2x=2", "2x=4", "2x=6"}));
        // Six entries that form a set of six means no system was placed twice.
        QCOMPARE(systems.size(), 6);
        QVERIFY(steps.placed[0].endsWith(u"  "));
    }

    void counts_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("systems");
        QTest::newRow("empty count means one") << "" << 1;
        QTest::newRow("zero asks for nothing") << "0" << 0;
        QTest::newRow("several") << "5" << 5;
    }
    void counts() {
        QFETCH(QString, count);
        QFETCH(int, systems);
        RecordingSteps steps(equationRequest(2, {"1", "9", "1"}, {"-9", "9", "1"}, count));
        runJob(steps);
        // QList::value returns an empty string when nothing was placed, so the zero case counts no
        // systems without indexing past the end.
        QCOMPARE(ValueList::values(steps.placed.value(0)).size(), systems);
    }

    // Requests that can never complete draw until they are stopped, then end at once.
    void stopsWhenAsked_data() {
        QTest::addColumn<GenerationRequest>("request");
        // Every coefficient is 2, so the two equations are always proportional and no draw can
        // succeed. Only the stop request can end the branch.
        QTest::newRow("coefficients always dependent")
            << equationRequest(2, {"1", "9", "1"}, {"2", "2", "1"}, "1");
        QTest::newRow("three unknowns, all coefficients equal")
            << equationRequest(3, {"1", "9", "1"}, {"-4", "-4", "1"}, "1");
    }
    void stopsWhenAsked() {
        QFETCH(GenerationRequest, request);
        QCOMPARE(runUntilStopped(request).kind, BranchResult::Kind::Stopped);
    }

    // More systems than can exist at all are refused with the bound, before drawing.
    void refusesMoreSystemsThanExist() {
        // One value (1) and one coefficient (2) allow just the system 2a=2. A count of 2 is
        // refused with that bound, and the stop token is never requested, so the refusal is not
        // caused by stopping.
        std::stop_source stop;
        auto source = ChaChaRandom::fromSeedText("bound");
        const BranchResult result =
            runEquationBranch(equationRequest(1, {"1", "1", "1"}, {"2", "2", "1"}, "2"),
                              DrawContext{*source, stop.get_token()});
        QCOMPARE(result.kind, BranchResult::Kind::GiveUp);
        QCOMPARE(result.noticeText, "按当前设置至多只能出1个不同的方程组，少于方程组数量2，无法生成！");
    }

    // Values and coefficients are never 0: a row with no other candidate is refused before drawing.
    void rowsWithoutNonZeroAreRefused_data() {
        QTest::addColumn<GenerationRequest>("request");
        QTest::addColumn<QString>("message");
        QTest::newRow("values only zero")
            << equationRequest(2, {"0", "0", "1"}, {"1", "9", "1"}, "1") << "【k[1]】取值范围内没有非0的值！";
        // The values 1 … 2 hold no multiple of 3, so nothing non-zero can be drawn.
        QTest::newRow("no multiple of the precision in the range")
            << equationRequest(2, {"1", "2", "3"}, {"1", "9", "1"}, "1") << "【k[1]】取值范围内没有非0的值！";
        QTest::newRow("coefficients only zero")
            << equationRequest(2, {"1", "9", "1"}, {"0", "0", "1"}, "1") << "【x[1]】取值范围内没有非0的值！";
    }
    void rowsWithoutNonZeroAreRefused() {
        QFETCH(GenerationRequest, request);
        QFETCH(QString, message);
        // The refusal comes before drawing, so the branch returns GiveUp before the stop request
        // arrives.
        const BranchResult result = runUntilStopped(request);
        QCOMPARE(result.kind, BranchResult::Kind::GiveUp);
        QCOMPARE(result.noticeText, message);
    }
};

QTEST_GUILESS_MAIN(TestEquations)
#include "test_equations.moc"
