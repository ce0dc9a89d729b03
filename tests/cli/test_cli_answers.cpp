// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/CliRunner.h"
#include "support/PdfText.h"

namespace {

// Tail of every usage error (exit 2).
const QString kUsageTail = QStringLiteral(" (see zorvane-cli --help)\n");

// Builds an arithmetic run: each row becomes a "--row" pair in the order given, and more is
// appended after the rows, where callers put --answers, --count, --worksheet and similar options.
QStringList arithmetic(const QString& type, const QString& layout, const QStringList& rows,
                       const QStringList& more = {}) {
    QStringList arguments = {"arithmetic", "--type", type, "--layout", layout};
    for (const QString& row : rows)
        arguments << "--row" << row;
    return arguments + more;
}

// Equations with unknowns x and y in -9..9 and coefficients in -5..5; more is appended at the end.
QStringList twoUnknowns(const QStringList& more) {
    return QStringList{"equations", "--unknown", "x;-9;9;1", "--coef", "-5;5;1",
                       "--unknown", "y;-9;9;1",  "--coef",   "-5;5;1"} +
           more;
}

// Splits one output line on two spaces and drops the empty piece after the final separator; e.g.
// "a  b  " gives [a, b]. An empty line also gives [], because "" splits to [""] and that empty
// piece is removed.
QStringList values(const QString& line) {
    QStringList items = line.split(QStringLiteral("  "));
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

}  // namespace

class TestCliAnswers : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private Q_SLOTS:
    // The answer line follows the value line: one answer per exercise, in order.
    void answerLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        // The printed blank: parentheses around an ideographic space (U+3000).
        const QString b = QStringLiteral("(\u3000)");
        // The answer line repeats each exercise with the blank filled: 7 - 3 = 4 gives "3+(4)=7".
        QTest::newRow("blank in the middle")
            << arithmetic("加法", "a+()=c", {"a;3;3;1", "c;7;7;1"}, {"--answers"})
            << "3+" + b + "=7  \n3+(4)=7  \n";
        // 17 ÷ 3 is 5 remainder 2, and both blanks are filled on the answer line.
        QTest::newRow("both blanks of the remainder")
            << arithmetic("除法（余数）", "a÷b=()...()", {"a;17;17;1", "b;3;3;1"}, {"--answers"})
            << "17÷3=" + b + "..." + b + "  \n17÷3=(5)...(2)  \n";
        // 0.1 × 0.3 must print as 0.03 exactly, with no binary rounding tail.
        QTest::newRow("exact decimals")
            << arithmetic("乘法", "a×b=()", {"a;0.1;0.1;0.1", "b;0.3;0.3;0.1"}, {"--answers"})
            << "0.1×0.3=" + b + "  \n0.1×0.3=(0.03)  \n";
        // 1 ÷ x = 3 gives x = 1/3, which is written with its repeating digit in parentheses,
        // 0.(3).
        QTest::newRow("repeating quotient")
            << arithmetic("除法（小数）", "a÷()=c", {"a;1;1;1", "c;3;3;1"}, {"--answers"})
            << "1÷" + b + "=3  \n1÷(0.(3))=3  \n";
        // With count 0 both lines are still printed, each empty, so stdout is just two newlines.
        QTest::newRow("no exercises asked")
            << arithmetic("加法", "a+b=()", {"a;1;2;1", "b;1;2;1"}, {"--answers", "--count", "0"}) << "\n\n";
        // The answer line appends the solution after "；" to the system: 3x = 6 gives x = 2.
        QTest::newRow("one-unknown system and its solution")
            << QStringList{"equations", "--unknown", "x;2;2;1", "--coef", "3;3;1", "--answers"}
            << "3x=6  \n3x=6；x=2  \n";
        // Without --answers only the exercise line is printed.
        QTest::newRow("without --answers, one line")
            << arithmetic("加法", "a+()=c", {"a;3;3;1", "c;7;7;1"}) << "3+" + b + "=7  \n";
    }
    void answerLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, 0);
    }

    // Many exercises: the second line pairs with the first item by item.
    void answersPairWithExercises() {
        // stdout has two lines and ends in a newline, so split gives three pieces, the last one
        // empty.
        const CliRun run = runCli(twoUnknowns({"--count", "50", "--answers"}));
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.size(), 3);
        const QStringList systems = values(lines[0]);
        const QStringList answered = values(lines[1]);
        QCOMPARE(systems.size(), 50);
        QCOMPARE(answered.size(), 50);
        // Item i of the answer line must start with system i followed by "；" and give both x and
        // y, with y after "，". This is how the test shows the two lines pair in order.
        for (int i = 0; i < 50; ++i) {
            QVERIFY(answered[i].startsWith(systems[i] + u'；'));
            QVERIFY(answered[i].contains("x=") && answered[i].contains("，y="));
        }
    }

    void refusedOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Shared valid addition run, to which each row adds one faulty worksheet option.
        const QStringList add = arithmetic("加法", "a+b=()", {"a;1;9;1", "b;1;9;1"});
        QTest::newRow("no answers for a range")
            << QStringList{"range", "--min", "1", "--max", "9", "--answers"} << 2 << ""
            << "unknown option \"--answers\" for range" + kUsageTail;
        // The accepted range is 1 to 6, so 0 and 7 are the first values outside it on each side.
        QTest::newRow("columns 0") << add + QStringList{"--worksheet", "x.pdf", "--columns", "0"} << 2 << ""
                                   << "--columns takes a whole number from 1 to 6" + kUsageTail;
        QTest::newRow("columns 7") << add + QStringList{"--worksheet", "x.pdf", "--columns", "7"} << 2 << ""
                                   << "--columns takes a whole number from 1 to 6" + kUsageTail;
        // --columns is refused without --worksheet even though its value is valid.
        QTest::newRow("columns without a worksheet")
            << add + QStringList{"--columns", "2"} << 2 << ""
            << "--columns and --title go with --worksheet" + kUsageTail;
        QTest::newRow("worksheet without a file") << add + QStringList{"--worksheet"} << 2 << ""
                                                  << "--worksheet needs a value" + kUsageTail;
    }
    void refusedOptions() { checkCliOutcome(); }

    // 100 exercises at three columns fill one page, the key another; every exercise and answer is in
    // the text, the title and the name line on the first page.
    void worksheetOfOneHundred() {
        // 100 sums of 1..100 at the default columns must give exactly two pages: the sheet and the
        // answer key.
        const QString path = folder.filePath("sheet.pdf");
        const CliRun run = runCli(arithmetic("加法", "a+b=()", {"a;1;100;1", "b;1;100;1"},
                                             {"--count", "100", "--answers", "--worksheet", path}));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n');
        const QStringList exercises = values(lines.value(0));
        const QStringList answered = values(lines.value(1));
        QCOMPARE(exercises.size(), 100);
        const PdfText pdf = readPdf(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        QCOMPARE(pdf.pages, 2);
        const QString sheet = pdfPage(pdf, 0);
        const QString key = pdfPage(pdf, 1);
        QVERIFY(sheet.contains("口算练习"));
        QVERIFY(sheet.contains("姓名：") && sheet.contains("班级：") && sheet.contains("日期："));
        QVERIFY(key.contains("答案"));
        // For each exercise: its number with a period appears on both pages; the sheet holds its
        // first blank-free piece followed by "("; the filled answer appears only in the key.
        for (int i = 0; i < 100; ++i) {
            QVERIFY2(
                sheet.contains(QString::number(i + 1) + ".") && key.contains(QString::number(i + 1) + "."),
                qPrintable(QString::number(i + 1)));
            QVERIFY2(sheet.contains(blankFreePieces(exercises[i]).first() + "("), qPrintable(exercises[i]));
            QVERIFY2(!sheet.contains(answered[i]), qPrintable(answered[i]));
            QVERIFY2(key.contains(answered[i]), qPrintable(answered[i]));
        }
    }

    // More exercises take more pages; the title and columns given are used; an existing file is
    // replaced.
    void worksheetPagesAndOptions() {
        // A file holding "old" is written first; if readPdf then parses the result as a PDF, the
        // existing file was replaced.
        const QString path = folder.filePath("many.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        const CliRun run = runCli(twoUnknowns(
            {"--count", "40", "--worksheet", path, "--columns", "1", "--title", "第三单元 方程组"}));
        QCOMPARE(run.exitCode, 0);
        const PdfText pdf = readPdf(path);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        // Forty two-equation systems, one per line, must run past four pages.
        QVERIFY2(pdf.pages > 4, qPrintable(QString::number(pdf.pages)));
        QVERIFY(pdfPage(pdf, 0).contains("第三单元 方程组"));
        // One column: every system's first equation starts its own line.
        for (const QString& system : values(run.out.trimmed()))
            QVERIFY2(pdf.text.contains(system.section(u'，', 0, 0) + "\n"), qPrintable(system));
    }

    // A file that cannot be written: the message names it, the exit code is 1, no other file appears.
    void worksheetWriteFailure() {
        // The parent folder does not exist, so the PDF cannot be created; the test expects exit 1,
        // a message naming the path, and no file left behind.
        const QString path = folder.filePath("no-such-folder/sheet.pdf");
        const CliRun run = runCli(
            arithmetic("加法", "a+b=()", {"a;1;9;1", "b;1;9;1"}, {"--count", "3", "--worksheet", path}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("无法写入练习卷“" + path + "”："), qPrintable(run.err));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCliAnswers)
#include "test_cli_answers.moc"
