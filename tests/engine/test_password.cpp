// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "common/ValueList.h"
#include "engine/Branches.h"
#include "engine/GenerationKernel.h"
#include "engine/PasswordGenerator.h"
#include "engine/RandomMake.h"
#include "stop_after_draws.h"
#include "support/RecordingSteps.h"
#include "support/ValueSets.h"

namespace {

// Builds the four class switches in the order the struct takes them: lower, upper, digits, signs.
// So only(false, false, true, false) turns on digits alone.
PwdOption only(bool lower, bool upper, bool digits, bool signs) {
    return PwdOption{lower, upper, digits, signs};
}

// Fills only the fields the password branch reads, under the "pwmode" tag. Length and count stay
// text, so the branch's own parsing and alerts are exercised. Repeats are allowed unless the last
// argument says otherwise.
GenerationRequest passwordRequest(const QString& length, const QString& count, const PwdOption& options,
                                  bool allowRepeat = true) {
    GenerationRequest request;
    request.modeTag = QStringLiteral("pwmode");
    request.randomLength = length;
    request.count = count;
    request.passwordOptions = options;
    request.allowRepeat = allowRepeat;
    return request;
}

}  // namespace

// A fixed seed text makes every draw in the class repeatable from run to run. All slots share the
// one source, so draws carry on from slot to slot in the order the slots run.
class TestPassword : public QObject {
    Q_OBJECT
    std::unique_ptr<RandomSource> rng = ChaChaRandom::fromSeedText("password");

