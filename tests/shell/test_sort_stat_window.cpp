// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "ShellFixture.h"
#include "common/Tags.h"
#include "processing/gui/DataSortStatCommands.h"
#include "processing/gui/HistogramView.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/SortDialog.h"
#include "processing/gui/StatisticsDialog.h"
#include "processing/gui/TextViewer.h"
#include "services/JobSignalling.h"

// Each slot works through the window's sort and statistics commands, and init resets the fixture
// and empties the program folder first.
class TestSortStatWindow : public QObject {
    Q_OBJECT
    ShellFixture fixture;

    DataSortStatCommands& commands() { return fixture.window->sortStat(); }
    // The mode tag chooses the dialogs' defaults, by value for the range tag and by characters for
    // the list tag.
    void showing(const QString& tag) { commands().setShowingModeTag(tag); }
    // Sorts and statistics finish asynchronously; this waits up to 10 seconds for applied and
    // returns false if it never arrives.
    bool runAndWait(QPushButton* button) {
        QSignalSpy applied(&commands(), &DataSortStatCommands::applied);
        button->click();
        return applied.wait(10000);
    }

private Q_SLOTS:
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
        // An English locale fixes the number format, so the average reads "1.5".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { fixture.reset(); }

    // By value while the range window shows, by characters otherwise; the order keeps its last state.
    void sortDialogPreselects() {
        fixture.open();
        fixture.window->menus().sort->trigger();
        SortDialog& dialog = commands().sortDialog();
        QCOMPARE(dialog.windowTitle(), QString("随机数排序"));
        // Without the range window, sorting defaults to sortway2 and order sortform1.
        QVERIFY(dialog.sortway2()->isChecked());
        QVERIFY(dialog.sortform1()->isChecked());
        dialog.sortform2()->setChecked(true);
        showing(ModeTag::range());
        fixture.window->menus().sort->trigger();
        QVERIFY(dialog.sortway1()->isChecked());
        QVERIFY(dialog.sortform2()->isChecked());
    }

    void sortReplacesTheRecord_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("sorted");
        // "10  9  \r\n100  " has three items; by value 9 < 10 < 100, by characters "10" < "100" <
        // "9", and the result is one line with no break.
        QTest::newRow("by value") << ModeTag::range() << false << "9  10  100  ";
        QTest::newRow("by characters") << ModeTag::list() << false << "10  100  9  ";
        QTest::newRow("descending by value") << ModeTag::range() << true << "100  10  9  ";
    }
    void sortReplacesTheRecord() {
        QFETCH(QString, tag);
        QFETCH(bool, descending);
        QFETCH(QString, sorted);
        fixture.open().setRecordText("10  9  \r\n100  ");
        showing(tag);
        fixture.window->menus().sort->trigger();
        (descending ? commands().sortDialog().sortform2() : commands().sortDialog().sortform1())
            ->setChecked(true);
        QVERIFY(runAndWait(commands().sortDialog().sortButton()));
        QCOMPARE(fixture.window->recordText(), sorted);
        QVERIFY(!commands().sortDialog().isVisible());
        // The job tag is empty again once the sort ends.
        QVERIFY(fixture.window->signalling().jobTag.isEmpty());
        const RecordEditor* box = fixture.window->randrecord();
        QVERIFY(!box->hasSelection());
        // The caret ends after the new text, at 12 for "9  10  100  ".
        QCOMPARE(box->caret(), sorted.size());
    }

    void statShowsTheLinesAndSavesTheChoices() {
        // Items 1, 2 and x make a count of 3 over 2 lines; the numbers sum to 3 and average 1.5,
        // and x is the one non-number left out.
        fixture.open().setRecordText("1  2  \r\nx  ");
        showing(ModeTag::range());
        fixture.window->menus().stat->trigger();
        StatisticsDialog& dialog = commands().statDialog();
        QVERIFY(dialog.statway1()->isChecked());
        for (const char* name : {"statrecordcount", "statrowcount", "stataverage", "statsum"})
            dialog.box(name)->setChecked(true);
        QVERIFY(runAndWait(dialog.statButton()));
        TextViewer& reader = commands().reader();
        QVERIFY(reader.isVisible());
        QCOMPARE(reader.windowTitle(), QString("随机数统计数据"));
        QCOMPARE(reader.infogroup()->title(), QString("统计数据"));
        QCOMPARE(reader.infobrowser()->toPlainText(),
                 QString("总数量：3\n总行数：2\n平均数：1.5\n总和：3\n未计入的非数字项：1"));
        const QByteArray ini = ShellFixture::readFile("statinfo.ini");
        QVERIFY2(ini.contains("[1]") && ini.contains("RecordCount=1") && ini.contains("MinValue=0"), ini);

        // The choices come back when the dialog opens again under the same mode window.
        dialog.box("statrecordcount")->setChecked(false);
        fixture.window->menus().stat->trigger();
        // Reopening restores the saved choice, replacing the unsaved uncheck.
        QVERIFY(dialog.box("statrecordcount")->isChecked());
    }

    // Beside the lines, the chart of the record's values, readable as text; closing the viewer drops it.
    void statShowsTheChart() {
        // Six numbers, 1 once, 2 twice and 3 three times, give three groups of 1, 2 and 3.
        fixture.open().setRecordText("1  2  2  \r\n3  3  3  ");
        showing(ModeTag::range());
        fixture.window->menus().stat->trigger();
        QVERIFY(runAndWait(commands().statDialog().statButton()));
        TextViewer& reader = commands().reader();
        auto* chart = reader.findChild<HistogramView*>("histogram");
        QVERIFY(chart != nullptr);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->accessibleName(), QString("统计图"));
        const QString text = "统计图：6个数分为3组\n1：1\n2：2\n3：3";
        QCOMPARE(chart->accessibleDescription(), text);
        QCOMPARE(chart->toolTip(), text);
        // The chart sits to the right of the text browser.
        QVERIFY(chart->geometry().left() >= reader.infobrowser()->geometry().right());
        // A non-null grab shows the chart paints.
        QVERIFY(!chart->grab().isNull());
        reader.close();
        QVERIFY(!chart->isVisible());
        // Closing the viewer also empties its text.
        QCOMPARE(reader.infobrowser()->toPlainText(), QString());
    }

    void characterWayDisablesAverageAndSum() {
        fixture.open();
        showing(ModeTag::list());
        fixture.window->menus().stat->trigger();
        StatisticsDialog& dialog = commands().statDialog();
        // Under the list tag the way is by characters, which disables average and sum until the
        // by-value way is clicked.
        QVERIFY(dialog.statway2()->isChecked());
        QVERIFY(!dialog.box("stataverage")->isEnabled());
        QVERIFY(!dialog.box("statsum")->isEnabled());
        dialog.statway1()->click();
        QVERIFY(dialog.box("statsum")->isEnabled());
    }

    // With an empty record the choices are saved, and no job starts and no viewer opens.
    void emptyRecordSavesOnly() {
        fixture.open();
        showing(ModeTag::range());
        fixture.window->menus().stat->trigger();
        commands().statDialog().box("statsum")->setChecked(true);
        // Clicked without waiting for applied, since with an empty record no job starts.
        commands().statDialog().statButton()->click();
        QVERIFY(!commands().reader().isVisible());
        QVERIFY(fixture.window->signalling().jobTag.isEmpty());
        // The checked sum box is still saved, as Sum=1.
        QVERIFY(ShellFixture::readFile("statinfo.ini").contains("Sum=1"));
    }
};

QTEST_MAIN(TestSortStatWindow)
#include "test_sort_stat_window.moc"
