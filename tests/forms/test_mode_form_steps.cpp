// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "forms/FileListForm.h"
#include "forms/ModeForm.h"

// Tests two steps shared by the job-driven windows: ModeForm's count rule and count check, and
// FileListForm's check that the file list has rows. countAfterRule rewrites only an empty count to
// "1". checkCount reports the first problem with a count and whether the rule replaced it, and
// ModeCheck::ok() holds exactly when the error is empty.
class TestModeFormSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The count every job-driven window shares: the rule turns only an empty count (its prompt) into
    // "1"; the value must then be a whole number from 1 to 2147483647.
    void counts_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("afterRule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        const QString notWhole = "随机数数量必须是正整数！";
        const QString tooLarge = "随机数数量不能大于2147483647！";
        const QString zero = "随机数数量不能为0！";
        // Only the empty text becomes 1 and sets countSetToOne; a lone space is not treated as
        // empty and fails as not whole.
        QTest::newRow("at prompt") << ""
                                   << "1"
                                   << "" << true;
        QTest::newRow("1") << "1"
                           << "1"
                           << "" << false;
        // Leading zeros are allowed and kept, and they do not count against the limit:
        // 0002147483647 passes.
        QTest::newRow("leading zeros kept") << "007"
                                            << "007"
                                            << "" << false;
        QTest::newRow("largest") << "2147483647"
                                 << "2147483647"
                                 << "" << false;
        QTest::newRow("0") << "0"
                           << "0" << zero << false;
        QTest::newRow("000") << "000"
                             << "000" << zero << false;
        // Any number above 2147483647 gets the too-large message, even 20 nines, which exceed the
        // largest unsigned 64-bit value.
        QTest::newRow("just too large") << "2147483648"
                                        << "2147483648" << tooLarge << false;
        QTest::newRow("beyond 64 bits") << "99999999999999999999"
                                        << "99999999999999999999" << tooLarge << false;
        QTest::newRow("zeros before the largest") << "0002147483647"
                                                  << "0002147483647"
                                                  << "" << false;
        // Signs, points, spaces, letters and full-width digits all fail as not whole numbers.
        QTest::newRow("negative") << "-1"
                                  << "-1" << notWhole << false;
        QTest::newRow("decimal") << "1.0"
                                 << "1.0" << notWhole << false;
        QTest::newRow("space") << " "
                               << " " << notWhole << false;
        QTest::newRow("letters after digits") << "12a"
                                              << "12a" << notWhole << false;
        QTest::newRow("full-width digit") << "１"
                                          << "１" << notWhole << false;
    }
    void counts() {
        QFETCH(QString, count);
        QFETCH(QString, afterRule);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        QCOMPARE(ModeForm::countAfterRule(count), afterRule);
        const ModeCheck outcome = ModeForm::checkCount(count);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
        QCOMPARE(outcome.ok(), message.isEmpty());
    }

    // The first check of the file, image and audio windows.
    void fileList_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        // A row count of 0 means the grid holds only its blank row; negative counts get the same
        // message.
        QTest::newRow("blank row only") << 0 << "文件列表不能为空！";
        QTest::newRow("negative") << -1 << "文件列表不能为空！";
        QTest::newRow("one file") << 1 << "";
        QTest::newRow("many files") << 10000 << "";
    }
    void fileList() {
        QFETCH(int, rows);
        QFETCH(QString, message);
        const ModeCheck outcome = FileListForm::checkList(rows);
        // The list check never sets countSetToOne, so only the message varies.
        QCOMPARE(outcome, (ModeCheck{message, false}));
    }
};

QTEST_GUILESS_MAIN(TestModeFormSteps)
#include "test_mode_form_steps.moc"
