// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ProgramFolder.h"
#include "processing/gui/RecordEditor.h"
#include "tools/gui/NewLineTool.h"

namespace {

// Looks up a child by object name and fails the running test when none exists. The check sits in a
// lambda called at once because QVERIFY2 ends with a plain return on failure, which only compiles
// in a void function. The helper itself still hands the null pointer back to its caller.
template <typename T>
T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    [&] { QVERIFY2(found, name); }();
    return found;
}

}  // namespace

// The newline conversion window driven through its controls' names, offscreen.
class TestConvertNewLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. If preparing the program folder from the shipped one fails,
    // Qt Test runs none of the test functions. The icons checked in frame depend on this folder
    // being in place.
    void initTestCase() { QVERIFY(ProgramFolder::prepare(ProgramFolder::defaultShippedFolder()).ok); }

    void frame() {
        NewLineTool window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("换行转换工具"));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // An equal minimum and maximum size means the window cannot be resized. Together with the
        // missing maximize hint, this is the fixed-size frame the test expects.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(control<QRadioButton>(window, "oneblank")->isChecked());
        QVERIFY(control<RecordEditor>(window, "convertresult")->isReadOnly());
        QCOMPARE(control<RecordEditor>(window, "convertcontent")->accessibleName(),
                 QStringLiteral("转换内容"));
        QCOMPARE(control<RecordEditor>(window, "convertresult")->accessibleName(),
                 QStringLiteral("转换结果"));
        // The image buttons carry their pictures and keep their captions for a screen reader.
        for (const char* name : {"goconvert", "clear"}) {
            // The name goes into the failure message, so a failing row shows which of the two
            // buttons has no picture.
            QVERIFY2(!control<QPushButton>(window, name)->icon().isNull(), name);
            QVERIFY(!control<QPushButton>(window, name)->accessibleName().isEmpty());
        }
    }

    // Typed (CR LF) and pasted (LF) content, both ways of joining.
    void convert_data() {
        // content is the text put into the source editor, pasted chooses clipboard paste over
        // setText, twoBlanks selects the "twoblank" option over the default "oneblank", and result
        // is the expected output.
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<bool>("twoBlanks");
        QTest::addColumn<QString>("result");
        // With one space the lines are joined, so three lines give "a b c" with nothing after the
        // last one.
        QTest::newRow("a b c, one space") << "a\r\nb\r\nc" << false << false << "a b c";
        // With two spaces every line, the last one included, is followed by two spaces: "a", "b"
        // and "c" each get two, giving "a  b  c  ".
        QTest::newRow("a b c, two spaces") << "a\r\nb\r\nc" << false << true << "a  b  c  ";
        // The final break leaves an empty third line, which also gets its two spaces: "a  b"
        // followed by 2 + 2 = 4 spaces.
        QTest::newRow("final break, two spaces") << "a\r\nb\r\n" << false << true << "a  b    ";
        // Empty content still counts as one empty line, so the two-space option yields exactly two
        // spaces.
        QTest::newRow("empty, two spaces") << "" << false << true << "  ";
        // Four LF-separated pieces (the last one empty) joined by single spaces leave one trailing
        // space.
        QTest::newRow("pasted LF lines") << "张三\n李四\n王五\n" << true << false << "张三 李四 王五 ";
    }
    void convert() {
        QFETCH(QString, content);
        QFETCH(bool, pasted);
        QFETCH(bool, twoBlanks);
        QFETCH(QString, result);
        NewLineTool window;
        window.show();
        auto* memo = control<RecordEditor>(window, "convertcontent");
        if (pasted) {
            // The text goes through the real clipboard and Ctrl+V, so the editor gets LF-only
            // content the way a user paste delivers it. The editor takes focus first so it handles
            // the shortcut.
            QApplication::clipboard()->setText(content);
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else {
            memo->setText(content);
        }
        if (twoBlanks)
            control<QRadioButton>(window, "twoblank")->click();
        auto* output = control<RecordEditor>(window, "convertresult");
        // The stale "old" text proves the conversion replaces the result rather than appending to
        // it. It also keeps the empty-content row from passing by accident.
        output->setText(QStringLiteral("old"));
        control<QPushButton>(window, "goconvert")->click();
        // The comparison polls because the result appears only after the conversion finishes, not
        // inside click().
        QTRY_COMPARE(output->text(), result);
    }

    void clearKeepsResultAndCloseEmptiesBoth() {
        NewLineTool window;
        window.show();
        auto* content = control<RecordEditor>(window, "convertcontent");
        auto* result = control<RecordEditor>(window, "convertresult");
        content->setText(QStringLiteral("1\r\n2"));
        control<QPushButton>(window, "goconvert")->click();
        QTRY_COMPARE(result->text(), QStringLiteral("1 2"));
        // Clear empties only the source editor. The previous result "1 2" must survive it.
        control<QPushButton>(window, "clear")->click();
        QVERIFY(content->text().isEmpty());
        QCOMPARE(result->text(), QStringLiteral("1 2"));

        content->setText(QStringLiteral("3\r\n4"));
        // Closing the window empties both editors, including content typed after the last
        // conversion.
        window.close();
        QVERIFY(content->text().isEmpty());
        QVERIFY(result->text().isEmpty());
        // A conversion still running when the window closes shows nothing afterwards.
        window.show();
        content->setText(QStringLiteral("5\r\n6"));
        control<QPushButton>(window, "goconvert")->click();
        // The close comes right after the click, while the conversion may still be pending.
        window.close();
        // The 100 ms wait gives a late conversion time to deliver. The result must still be empty
        // afterwards, so a conversion finishing after close is not shown.
        QTest::qWait(100);
        QVERIFY(result->text().isEmpty());
    }
};

QTEST_MAIN(TestConvertNewLine)
#include "test_convert_newline.moc"
