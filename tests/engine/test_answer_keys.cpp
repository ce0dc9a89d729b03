// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QTest>
#include <numeric>
#include <optional>

#include "common/RandomSource.h"
#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/GenerationKernel.h"
#include "support/RecordingSteps.h"

namespace {

// A 128-bit integer through a GCC and Clang extension; __extension__ keeps pedantic builds quiet.
// Sums and quotients multiply denominators, so the extra width leaves more room than 64 bits.
__extension__ typedef __int128 Wide;

// An exact fraction, for checking the answers independently of the engine's own arithmetic.
struct Fraction {
    // Kept in lowest terms with a positive denominator when built through of; the default 0/1
    // already has that form.
    Wide n = 0;
    Wide d = 1;

    // Moves any minus sign to the numerator and divides both parts by their greatest common
    // divisor, found with Euclid's loop on |n| and d. For example, of(6, -4) becomes -6/4, the
    // divisor is 2, and the result is -3/2. A zero numerator over d has divisor d, so it comes out
    // as 0/1.
    static Fraction of(Wide n, Wide d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        Wide a = n < 0 ? -n : n;
        Wide b = d;
        while (b != 0) {
            const Wide t = a % b;
            a = b;
            b = t;
        }
        return a == 0 ? Fraction{0, 1} : Fraction{n / a, d / a};
    }
    // Each operator cross-multiplies and then normalises through of, so every result is in lowest
    // terms.
    friend Fraction operator+(Fraction x, Fraction y) { return of(x.n * y.d + y.n * x.d, x.d * y.d); }
    friend Fraction operator-(Fraction x, Fraction y) { return of(x.n * y.d - y.n * x.d, x.d * y.d); }
    friend Fraction operator*(Fraction x, Fraction y) { return of(x.n * y.n, x.d * y.d); }
    friend Fraction operator/(Fraction x, Fraction y) { return of(x.n * y.d, x.d * y.n); }
    // Comparing both fields is an exact equality test only because every Fraction built here is
    // normalised.
    friend bool operator==(Fraction x, Fraction y) { return x.n == y.n && x.d == y.d; }
};

// Multiplies 1 by 10 e times; an e of zero or below gives 1.
Wide power10(int e) {
    Wide p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

// "-12.5", "0.(3)", "1.5(857142)": a decimal, its repeating digits in parentheses.
std::optional<Fraction> readNumber(const QString& text) {
    // Captures, in order, an optional minus sign, the whole digits, the digits after the point
    // (possibly none), and the repeating digits. Forms such as "+5", ".5" or "2.5E-5" do not match
    // and give nullopt.
    static const QRegularExpression pattern(R"(^(-?)(\d+)(?:\.(\d*)(?:\((\d+)\))?)?$)");
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString fixed = m.captured(3);
    const QString repeating = m.captured(4);
    // The whole and fixed digits are read as one integer and then divided by 10 to the number of
    // fixed digits, so "12.5" gives 125/10, which is 25/2.
    Wide value = (whole + fixed).toLongLong();
    Fraction result = Fraction::of(value, power10(int(fixed.size())));
    // For "1.5(857142)": 15/10 plus 857142/(999999 × 10), which is 3/2 + 3/35 = 111/70.
    if (!repeating.isEmpty()) {
        // 0.00(r) = r / ((10^len − 1) × 10^fixed)
        result = result + Fraction::of(repeating.toLongLong(),
                                       (power10(int(repeating.size())) - 1) * power10(int(fixed.size())));
    }
    // The sign is applied last, to the whole value, so "-0.(3)" gives -1/3.
    if (m.captured(1) == u"-")
        result = Fraction{} - result;
    return result;
}

// The parts of a filled exercise: its text with each filled blank given back as the blank, and the
// fills in order. A fill may hold parentheses of its own (repeating digits).
struct Filled {
    QString asExercise;
    // The text inside each pair of outer parentheses, in the order the blanks appear.
    QStringList fills;
};

// Each '(' opens a fill, and its matching ')' is found by counting depth, so nested parentheses
// stay inside the fill. In "1÷3=(0.(3))" the '(' is at 4 and j stops at 11, one past the closing
// one, so mid(5, 5) gives "0.(3)". Setting i to j − 1 resumes the scan after that closing
// parenthesis.
Filled splitFills(const QString& filled) {
    Filled parts;
    for (qsizetype i = 0; i < filled.size(); ++i) {
        if (filled[i] != u'(') {
            parts.asExercise += filled[i];
            continue;
        }
        int depth = 1;
        qsizetype j = i + 1;
        for (; j < filled.size() && depth > 0; ++j)
            depth += filled[j] == u'(' ? 1 : filled[j] == u')' ? -1 : 0;
        parts.fills.append(filled.mid(i + 1, j - i - 2));
        parts.asExercise += QStringLiteral("(\u3000)");
        i = j - 1;
    }
    return parts;
}

// Evaluates "3+-2×4" with × and ÷ before + and −; numbers may carry their own minus sign.
std::optional<Fraction> evaluate(const QString& expression) {
    QList<Fraction> values;
    QList<QChar> operators;
    qsizetype i = 0;
    while (i < expression.size()) {
        qsizetype j = i + 1;  // a number: an optional sign, then anything up to the next operator
        while (j < expression.size() && !QStringLiteral("+-×÷").contains(expression[j]))
            ++j;
        const std::optional<Fraction> number = readNumber(expression.mid(i, j - i));
        if (!number)
            return std::nullopt;
        values.append(*number);
        // The last number has no operator after it, so values always holds one more entry than
        // operators while every number reads.
        if (j < expression.size())
            operators.append(expression[j]);
        i = j + 1;
    }
    for (qsizetype k = 0; k < operators.size();) {
        if (operators[k] == u'×' || operators[k] == u'÷') {
            values[k] = operators[k] == u'×' ? values[k] * values[k + 1] : values[k] / values[k + 1];
            values.removeAt(k + 1);
            operators.removeAt(k);
        } else {
            ++k;
        }
    }
    // An empty expression leaves values empty, and value(0) then gives a default Fraction, so an
    // empty side counts as 0.
    Fraction sum = values.value(0);
    for (qsizetype k = 0; k < operators.size(); ++k)
        sum = operators[k] == u'+' ? sum + values[k + 1] : sum - values[k + 1];
    return sum;
}

// Whether a filled exercise is true: both sides equal, or for the remainder form dividend = quotient ×
// divisor + remainder with a whole quotient and 0 ≤ remainder < |divisor|.
QString falsehood(const QString& filled) {
    const Filled parts = splitFills(filled);
    QString equation = filled;
    if (filled.contains(u"...")) {
        const QStringList sides = parts.asExercise.split(u'=');
        const QStringList operands = sides[0].split(u'÷');
        const auto a = readNumber(operands[0]);
        const auto b = readNumber(operands[1]);
        const auto q = readNumber(parts.fills.value(0));
        const auto r = readNumber(parts.fills.value(1));
        if (!a || !b || !q || !r)
            return "unreadable: " + filled;
        const Fraction size = b->n < 0 ? Fraction{} - *b : *b;
        // A negative numerator of r − |b| means r < |b|; the quotient must have denominator 1 to
        // be whole.
        if (q->d != 1 || r->n < 0 || !((*r - size).n < 0) || !(*q * *b + *r == *a))
            return "wrong remainder: " + filled;
        return {};
    }
    // The fills go back in place of their blanks, without the parentheses.
    QString plain = parts.asExercise;
    // Each fill replaces the first remaining blank, which is exactly three characters: "(", U+3000
    // and ")".
    for (const QString& fill : parts.fills)
        plain.replace(plain.indexOf(QStringLiteral("(\u3000)")), 3, fill);
    const QStringList sides = plain.split(u'=');
    const auto left = evaluate(sides.value(0));
    const auto right = evaluate(sides.value(1));
    if (!left || !right)
        return "unreadable: " + filled;
    return *left == *right ? QString() : "untrue: " + filled;
}

// Passes words through and stops after `limit` of them, so that a mistaken request ends the test.
class StopAfterWords final : public RandomSource {
public:
    // Copies of a std::stop_source share one stop state, so the request made here is seen through
    // the token that run gives the branch.
    StopAfterWords(std::stop_source stop, int limit)
        : m_inner(ChaChaRandom::fromSeedText("answers")), m_stop(std::move(stop)), m_limit(limit) {}
    std::uint32_t nextWord() override {
        // Testing for equality requests the stop once, at the limit-th word; words keep flowing
        // after that.
        if (++m_used == m_limit)
            m_stop.request_stop();
        return m_inner->nextWord();
    }

private:
    // Seeded from fixed text, so every call to run draws the same words and the tests repeat
    // exactly.
    std::unique_ptr<RandomSource> m_inner;
    std::stop_source m_stop;
    int m_limit;
    int m_used = 0;
};

// Builds a fresh source and stop state for each call, so no test's draws affect another's. The
// branch is chosen by the request's modeTag.
BranchResult run(const GenerationRequest& request) {
    std::stop_source stop;
    StopAfterWords rng(stop, 5'000'000);
    const Branch branch = branchFor(request.modeTag);
    return branch(request, DrawContext{rng, stop.get_token()});
}

// Each row is split at ';'; a missing fourth field becomes "1", so "a;1;9" and "a;1;9;1" give the
// same row.
GenerationRequest arithmeticRequest(const QString& type, QString layout, const QStringList& rows,
                                    const QString& count) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("fcmode");
    request.arithmetic.testType = type;
    // layout is taken by value, so this replacement leaves the caller's copy with its plain "()"
    // blanks.
    request.arithmetic.testOption = layout.replace(QStringLiteral("()"), QStringLiteral("(\u3000)"));
    for (const QString& row : rows) {
        const QStringList f = row.split(u';');
        request.arithmetic.valueSet.append(ArithmeticRow{f[0], f[1], f[2], f.value(3, "1")});
    }
    request.count = count;
    return request;
}

// Each unknowns row must have four ';'-separated fields and each coefficients row three.
GenerationRequest equationRequest(const QStringList& unknowns, const QStringList& coefficients,
                                  const QString& count) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("eqmode");
    for (const QString& row : unknowns) {
        const QStringList f = row.split(u';');
        request.equations.unknowns.append({f[0], f[1], f[2], f[3]});
    }
    for (const QString& row : coefficients) {
        const QStringList f = row.split(u';');
        request.equations.coefficients.append({f[0], f[1], f[2]});
    }
    request.count = count;
    return request;
}

