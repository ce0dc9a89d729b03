// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "common/Tags.h"
#include "forms/PasswordForm.h"

namespace {

// "luns": the letters of the boxes checked (lower, upper, number, sign).
PasswordForm::Inputs inputsOf(const QString& length, const QString& count, const QString& options) {
    // Each flag is set when its letter appears anywhere in options, in any order, with 'n'
    // standing for digits. Other letters are ignored, so "lund" checks lower, upper and digits and
    // its 'd' checks nothing. Fields not set here, such as allowRepeat and newlineRecord, keep the
    // values PasswordForm::Inputs starts with.
    PasswordForm::Inputs in;
    in.length = length;
    in.count = count;
    in.lower = options.contains(u'l');
    in.upper = options.contains(u'u');
    in.digits = options.contains(u'n');
    in.signs = options.contains(u's');
    return in;
}

}  // namespace

// Each slot ending in _data adds named columns and rows, and QTest then runs the slot of the same
// name once per row. Inside that slot, QFETCH reads the row's values by column name and type.
class TestPasswordForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows of the window's own check table, and the order of the three checks: length, count,
    // classes. An empty text is a control still showing its prompt.
    void checks_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("message");  // empty: the job starts
        // The expected countSetToOne flag. Only rows whose count is empty and that get past the
        // length check expect true, so the flag shows the empty count was read as one.
        QTest::addColumn<bool>("setToOne");
        // The options are ticked, yet the length message comes out, because length is checked
        // before anything else.
        QTest::newRow("both at prompt") << ""
                                        << ""
                                        << "lund"
                                        << "密码长度不能为空！" << false;
        QTest::newRow("length 0") << "0"
                                  << ""
                                  << "l"
                                  << "密码长度不能为0！" << false;
        // "00" is read as zero, and the length fault wins over the count's zero.
        QTest::newRow("length 00 before count 0") << "00"
                                                  << "0"
                                                  << "l"
                                                  << "密码长度不能为0！" << false;
        // A minus sign can only arrive by pasting, and it gets the positive-integer message rather
        // than the zero or limit ones.
        QTest::newRow("pasted length") << "-3"
                                       << ""
                                       << "l"
                                       << "密码长度必须是正整数！" << false;
        QTest::newRow("pasted letters in length") << "8a"
                                                  << ""
                                                  << "l"
                                                  << "密码长度必须是正整数！" << false;
        // 10001 is one more than 10000, which the "largest length" row accepts.
        QTest::newRow("length beyond the generator") << "10001"
                                                     << ""
                                                     << "l"
                                                     << "密码长度最高不可超过10000！" << false;
        // This length overflows even a 64-bit integer, yet it gets the upper-limit message rather
        // than the not-a-number one. An overlong digit string is therefore judged too large.
        QTest::newRow("length beyond 64 bits") << "99999999999999999999999"
                                               << ""
                                               << "l"
                                               << "密码长度最高不可超过10000！" << false;
        QTest::newRow("largest length") << "10000"
                                        << "1"
                                        << "l"
                                        << "" << false;
        // Length 0 with no box ticked reports the length, so the options come last.
        QTest::newRow("length before no option") << "0"
                                                 << "1"
                                                 << ""
                                                 << "密码长度不能为0！" << false;
        QTest::newRow("count 0") << "8"
                                 << "0"
                                 << "l"
                                 << "随机数数量不能为0！" << false;
        QTest::newRow("count 000") << "8"
                                   << "000"
                                   << "l"
                                   << "随机数数量不能为0！" << false;
        // 12345678901 is beyond the largest signed 32-bit value, 2147483647.
        QTest::newRow("count beyond 32 bits") << "8"
                                              << "12345678901"
                                              << "l"
                                              << "随机数数量不能大于2147483647！" << false;
        // 2147483648 is 2^31, exactly one more than the accepted 2147483647 in the next row.
        QTest::newRow("count just beyond 32 bits") << "8"
                                                   << "2147483648"
                                                   << "l"
                                                   << "随机数数量不能大于2147483647！" << false;
        QTest::newRow("largest count") << "8"
                                       << "2147483647"
                                       << "l"
                                       << "" << false;
        QTest::newRow("pasted count") << "8"
                                      << "2x"
                                      << "l"
                                      << "随机数数量必须是正整数！" << false;
        // Count 0 with no box ticked reports the count, so the count is checked before the
        // options.
        QTest::newRow("count before no option") << "8"
                                                << "0"
                                                << ""
                                                << "随机数数量不能为0！" << false;
        // This row fails on the options, yet countSetToOne is true. The empty count is therefore
        // turned into one before the options check runs, and the flag survives the later failure.
        QTest::newRow("no option, count at prompt") << "8"
                                                    << ""
                                                    << ""
                                                    << "至少要选中一个密码选项！" << true;
        // A typed count is never replaced, so the flag stays false even when a check fails.
        QTest::newRow("no option, count typed") << "8"
                                                << "3"
                                                << ""
                                                << "至少要选中一个密码选项！" << false;
        QTest::newRow("starts") << "6"
                                << "2"
                                << "us"
                                << "" << false;
        // The smallest length, with digits only, passes, and the empty count is set to one.
        QTest::newRow("starts, count at prompt") << "1"
                                                 << ""
                                                 << "n"
                                                 << "" << true;
        // Leading zeros in both texts are accepted, so "08" is taken as 8 and "02" as 2.
        QTest::newRow("leading zeros") << "08"
                                       << "02"
                                       << "s"
                                       << "" << false;
    }
    void checks() {
        QFETCH(QString, length);
        QFETCH(QString, count);
        QFETCH(QString, options);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        // The check sees only the Inputs value, so no window is needed.
        const ModeCheck outcome = PasswordForm::check(inputsOf(length, count, options));
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
        // ok() must agree exactly with an empty error text, so a passing check carries no message
        // and a failing one always does.
        QCOMPARE(outcome.ok(), message.isEmpty());
    }

    // Each box alone is enough, and each reaches its own class.
    void optionsFollowTheBoxes_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<bool>("signs");
        QTest::newRow("none") << "" << false << false << false << false;
        QTest::newRow("lower") << "l" << true << false << false << false;
        QTest::newRow("upper") << "u" << false << true << false << false;
        QTest::newRow("digits") << "n" << false << false << true << false;
        QTest::newRow("signs") << "s" << false << false << false << true;
        QTest::newRow("upper and signs") << "us" << false << true << false << true;
        QTest::newRow("all") << "luns" << true << true << true << true;
    }
    void optionsFollowTheBoxes() {
        QFETCH(QString, options);
        QFETCH(bool, lower);
        QFETCH(bool, upper);
        QFETCH(bool, digits);
        QFETCH(bool, signs);
        // Length 8 and count 1 pass on their own, so only the boxes decide each row.
        const PasswordForm::Inputs in = inputsOf("8", "1", options);
        // The braces fill lower, upper, digits and signs in that order, the same order as the
        // columns.
        const PwdOption expected{lower, upper, digits, signs};
        QVERIFY(PasswordForm::options(in) == expected);
        // The check passes exactly when at least one box is ticked.
        QCOMPARE(PasswordForm::check(in).ok(), !options.isEmpty());
        // An empty AdvancedEntry is enough here, because only the options are compared.
        QVERIFY(PasswordForm::request(in, {}).passwordOptions == expected);
    }

    // The whole request: the password fields, the count rule, both switches and the advanced entry; the
    // other modes' fields stay at their defaults.
    void requestCarriesTheWindow_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("allowRepeat");
        QTest::addColumn<bool>("newlineRecord");
        // A typed count goes into the request unchanged.
        QTest::newRow("count typed") << "3"
                                     << "3" << true << false;
        // An empty count is sent as "1", the same value the check reports through countSetToOne.
        QTest::newRow("count at prompt") << ""
                                         << "1" << false << true;
        // "007" stays as typed text, because the request does not turn the count into a number.
        QTest::newRow("count kept as typed") << "007"
                                             << "007" << false << false;
    }
    void requestCarriesTheWindow() {
        QFETCH(QString, count);
        QFETCH(QString, requested);
        QFETCH(bool, allowRepeat);
        QFETCH(bool, newlineRecord);
        PasswordForm::Inputs in = inputsOf("12", count, "un");
        in.allowRepeat = allowRepeat;
        in.newlineRecord = newlineRecord;
        // The advanced entry gets values that differ from its defaults, so the == check below
        // shows it is carried over whole rather than rebuilt.
        AdvancedEntry advanced;
        advanced.RemoveUse = true;
        advanced.RemoveContent = "x";
        advanced.Front = 2;
        GenerationRequest expected;
        // The literal "pwmode" must equal ModeTag::password(), which the comparison further down
        // also checks.
        expected.modeTag = "pwmode";
        expected.randomLength = "12";
        // The options "un" give upper and digits only.
        expected.passwordOptions = PwdOption{false, true, true, false};
        expected.count = requested;
        expected.allowRepeat = allowRepeat;
        expected.newlineRecord = newlineRecord;
        expected.advanced = advanced;
        const GenerationRequest request = PasswordForm::request(in, advanced);
        // These single-field comparisons name the field that differs before the whole-struct
        // check, which on failure only says the structs differ.
        QCOMPARE(request.modeTag, ModeTag::password());
        QCOMPARE(request.count, requested);
        QCOMPARE(request.advanced.RemoveContent, QString("x"));
        // Full equality also shows that every field of the other modes keeps its default value.
        QVERIFY(request == expected);
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, not a QApplication, because these tests call only
// static functions of the form.
QTEST_GUILESS_MAIN(TestPasswordForm)
#include "test_password_form.moc"
