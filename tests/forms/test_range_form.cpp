// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Tags.h"
#include "engine/AdvancedParams.h"
#include "forms/RangeForm.h"

// Data-driven tests of the range form's two pages. The number-page and character-page rows both
// run through RangeForm::check and through the page's own check, which must give the same
// ModeCheck.
class TestRangeForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number page's checks in the window's order: the three texts present, each a number, the
    // order of the limits, the precision, then the count. An empty text is a control at its prompt.
    void numberPageChecks_data() {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");  // empty: the job starts
        QTest::addColumn<bool>("setToOne");
        // With everything empty, the minimum is reported first.
        QTest::newRow("all at prompt") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "最小值不能为空！" << false;
        QTest::newRow("maximum empty") << "1"
                                       << ""
                                       << ""
                                       << ""
                                       << "最大值不能为空！" << false;
        // The count's zero is not reported while the precision is empty, so every presence check
        // comes before the count.
        QTest::newRow("precision empty") << "1"
                                         << "5"
                                         << ""
                                         << "0"
                                         << "请输入精确度！" << false;
        // "-" and "." are not empty, so they pass the presence checks. The empty precision is
        // still reported before either is judged as a number, so all presence checks come before
        // any number check.
        QTest::newRow("empties before numbers") << "-"
                                                << "."
                                                << ""
                                                << ""
                                                << "请输入精确度！" << false;
        // A sign with no digits is not a number.
        QTest::newRow("lone minus") << "-"
                                    << "5"
                                    << "1"
                                    << ""
                                    << "最小值不是有效的数字！" << false;
        QTest::newRow("lone point") << "1"
                                    << "."
                                    << "1"
                                    << ""
                                    << "最大值不是有效的数字！" << false;
        // A minus sign counts only at the front, so "5-" fails.
        QTest::newRow("minus after digits") << "1"
                                            << "5-"
                                            << "1"
                                            << ""
                                            << "最大值不是有效的数字！" << false;
        // Spaces are not trimmed. The text is not empty, so it passes the presence check, but it
        // then fails as a number.
        QTest::newRow("spaces") << "   "
                                << "5"
                                << "1"
                                << ""
                                << "最小值不是有效的数字！" << false;
        QTest::newRow("precision lone point") << "1"
                                              << "5"
                                              << "."
                                              << ""
                                              << "精确度不是有效的数字！" << false;
        // Both limits have too many digits: the minimum has 37 and the maximum 38. Only the
        // minimum is reported, because the limits are taken in order.
        QTest::newRow("too many digits") << QString(37, u'1') << QString(38, u'1') << "1"
                                         << ""
                                         << "最小值的有效数字不能超过36位！" << false;
        QTest::newRow("too many digits in the maximum") << "1" << QString(37, u'9') << "1"
                                                        << ""
                                                        << "最大值的有效数字不能超过36位！" << false;
        // Digits after the point count as significant too, so "0." followed by 37 ones is too
        // long, even though its value is below 1.
        QTest::newRow("too many decimals in the precision") << "0"
                                                            << "1"
                                                            << "0." + QString(37, u'1') << ""
                                                            << "精确度的有效数字不能超过36位！" << false;
        // The forty leading zeros are not significant, so this minimum has one significant digit
        // and passes. The empty count then sets the flag.
        QTest::newRow("leading zeros are no significant digits") << QString(40, u'0') + "1"
                                                                 << "2"
                                                                 << "1"
                                                                 << ""
                                                                 << "" << true;
        // The limits are compared with their decimals, so 5.5 counts as above 5.
        QTest::newRow("minimum above maximum") << "5.5"
                                               << "5"
                                               << "1"
                                               << ""
                                               << "最小值不可大于最大值！" << false;
        // The comparison is by value. As text, "10" would sort before "9" and the row would pass.
        QTest::newRow("compared as numbers") << "10"
                                             << "9"
                                             << "1"
                                             << ""
                                             << "最小值不可大于最大值！" << false;
        // The order fault is reported even when the precision is also bad, in this row 1.5.
        QTest::newRow("order before precision") << "5"
                                                << "1"
                                                << "1.5"
                                                << ""
                                                << "最小值不可大于最大值！" << false;
        QTest::newRow("order before precision 0") << "5"
                                                  << "1"
                                                  << "0"
                                                  << ""
                                                  << "最小值不可大于最大值！" << false;
        // A precision above 1 must be a whole number. This row rejects 1.5, while later rows
        // accept 10 and 2.0, and a fraction at most 1 such as 0.25 passes.
        QTest::newRow("precision 1.5") << "1"
                                       << "5"
                                       << "1.5"
                                       << ""
                                       << "精确度不能为大于1的小数！" << false;
        // Zero is rejected in any spelling: "0.0" here, "00" in the next row and "0" where the
        // order check fails first.
        QTest::newRow("precision 0.0") << "1"
                                       << "5"
                                       << "0.0"
                                       << ""
                                       << "精确度不能为0！" << false;
        QTest::newRow("precision 00") << "1"
                                      << "5"
                                      << "00"
                                      << ""
                                      << "精确度不能为0！" << false;
        // A negative precision gets its own message rather than the above-1 or not-a-number ones.
        QTest::newRow("pasted negative precision") << "1"
                                                   << "5"
                                                   << "-1"
                                                   << ""
                                                   << "精确度不能为负数！" << false;
        QTest::newRow("pasted negative decimal precision") << "1"
                                                           << "5"
                                                           << "-1.5"
                                                           << ""
                                                           << "精确度不能为负数！" << false;
        // With both the order and a zero count wrong, the order is reported.
        QTest::newRow("range before count") << "5"
                                            << "1"
                                            << "1"
                                            << "0"
                                            << "最小值不可大于最大值！" << false;
        QTest::newRow("count 0") << "1"
                                 << "5"
                                 << "1"
                                 << "0"
                                 << "随机数数量不能为0！" << false;
        QTest::newRow("count 00") << "1"
                                  << "5"
                                  << "1"
                                  << "00"
                                  << "随机数数量不能为0！" << false;
        // 2147483648 is 2^31, one beyond the signed 32-bit limit.
        QTest::newRow("count beyond 32 bits") << "1"
                                              << "5"
                                              << "1"
                                              << "2147483648"
                                              << "随机数数量不能大于2147483647！" << false;
        // A count that overflows 64 bits still gets the too-large message, as in the password
        // form.
        QTest::newRow("count of twenty digits") << "1"
                                                << "5"
                                                << "1"
                                                << "99999999999999999999"
                                                << "随机数数量不能大于2147483647！" << false;
        QTest::newRow("pasted count") << "1"
                                      << "5"
                                      << "1"
                                      << "3a"
                                      << "随机数数量必须是正整数！" << false;
        // Equal limits are allowed, so "minimum above maximum" means strictly above.
        QTest::newRow("equal bounds, count at prompt") << "5"
                                                       << "5"
                                                       << "1"
                                                       << ""
                                                       << "" << true;
        // A whole precision above 1 passes, and the count "007" is read as 7.
        QTest::newRow("precision 10, count 007") << "0"
                                                 << "100"
                                                 << "10"
                                                 << "007"
                                                 << "" << false;
        QTest::newRow("precision 0.25") << "0"
                                        << "1"
                                        << "0.25"
                                        << "2"
                                        << "" << false;
        // Both limits are negative: -10 is below -9.5, so the order check passes.
        QTest::newRow("negative limits") << "-10"
                                         << "-9.5"
                                         << "0.5"
                                         << "1"
                                         << "" << false;
        // "2.0" counts as a whole number, so it passes where 1.5 fails.
        QTest::newRow("whole precision 2.0") << "0"
                                             << "9"
                                             << "2.0"
                                             << "1"
                                             << "" << false;
    }
    void numberPageChecks() {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, precision);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        RangeForm::Inputs in;
        in.smallValue = minimum;
        in.bigValue = maximum;
        in.precision = precision;
        in.count = count;
        // The other page's controls are not looked at.
        in.smallChar = "z";
        in.bigChar = "a";
        in.charCount = "0";
        // characterPage is left at its default, and this row's outcome must be the number page's.
        const ModeCheck outcome = RangeForm::check(in);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
        // The general check must give exactly the same ModeCheck, error and flag, as the page's
        // own check.
        QCOMPARE(RangeForm::checkNumberPage(in), outcome);
    }

    void characterPageChecks_data() {
        QTest::addColumn<QString>("smallest");
        QTest::addColumn<QString>("biggest");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        QTest::newRow("all at prompt") << ""
                                       << ""
                                       << ""
                                       << "最小字符不能为空！" << false;
        QTest::newRow("biggest empty") << "a"
                                       << ""
                                       << ""
                                       << "最大字符不能为空！" << false;
        // The message names both characters with their code values, 122 for "z" and 97 for "a", on
        // a second line after "\r".
        QTest::newRow("z before a")
            << "z"
            << "a"
            << ""
            << "最小字符的ASCII码不可大于最大字符！\r\"z\"的ASCII码为122，\"a\"的ASCII码为97" << false;
        // A character outside ASCII is compared by its code value. "中" is 20013, far above "a" at
        // 97.
        QTest::newRow("Chinese minimum")
            << "中"
            << "a"
            << "3"
            << "最小字符的ASCII码不可大于最大字符！\r\"中\"的ASCII码为20013，\"a\"的ASCII码为97" << false;
        // With both the order and a zero count wrong, the order is reported, as on the number
        // page.
        QTest::newRow("range before count")
            << "z"
            << "a"
            << "0"
            << "最小字符的ASCII码不可大于最大字符！\r\"z\"的ASCII码为122，\"a\"的ASCII码为97" << false;
        QTest::newRow("count 0") << "a"
                                 << "c"
                                 << "0"
                                 << "随机数数量不能为0！" << false;
        // 4294967296 is 2^32, well above the signed 32-bit limit.
        QTest::newRow("count beyond 32 bits") << "a"
                                              << "c"
                                              << "4294967296"
                                              << "随机数数量不能大于2147483647！" << false;
        // Equal characters are allowed, and the empty count is set to one.
        QTest::newRow("equal, count at prompt") << "a"
                                                << "a"
                                                << ""
                                                << "" << true;
        QTest::newRow("count 007") << "a"
                                   << "c"
                                   << "007"
                                   << "" << false;
        // "一" has a lower code value than "中", so this range passes.
        QTest::newRow("Chinese range") << "一"
                                       << "中"
                                       << "2"
                                       << "" << false;
    }
    void characterPageChecks() {
        QFETCH(QString, smallest);
        QFETCH(QString, biggest);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        RangeForm::Inputs in;
        in.characterPage = true;
        in.smallChar = smallest;
        in.bigChar = biggest;
        in.charCount = count;
        // The number page's controls stay at their prompts and are not looked at.
        const ModeCheck outcome = RangeForm::check(in);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
        // The character page's own check must give the same result as the dispatching check.
        QCOMPARE(RangeForm::checkCharacterPage(in), outcome);
    }

    // The whole request of each page: the page's own texts and count, nothing of the other page.
    void requests_data() {
        QTest::addColumn<bool>("characterPage");
        QTest::addColumn<QString>("count");  // the active page's
        QTest::addColumn<QString>("requested");
        QTest::newRow("numbers") << false << "4"
                                 << "4";
        QTest::newRow("numbers, count at prompt") << false << ""
                                                  << "1";
        // The character page keeps "007" as typed too.
        QTest::newRow("characters") << true << "007"
                                    << "007";
        QTest::newRow("characters, count at prompt") << true << ""
                                                     << "1";
    }
    void requests() {
        QFETCH(bool, characterPage);
        QFETCH(QString, count);
        QFETCH(QString, requested);
        RangeForm::Inputs in;
        in.characterPage = characterPage;
        in.smallValue = "-1.5";
        in.bigValue = "2";
        in.precision = "0.5";
        in.smallChar = "a";
        in.bigChar = "f";
        // The inactive page gets the count "9", so a request that took the wrong page's count
        // would show "9" instead of the expected value.
        in.count = characterPage ? "9" : count;
        in.charCount = characterPage ? count : "9";
        in.allowRepeat = false;
        in.newlineRecord = true;
        AdvancedEntry advanced;
        advanced.AddAfterRandom = true;
        advanced.Front = 4;
        GenerationRequest expected;
        // The literal "fwmode" must equal ModeTag::range(), which the comparison further down also
        // checks.
        expected.modeTag = "fwmode";
        expected.characterSubMode = characterPage;
        // Only the active page's texts go into the request. The other page's fields stay at their
        // defaults, even though both pages' inputs are filled in.
        if (characterPage) {
            expected.smallChar = "a";
            expected.bigChar = "f";
        } else {
            expected.smallValue = "-1.5";
            expected.bigValue = "2";
            expected.precision = "0.5";
        }
        // An empty count becomes "1" on either page, and a typed one is copied unchanged.
        expected.count = requested;
        expected.allowRepeat = false;
        expected.newlineRecord = true;
        expected.advanced = advanced;
        const GenerationRequest request = RangeForm::request(in, advanced);
        QCOMPARE(request.modeTag, ModeTag::range());
        QCOMPARE(request.count, requested);
        QVERIFY(request == expected);
    }

    void advancedContexts() {
        // Each page maps to its own AdvancedContext value. The raw numbers 1 and 4 are also fixed,
        // so the enum's values cannot shift unnoticed.
        QCOMPARE(RangeForm::advancedContext(false), int(AdvancedContext::RangeNumbers));
        QCOMPARE(RangeForm::advancedContext(true), int(AdvancedContext::RangeCharacters));
        QCOMPARE(RangeForm::advancedContext(false), 1);
        QCOMPARE(RangeForm::advancedContext(true), 4);
    }

    // A text the job cannot compute with, named after its input.
    void decimalProblems_data() {
        // decimalProblem returns an empty text for a usable number. Otherwise it returns a message
        // that starts with the name it was given, here "上限".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("integer") << "12"
                                 << "";
        QTest::newRow("signed decimal") << "-0.5"
                                        << "";
        // A point is accepted at either end, with digits missing on one side.
        QTest::newRow("point first") << ".5"
                                     << "";
        QTest::newRow("point last") << "5."
                                    << "";
        // 36 significant digits is the largest accepted, and one more is rejected in the next row.
        QTest::newRow("36 digits") << QString(36, u'9') << "";
        QTest::newRow("37 digits") << QString(37, u'9') << "上限的有效数字不能超过36位！";
        // A leading plus is accepted and not counted as a digit, so 37 nines still fail on their
        // length.
        QTest::newRow("37 digits with a plus") << "+" + QString(37, u'9') << "上限的有效数字不能超过36位！";
        QTest::newRow("37 decimals") << "." + QString(37, u'1') << "上限的有效数字不能超过36位！";
        // Here an empty text is simply not a number, since decimalProblem has no separate empty
        // message.
        QTest::newRow("empty") << ""
                               << "上限不是有效的数字！";
        QTest::newRow("letters") << "1a"
                                 << "上限不是有效的数字！";
        QTest::newRow("two points") << "1.2.3"
                                    << "上限不是有效的数字！";
        // A letter makes the text not a number even though it is also too long, so the number test
        // comes before the digit count.
        QTest::newRow("37 digits and a letter") << QString(37, u'9') + "x"
                                                << "上限不是有效的数字！";
    }
    void decimalProblems() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The name passed in appears at the start of each message in the rows.
        QCOMPARE(RangeForm::decimalProblem(text, "上限"), message);
    }
};

// Only static functions are called, so a QCoreApplication without a GUI is enough.
QTEST_GUILESS_MAIN(TestRangeForm)
#include "test_range_form.moc"