// The value of "3x-2.5y" at the given values of the unknowns.
std::optional<Fraction> leftSide(const QString& side, const QHash<QString, Fraction>& values) {
    static const QRegularExpression term(R"(([+-]?)(\d+(?:\.\d+)?)?([A-Za-z]))");
    Fraction sum;
    qsizetype consumed = 0;
    for (const QRegularExpressionMatch& m : term.globalMatch(side)) {
        if (m.capturedStart() != consumed || !values.contains(m.captured(3)))
            return std::nullopt;
        consumed = m.capturedEnd();
        Fraction coefficient = m.captured(2).isEmpty() ? Fraction{1, 1} : *readNumber(m.captured(2));
        if (m.captured(1) == u"-")
            coefficient = Fraction{} - coefficient;
        sum = sum + coefficient * values[m.captured(3)];
    }
    // Text left after the last term fails: "3x+" consumes 2 of 3 characters. An empty side sums to
    // 0.
    return consumed == side.size() ? std::optional(sum) : std::nullopt;
}

}  // namespace

// QtTest runs each slot, feeding it the rows of the slot of the same name ending in _data.
class TestAnswerKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every type and form: each exercise keeps its text, its filled form gives the exercise back when
    // the fills are taken out, and with the fills in place it is a true statement.
    void filledExercisesHold_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        // Rows use 40 exercises unless a count is given.
        const auto add = [](const char* name, const QString& type, const QString& layout,
                            const QStringList& rows, const QString& count = "40") {
            QTest::newRow(name) << type << layout << rows << count;
        };
        add("add a+b", "加法", "a+b=()", {"a;-20;99", "b;0;99"});
        add("add a+_=c, negative answers", "加法", "a+()=c", {"a;5;30", "c;1;9"});
        add("add _+b=c, tenths", "加法", "()+b=c", {"b;0;5;0.1", "c;1;9;0.5"});
        add("add a+b+c", "加法", "a+b+c=()", {"a;1;50", "b;1;50", "c;-9;9"});
        add("sub a-b", "减法（非负）", "a-b=()", {"a;10;99", "b;1;10"});
        add("sub a-_=c, halves", "减法（非负）", "a-()=c", {"a;5;20;0.5", "c;0;5;0.5"});
        add("sub _-b=c", "减法（非负）", "()-b=c", {"b;-5;20", "c;-5;20"});
        add("signed a-b, negatives", "减法（正负）", "a-b=()", {"a;-20;20", "b;-20;20"});
        add("signed a-_=c", "减法（正负）", "a-()=c", {"a;1;20", "c;1;40"});
        add("signed _-b=c", "减法（正负）", "()-b=c", {"b;-9;9", "c;-9;9"});
        add("mixed a+b-c", "加减法混合", "a+b-c=()", {"a;1;50", "b;1;50", "c;1;60"});
        add("mixed a-b+c, tenths", "加减法混合", "a-b+c=()", {"a;1;9;0.1", "b;0;5;0.1", "c;0;3;0.1"});
        add("times a×b, hundredths", "乘法", "a×b=()", {"a;0.01;0.99;0.01", "b;1;99"});
        add("times a×b×c, negatives", "乘法", "a×b×c=()", {"a;-9;9", "b;0.5;5;0.5", "c;-3;3"});
        add("whole a÷b", "除法（整除）", "a÷b=()", {"a;1;100", "b;1;10"});
        add("whole a÷_=c", "除法（整除）", "a÷()=c", {"a;1;100", "c;1;10"});
        add("whole _÷b=c, halves", "除法（整除）", "()÷b=c", {"b;0.5;9;0.5", "c;1;20"});
        add("remainder, both blanks", "除法（余数）", "a÷b=()...()", {"a;10;99", "b;2;9"});
        add("remainder, negative dividends", "除法（余数）", "a÷b=()...()", {"a;-9;-1", "b;-12;-10"}, "9");
        add("decimal a÷b, repeating", "除法（小数）", "a÷b=()", {"a;1;30", "b;3;7"});
        add("decimal a÷_=c, tenths", "除法（小数）", "a÷()=c", {"a;1;20;0.1", "c;3;9"});
        add("decimal _÷b=c", "除法（小数）", "()÷b=c", {"b;-5;5;0.5", "c;1;9"});
    }
    // For arithmetic exercises the key is the whole filled form, so key() must equal filled.
    void filledExercisesHold() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        const BranchResult result = run(arithmeticRequest(type, layout, rows, count));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        QVERIFY(result.exercises);
        const ExerciseList& exercises = *result.exercises;
        QCOMPARE(exercises.size(), count.toInt());
        QStringList texts;
        // Counts "()" in this test's own layout, which arithmeticRequest did not change;
        // "a÷b=()...()" gives 2.
        const int blanks = int(layout.count(u"()"));
        for (const Exercise& exercise : exercises) {
            texts.append(exercise.text);
            const Filled parts = splitFills(exercise.filled);
            QCOMPARE(parts.asExercise, exercise.text);
            QCOMPARE(parts.fills.size(), blanks);
            QCOMPARE(falsehood(exercise.filled), QString());
            QCOMPARE(exercise.key(), exercise.filled);
        }
        // The exercises are the placed values, in their order.
        QCOMPARE(ValueList::values(result.text), texts);
    }

    // The written form of answers that need more than plain digits.
    void answerTexts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("filled");
        QTest::newRow("one third") << "除法（小数）"
                                   << "a÷b=()" << QStringList{"a;1;1", "b;3;3"} << "1÷3=(0.(3))";
        QTest::newRow("repeating after a digit")
            << "除法（小数）"
            << "a÷b=()" << QStringList{"a;5;5", "b;6;6"} << "5÷6=(0.8(3))";
        QTest::newRow("negative repeating")
            << "除法（小数）"
            << "a÷b=()" << QStringList{"a;-22;-22", "b;7;7"} << "-22÷7=(-3.(142857))";
        QTest::newRow("ending quotient") << "除法（小数）"
                                         << "a÷b=()" << QStringList{"a;1;1", "b;8;8"} << "1÷8=(0.125)";
        // The divisor is 2 to the 45th, so the quotient ends after exactly 45 decimal places.
        QTest::newRow("ending after many digits: every digit")
            << "除法（小数）"
            << "a÷b=()" << QStringList{"a;1;1", "b;35184372088832;35184372088832"}
            << "1÷35184372088832=(0.000000000000028421709430404007434844970703125)";
        QTest::newRow("small quotient in the number rule")
            << "除法（小数）"
            << "a÷b=()" << QStringList{"a;1;1", "b;40000;40000"} << "1÷40000=(2.5E-5)";
        // The repeating period of 1/97 is 96 digits long.
        QTest::newRow("period too long to write: rounded")
            << "除法（小数）"
            << "a÷b=()" << QStringList{"a;1;1", "b;97;97"} << "1÷97=(≈0.0103092783505155)";
        QTest::newRow("long product, every digit")
            << "乘法"
            << "a×b=()" << QStringList{"a;123456789;123456789", "b;987654321;987654321"}
            << "123456789×987654321=(121932631112635269)";
        QTest::newRow("decimal product")
            << "乘法"
            << "a×b×c=()" << QStringList{"a;0.1;0.1;0.1", "b;0.2;0.2;0.1", "c;0.3;0.3;0.1"}
            << "0.1×0.2×0.3=(0.006)";
        QTest::newRow("tenths sum exact")
            << "加法"
            << "a+b=()" << QStringList{"a;0.1;0.1;0.1", "b;0.2;0.2;0.1"} << "0.1+0.2=(0.3)";
        QTest::newRow("remainder") << "除法（余数）"
                                   << "a÷b=()...()" << QStringList{"a;17;17", "b;3;3"} << "17÷3=(5)...(2)";
        // -7 = 1 × (-9) + 2 with 0 ≤ 2 < 9; a quotient of 0 would leave -7, which is negative.
        QTest::newRow("remainder never negative")
            << "除法（余数）"
            << "a÷b=()...()" << QStringList{"a;-7;-7", "b;-9;-9"} << "-7÷-9=(1)...(2)";
    }
    // Every range holds one value and the count is 1, so the single exercise is fixed. Only its
    // text is compared and falsehood is not run, so forms that readNumber rejects, such as
    // "2.5E-5" or "≈…", are allowed here.
    void answerTexts() {
        QFETCH(QString, type);
        QFETCH(QString, layout);
        QFETCH(QStringList, rows);
        QFETCH(QString, filled);
        const BranchResult result = run(arithmeticRequest(type, layout, rows, "1"));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        QCOMPARE(result.exercises->value(0).filled, filled);
    }

    // A system is followed by its solution, and the solution satisfies every equation exactly.
    void systemsAreFollowedByTheirSolution_data() {
        QTest::addColumn<QStringList>("unknowns");
        QTest::addColumn<QStringList>("coefficients");
        QTest::newRow("two unknowns")
            << QStringList{"x;-9;9;1", "y;-9;9;1"} << QStringList{"-5;5;1", "-5;5;1"};
        QTest::newRow("three unknowns, decimals") << QStringList{"a;-2;2;0.5", "b;1;9;1", "c;-1;1;0.1"}
                                                  << QStringList{"-3;3;1", "0.5;2;0.5", "-9;9;1"};
        QTest::newRow("one unknown") << QStringList{"t;-50;50;1"} << QStringList{"1;9;1"};
    }
    // The filled form is the text, a full-width semicolon and the solution, and the key is the
    // solution alone. The solution's name=value pairs are separated by full-width commas and must
    // follow the order of the unknowns rows. Each equation's left side, evaluated at those values,
    // must equal its right side exactly.
    void systemsAreFollowedByTheirSolution() {
        QFETCH(QStringList, unknowns);
        QFETCH(QStringList, coefficients);
        const BranchResult result = run(equationRequest(unknowns, coefficients, "25"));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        QVERIFY(result.exercises);
        QCOMPARE(ValueList::values(result.text).size(), 25);
        for (const Exercise& system : *result.exercises) {
            QCOMPARE(system.filled, system.text + u'；' + system.solution);
            QCOMPARE(system.key(), system.solution);
            QHash<QString, Fraction> values;
            QStringList names;
            for (const QString& pair : system.solution.split(u'，')) {
                const QStringList nameValue = pair.split(u'=');
                QCOMPARE(nameValue.size(), 2);
                const auto value = readNumber(nameValue[1]);
                QVERIFY2(value, qPrintable(pair));
                values.insert(nameValue[0], *value);
                names.append(nameValue[0]);
            }
            QCOMPARE(names.size(), unknowns.size());
            for (qsizetype i = 0; i < unknowns.size(); ++i)
                QCOMPARE(names[i], unknowns[i].section(u';', 0, 0));
            for (const QString& equation : system.text.split(u'，')) {
                const QStringList sides = equation.split(u'=');
                const auto left = leftSide(sides[0], values);
                // The right side must be a single decimal that readNumber accepts.
                const auto right = readNumber(sides[1]);
                QVERIFY2(left && right, qPrintable(equation));
                QVERIFY2(*left == *right, qPrintable(system.filled));
            }
        }
    }

    // Through the whole job: the exercises reach the steps right after the placed values.
    void jobKeepsTheExercisesAfterPlacing() {
        // RecordingSteps keeps what the job hands to each step. Here one job places one value list
        // and keeps one exercise list, whose texts must match it in order.
        RecordingSteps steps(arithmeticRequest("加法", "a+b=()", {"a;1;9", "b;1;9"}, "5"));
        runGenerationJob(steps, *ChaChaRandom::fromSeedText("kept"), {});
        QCOMPARE(steps.placed.size(), 1);
        QCOMPARE(steps.kept.size(), 1);
        QStringList texts;
        for (const Exercise& exercise : steps.kept.first())
            texts.append(exercise.text);
        QCOMPARE(ValueList::values(steps.placed.first()), texts);

        // The range request's job keeps no exercises.
        RecordingSteps range(rangeRequest("1", "9", "1", "3"));
        runGenerationJob(range, *ChaChaRandom::fromSeedText("kept"), {});
        QVERIFY(range.kept.isEmpty());
    }
};

// Runs the tests under a QCoreApplication without a GUI; the moc include supplies the Q_OBJECT
// code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAnswerKeys)
#include "test_answer_keys.moc"