    // The password branch as the generation job runs it.
    BranchResult run(const GenerationRequest& request) { return runPasswordBranch(request, {*rng, {}}); }

private Q_SLOTS:
    // Pins the four pools. The sign pool holds the 14 characters from '!' to '.', so the regex
    // range !-. in the rows below matches it exactly, and the four pools total 26 + 26 + 10 + 14 =
    // 76 characters.
    void pools() {
        QCOMPARE(PasswordPools::lower(), QString("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(PasswordPools::upper(), QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QCOMPARE(PasswordPools::digits(), QString("0123456789"));
        QCOMPARE(PasswordPools::signs(), QString("!\"#$%&'()*+,-."));
    }

    void charactersComeFromTheChosenClasses_data() {
        QTest::addColumn<PwdOption>("options");
        QTest::addColumn<QString>("pattern");
        // Each row asks for 200 passwords of length 8 and names a regex that every one of them
        // must match whole.
        QTest::newRow("digits") << only(false, false, true, false) << "^[0-9]{8}$";
        QTest::newRow("upper and signs") << only(false, true, false, true) << "^[A-Z!-.]{8}$";
        QTest::newRow("all") << only(true, true, true, true) << "^[a-zA-Z0-9!-.]{8}$";
    }
    void charactersComeFromTheChosenClasses() {
        QFETCH(PwdOption, options);
        QFETCH(QString, pattern);
        const QRegularExpression expected(pattern);
        // The branch places all passwords as one text; ValueList::values splits it back so the
        // count and each value can be checked.
        const BranchResult result = run(passwordRequest("8", "200", options));
        QCOMPARE(result.kind, BranchResult::Kind::Place);
        const QStringList passwords = ValueList::values(result.text);
        QCOMPARE(passwords.size(), 200);
        for (const QString& password : passwords)
            QVERIFY2(expected.match(password).hasMatch(), qPrintable(password));
    }

    // Each chosen class has the same chance, however small its pool.
    void classesHaveEqualChance() {
        // Two passwords of the longest length: 20000 characters.
        const QString passwords =
            ValueList::values(run(passwordRequest("10000", "2", only(true, false, true, false))).text)
                .join(QString());
        // Length 10000 is the largest the branch takes, so two passwords give exactly 20000
        // characters once joined with no separator.
        QCOMPARE(passwords.size(), 20000);
        const auto digits =
            std::count_if(passwords.begin(), passwords.end(), [](QChar c) { return c.isDigit(); });
        // If each character were drawn evenly from the joined pool of 36, digits would come to
        // about 20000 × 10/36 ≈ 5556. An equal chance per class gives about 10000, and the window
        // from 9000 to 11000 tells the two apart.
        QVERIFY2(digits > 9000 && digits < 11000, qPrintable(QString::number(digits)));
    }

    void distinctPasswords() {
        // One-digit passwords with repeats refused: exactly ten exist, so asking for ten must
        // return each digit once and raise no notice.
        const BranchResult ten = run(passwordRequest("1", "10", only(false, false, true, false), false));
        QCOMPARE(ten.kind, BranchResult::Kind::Place);
        QCOMPARE(ten.noticeText, QString());
        QCOMPARE(valueSet(ten.text), (QSet<QString>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(ValueList::values(ten.text).size(), 10);

        // Fewer distinct passwords than asked for: reported instead of drawing for ever.
        const BranchResult eleven = run(passwordRequest("1", "11", only(false, false, true, false), false));
        // Eleven cannot be met, so the text stays empty and the notice carries the available and
        // requested counts.
        QCOMPARE(eleven.text, QString());
        QCOMPARE(eleven.noticeText, RandomMake::availabilityMessage(10, 11));
        // Length 2 over all four pools gives 76 choices per place, so 76 × 76 = 5776 distinct
        // passwords.
        QCOMPARE(PasswordGenerator(2, only(true, true, true, true)).distinctCount(), 76u * 76u);
        // 26 to the power 10000 does not fit in 64 bits; the count is expected to stop at the
        // largest uint64 value rather than wrap.
        QCOMPARE(PasswordGenerator(10000, only(true, false, false, false)).distinctCount(),
                 std::numeric_limits<std::uint64_t>::max());
    }

    void branchAlerts_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("count");
        QTest::addColumn<PwdOption>("options");
        QTest::addColumn<QString>("alert");
        // The rows fix the order of checks: length empty, length not a positive integer, length
        // zero, length above 10000, then count zero, then no class chosen.
        const PwdOption digits = only(false, false, true, false);
        QTest::newRow("empty length") << ""
                                      << "1" << digits << "密码长度不能为空！";
        QTest::newRow("length not a number") << "8a"
                                             << "1" << digits << "密码长度必须是正整数！";
        QTest::newRow("negative length") << "-3"
                                         << "1" << digits << "密码长度必须是正整数！";
        QTest::newRow("length with a line break") << "12\n"
                                                  << "1" << digits << "密码长度必须是正整数！";
        // "0010000" is 10000 with leading zeros, so the length passes and the zero count is the
        // first failure; leading zeros are read as a number, not refused.
        QTest::newRow("largest length with leading zeros") << "0010000"
                                                           << "0" << digits << "随机数数量不能为0！";
        // "00" is a well-formed integer equal to zero, so it gets the zero message rather than the
        // not-a-positive-integer one.
        QTest::newRow("zero length") << "00"
                                     << "1" << digits << "密码长度不能为0！";
        QTest::newRow("length too large") << "10001"
                                          << "1" << digits << "密码长度最高不可超过10000！";
        // A length far beyond 64 bits still counts as too large rather than as not a number.
        QTest::newRow("huge length") << "99999999999999999999"
                                     << "1" << digits << "密码长度最高不可超过10000！";
        QTest::newRow("zero count") << "8"
                                    << "0" << digits << "随机数数量不能为0！";
        // With a valid length and count, choosing no class is the only failure left.
        QTest::newRow("no class") << "8"
                                  << "1" << only(false, false, false, false) << "至少要选中一个密码选项！";
    }
    void branchAlerts() {
        QFETCH(QString, length);
        QFETCH(QString, count);
        QFETCH(PwdOption, options);
        QFETCH(QString, alert);
        // RecordingSteps logs each step the job calls. An alert ends the job right after the
        // request is taken, with no place or enable step before finish.
        RecordingSteps steps(passwordRequest(length, count, options));
        runGenerationJob(steps, *rng, {});
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest", "alert:" + alert, "finish"}));
    }

    void branchPlacesPasswords() {
        // Three distinct passwords of 10000 characters each over all four pools; the job places,
        // enables and then finishes.
        RecordingSteps steps(passwordRequest("10000", "3", only(true, true, true, true), false));
        runGenerationJob(steps, *rng, {});
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest", "place", "enable", "finish"}));
        const QStringList values = ValueList::values(steps.placed.value(0));
        QCOMPARE(values.size(), 3);
        QCOMPARE(values[0].size(), 10000);

        // More than exist without repeats: the availability error, then the empty result.
        RecordingSteps tooMany(passwordRequest("1", "11", only(false, false, true, false), false));
        runGenerationJob(tooMany, *rng, {});
        // Index 2 is the step after begin and takeRequest. The error holds the same counts as
        // availabilityMessage(10, 11), with \r between its lines.
        QCOMPARE(tooMany.lines().value(2),
                 QString("error:随机数生成出错|不允许重复情况下，可生成随机数数量小于生成"
                         "的随机数总数，生成出错！\r可生成随机数数量：10\r生成的随机数总"
                         "数：11"));
        // After the error the job still places once, with an empty text.
        QCOMPARE(tooMany.placed, QStringList{""});
    }

    // Every digit but 5 excluded leaves nine: ten distinct ones are refused with that number at once.
    void countedShortageIsRefused() {
        GenerationRequest request =
            withExclusion(passwordRequest("1", "10", only(false, false, true, false), false), 1, "5");
        RecordingSteps steps(request);
        // The source stops after 100000 draws. Reading fewer than 100 shows the nine available
        // values were counted before drawing, not found by drawing until stuck.
        StopAfterDraws source(100000);
        runGenerationJob(steps, source, source.token());
        QCOMPARE(steps.lines().value(2),
                 QString("error:随机数生成出错|不允许重复情况下，可生成随机数数量小于生成"
                         "的随机数总数，生成出错！\r可生成随机数数量：9\r生成的随机数总"
                         "数：10"));
        QVERIFY(source.read() < 100);
    }

    // Digits 0 to 4 excluded as numbers (not counted before drawing) leave five: ten never come, and
    // the stop request ends it.
    void impossibleRequestEndsOnStop() {
        GenerationRequest request =
            withExclusion(passwordRequest("1", "10", only(false, false, true, false), false), 2, "0 4");
        RecordingSteps steps(request);
        StopAfterDraws source(100000);
        runGenerationJob(steps, source, source.token());
        // With no count made up front, the job keeps drawing for a sixth digit that never comes.
        // When the stop token fires it ends with no error, place or finish step.
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest"}));
        // The job may read at most 100 values past the 100000 the source allows, so it must notice
        // the stop within that margin.
        QVERIFY(source.read() < 100100);
    }
};

// Runs the slots without creating a QCoreApplication, since nothing here needs one.
QTEST_APPLESS_MAIN(TestPassword)
#include "test_password.moc"
