// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "forms/EquationForm.h"

namespace {

// Replays keys as if typed one by one at the end of a cell and returns the resulting text. The
// filter returns a null character when it refuses a key, so that key is dropped. For example, with
// "k letter replaced" the text "a" and keys "\bq" give "" after the backspace, then "q".
QString typeInto(GridCellKeys::Rule rule, QString text, const QString& keys) {
    for (const QChar key : keys) {
        // The position is the text's length and nothing is selected, so each rule judges the key
        // as appended; heldLetterSelected shows the same call with a selection.
        const QChar allowed = GridCellKeys::filter(rule, text, int(text.size()), 0, key);
        // At the end of the text: backspace deletes the last character, Enter changes nothing.
        if (allowed == u'\b')
            text.chop(1);
        else if (!allowed.isNull() && allowed != u'\r')
            text.append(allowed);
    }
    // Refused keys have left the text unchanged, so an all-refused key string returns the starting
    // text.
    return text;
}

// "a;1;9;1" → k row i (1-based position in the list) with letter a; "1;9;1" → x row.
QList<EquationUnknownRow> unknownsOf(const QStringList& texts) {
    // Each string's fields are letter, minimum, maximum and precision. `f.value` gives an empty
    // string for a missing field, so short strings leave the later cells blank. `f[0]` always
    // exists because split returns at least one part.
    QList<EquationUnknownRow> rows;
    for (const QString& text : texts) {
        const QStringList f = text.split(u';');
        // The name uses the row count before appending, so the first string becomes k[1], the
        // second k[2], and so on.
        rows.append({QStringLiteral("k[%1]").arg(rows.size() + 1), f[0], f.value(1), f.value(2), f.value(3)});
    }
    return rows;
}
// Same as unknownsOf with three fields (minimum, maximum, precision) and names x[1], x[2], and so
// on.
QList<EquationCoefficientRow> coefficientsOf(const QStringList& texts) {
    QList<EquationCoefficientRow> rows;
    for (const QString& text : texts) {
        const QStringList f = text.split(u';');
        rows.append({QStringLiteral("x[%1]").arg(rows.size() + 1), f[0], f.value(1), f.value(2)});
    }
    return rows;
}

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestEqModeForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows cover the edges of the allowed range, 1 to 26. Empty and zero (also written "000")
    // are refused. Values above 26 are refused, including 24 digits that would overflow an int,
    // and so is non-numeric text. 1, 26 and "03" are accepted, and an empty message means the
    // count is accepted.
    void elementCount_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "方程元数不能为空！";
        QTest::newRow("0") << "0"
                           << "方程元数不能为0！";
        QTest::newRow("000") << "000"
                             << "方程元数不能为0！";
        QTest::newRow("27") << "27"
                            << "方程元数最大不可超过26！";
        QTest::newRow("many digits") << "123456789012345678901234"
                                     << "方程元数最大不可超过26！";
        QTest::newRow("pasted text") << "x2"
                                     << "方程元数不是有效的数字！";
        QTest::newRow("26") << "26"
                            << "";
        QTest::newRow("1") << "1"
                           << "";
        QTest::newRow("leading zero") << "03"
                                      << "";
    }
    // elementCountProblem returns the refusal text, or an empty string for a valid count.
    void elementCount() {
        QFETCH(QString, count);
        QFETCH(QString, message);
        QCOMPARE(EquationForm::elementCountProblem(count), message);
    }

    // Each term is x[i], a middle dot and k[i]; terms are joined by " + " and the text ends in "=
    // y".
    void query_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "x[1] \u00B7 k[1] = y";
        QTest::newRow("2") << 2 << "x[1] \u00B7 k[1] + x[2] \u00B7 k[2] = y";
        QTest::newRow("3") << 3 << "x[1] \u00B7 k[1] + x[2] \u00B7 k[2] + x[3] \u00B7 k[3] = y";
    }
    void query() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(EquationForm::query(n), text);
    }

    // The tooltip's lines: every term once, `per` terms a line, and the one-line form once joined.
    void queryLines_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("per");
        QTest::addColumn<int>("lines");
        QTest::newRow("2 fit one line") << 2 << 5 << 1;
        QTest::newRow("5 fill one line") << 5 << 5 << 1;
        QTest::newRow("6 break once") << 6 << 5 << 2;
        QTest::newRow("26") << 26 << 5 << 6;
    }
    void queryLines() {
        QFETCH(int, n);
        QFETCH(int, per);
        QFETCH(int, lines);
        // The text is left non-const because replace below rewrites it in place.
        QString text = EquationForm::queryLines(n, per);
        const QStringList split = text.split(u'\n');
        QCOMPARE(split.size(), lines);
        for (const QString& line : split)
            QVERIFY2(line.count(u'\u00B7') <= per, qPrintable(line));
        // The last line must close with the final term and "= y", so the break never falls after
        // the last term.
        QVERIFY(split.last().endsWith(QStringLiteral("x[%1] \u00B7 k[%1] = y").arg(n)));
        // Every break follows a " +". Turning " +\n" back into " + " must rebuild query(n)
        // exactly, which proves no term is lost, repeated or reordered.
        QCOMPARE(text.replace(QStringLiteral(" +\n"), QStringLiteral(" + ")), EquationForm::query(n));
    }

    // A held letter counts even when selected (typing on a cell starts so): only backspace is taken.
    void heldLetterSelected() {
        // Column 1 of the unknown grid holds the single letter. A letter already in the cell
        // refuses another letter even when selected, but backspace passes; an empty cell takes the
        // letter.
        const auto letter = EquationForm::unknownCellRule(1);
        QVERIFY(GridCellKeys::filter(letter, "a", 0, 1, u'q').isNull());
        QCOMPARE(GridCellKeys::filter(letter, "a", 0, 1, u'\b'), QChar(u'\b'));
        QCOMPARE(GridCellKeys::filter(letter, "", 0, 0, u'q'), QChar(u'q'));
        // The number cells judge the text as it will be: a selected point may be typed over.
        QCOMPARE(GridCellKeys::filter(EquationForm::unknownCellRule(4), "1.5", 1, 1, u'.'), QChar(u'.'));
    }

    // Each grid keeps its own RowLimitMemory; with nothing remembered, rows carry letters a to z
    // in order, empty limits and precision "1".
    void rowsForCount() {
        RowLimitMemory keptK;
        RowLimitMemory keptX;
        const auto k26 = EquationForm::unknownRows(26, keptK);
        QCOMPARE(k26.size(), 26);
        QCOMPARE(k26.first(), (EquationUnknownRow{"k[1]", "a", "", "", "1"}));
        QCOMPARE(k26.last(), (EquationUnknownRow{"k[26]", "z", "", "", "1"}));
        const auto x26 = EquationForm::coefficientRows(26, keptX);
        QCOMPARE(x26.last(), (EquationCoefficientRow{"x[26]", "", "", "1"}));

        // Limits stay with their position, also through a smaller count; letters and precisions reset.
        keptK.remember(0, "1", "9");
        keptK.remember(2, "-3", "3");
        keptX.remember(1, "-5", "5");
        // Shrinking to one row keeps index 2's limits. Growing back to three gives k[3] its
        // "-3".."3" again, while its letter is rebuilt as "c" and its precision as "1".
        QCOMPARE(EquationForm::unknownRows(1, keptK),
                 (QList<EquationUnknownRow>{{"k[1]", "a", "1", "9", "1"}}));
        QCOMPARE(EquationForm::unknownRows(3, keptK).at(2),
                 (EquationUnknownRow{"k[3]", "c", "-3", "3", "1"}));
        // Only keptX is asked here, so x[2] takes index 1's limits from the coefficient memory
        // alone.
        QCOMPARE(EquationForm::coefficientRows(2, keptX).at(1),
                 (EquationCoefficientRow{"x[2]", "-5", "5", "1"}));
    }

    // Unknown grid columns are name, letter, minimum, maximum and precision; coefficient grid
    // columns are name, minimum, maximum and precision. In "k minimum signed", "-1.5-.5" keeps the
    // first minus and point, refuses the second minus and point, then takes 5, giving "-1.55". A
    // minus after digits is let through ("3-"), and the precision columns refuse the minus key.
    void cellKeys_data() {
        QTest::addColumn<bool>("unknownGrid");  // elementset1, else elementset2
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("k name") << true << 0 << "k[1]"
                                << "1\b"
                                << "k[1]";
        QTest::newRow("k letter") << true << 1 << ""
                                  << "x"
                                  << "x";
        QTest::newRow("k second letter") << true << 1 << "a"
                                         << "b"
                                         << "a";
        QTest::newRow("k letter replaced") << true << 1 << "a"
                                           << "\bq"
                                           << "q";
        QTest::newRow("k upper case and digit") << true << 1 << ""
                                                << "A1é"
                                                << "";
        QTest::newRow("k minimum signed") << true << 2 << ""
                                          << "-1.5-.5"
                                          << "-1.55";
        QTest::newRow("k maximum signed") << true << 3 << "3"
                                          << "-"
                                          << "3-";
        QTest::newRow("k precision") << true << 4 << ""
                                     << "-0.1.5"
                                     << "0.15";
        QTest::newRow("x name") << false << 0 << "x[1]"
                                << "\b"
                                << "x[1]";
        QTest::newRow("x minimum signed") << false << 1 << ""
                                          << "--5..1"
                                          << "-5.1";
        QTest::newRow("x maximum letters discarded") << false << 2 << ""
                                                     << "a9"
                                                     << "9";
        QTest::newRow("x precision") << false << 3 << ""
                                     << "-.5."
                                     << ".5";
    }
    // The grid flag chooses which form's rule is applied to the same column index.
    void cellKeys() {
        QFETCH(bool, unknownGrid);
        QFETCH(int, column);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        const auto rule =
            unknownGrid ? EquationForm::unknownCellRule(column) : EquationForm::coefficientCellRule(column);
        QCOMPARE(typeInto(rule, before, keys), after);
    }

    // An empty count passes and reports setToOne, so the form treats a blank count as one. Any
    // count given here ("2") leaves setToOne false. The count is checked before the rows, every k
    // row is checked before any x row, and the first failure's message is reported.
    void checks_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("unknowns");
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("setToOne");
        const QStringList goodK{"x;1;9;1", "y;-9;9;1"};
        const QStringList goodX{"-5;5;1", "1;3;1"};
        QTest::newRow("passes") << "" << goodK << goodX << "" << true;
        QTest::newRow("count 0") << "0" << goodK << goodX << "随机数数量不能为0！" << false;
        QTest::newRow("letter empty")
            << "2" << QStringList{";1;9;1"} << QStringList{"1;2;1"} << "【k[1]】未知数不能为空！" << false;
        QTest::newRow("k minimum empty")
            << "2" << QStringList{"x;;9;1"} << QStringList{"1;2;1"} << "【k[1]】最小值不能为空！" << false;
        QTest::newRow("k maximum empty")
            << "2" << QStringList{"x;1;;1"} << QStringList{"1;2;1"} << "【k[1]】最大值不能为空！" << false;
        QTest::newRow("k precision 0") << "2" << QStringList{"x;1;2;0"} << QStringList{"1;2;1"}
                                       << "【k[1]】精确度不能为空或为0！" << false;
        QTest::newRow("k order") << "2" << QStringList{"x;1;9;1", "y;9;1;1"} << goodX
                                 << "【k[2]】最小值不可大于最大值！" << false;
        QTest::newRow("k decimal precision") << "2" << QStringList{"x;1;9;2.5"} << QStringList{"1;2;1"}
                                             << "【k[1]】精确度不能为大于1的小数！" << false;
        // 10 is not a multiple of 3, yet this k row passes; the same limits in an x row fail the
        // next case.
        QTest::newRow("k has no multiple check")
            << "2" << QStringList{"x;1;9;1", "y;1;10;3"} << goodX << "" << false;
        QTest::newRow("x multiple check") << "2" << goodK << QStringList{"1;9;1", "1;10;3"}
                                          << "【x[2]】最小值和最大值必须能被精确度整除！" << false;
        QTest::newRow("x maximum empty")
            << "2" << goodK << QStringList{"1;;1", "1;2;1"} << "【x[1]】最大值不能为空！" << false;
        QTest::newRow("every k row before the x rows")
            << "2" << QStringList{"x;1;9;1", ";1;9;1"} << QStringList{";;", "1;2;1"}
            << "【k[2]】未知数不能为空！" << false;
        // Two unknowns of one name make systems that read as nonsense: refused.
        QTest::newRow("same letter twice") << "2" << QStringList{"x;1;9;1", "x;1;9;1"} << goodX
                                           << "【k[2]】未知数不能与【k[1]】的未知数相同！" << false;
        // Letters compare case-sensitively, so "x" and "X" count as different unknowns.
        QTest::newRow("upper case is another letter")
            << "2" << QStringList{"x;1;9;1", "X;1;9;1"} << goodX << "" << false;
    }
    // Inputs is filled directly from the table, so the check is tested without any widget.
    void checks() {
        QFETCH(QString, count);
        QFETCH(QStringList, unknowns);
        QFETCH(QStringList, coefficients);
        QFETCH(QString, message);
        QFETCH(bool, setToOne);
        EquationForm::Inputs in;
        in.unknowns = unknownsOf(unknowns);
        in.coefficients = coefficientsOf(coefficients);
        in.count = count;
        const ModeCheck outcome = EquationForm::check(in);
        QCOMPARE(outcome.error, message);
        QCOMPARE(outcome.countSetToOne, setToOne);
    }

    // The request drops the row names and keeps each row's letter and limits in order; the count
    // stays as the text "4". newlineRecord is never set on these Inputs, and the request carries
    // it as false.
    void requestCarriesTheWindow() {
        EquationForm::Inputs in;
        in.unknowns = unknownsOf({"x;1;9;1", "y;-3;3;0.5"});
        in.coefficients = coefficientsOf({"-5;5;1", "1;2;1"});
        in.count = "4";
        const GenerationRequest request = EquationForm::request(in);
        QCOMPARE(request.modeTag, QString("eqmode"));
        QCOMPARE(request.equations.unknowns,
                 (QList<EquationUnknown>{{"x", "1", "9", "1"}, {"y", "-3", "3", "0.5"}}));
        QCOMPARE(request.equations.coefficients,
                 (QList<EquationCoefficientRange>{{"-5", "5", "1"}, {"1", "2", "1"}}));
        QCOMPARE(request.count, QString("4"));
        QVERIFY(!request.newlineRecord);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEqModeForm)
#include "test_eq_mode_form.moc"
