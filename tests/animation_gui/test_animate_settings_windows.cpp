// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "animation/AnimateFile.h"
#include "animation/ColourAnimationSettings.h"
#include "animation/MakingAnimation.h"
#include "animation/gui/ColourAnimationDialog.h"
#include "animation/gui/ProcessAnimationDialog.h"
#include "animation/gui/SoundAnimationDialog.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/IHelp.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingHelperCharacter.h"
#include "support/TestFiles.h"

using Kind = MakingAnimation::Kind;
using Target = ColourAnimationSettings::Target;
// Exercises the three animation settings windows against a real animate.ini, written into a
// program folder that is emptied before every test. Each test writes the file text, opens a dialog
// through showFor or showDialog, and drives its child controls by object name. It then reads the
// file back through AnimateFile to check what OK or cancel stored. All dialogs share one
// RecordingDialogs recorder: its queued colour and file answers are handed to the dialogs' pickers
// in order, and its shown list keeps every message box. The colour window also gets an IHelp wired
// to a recording helper character, and each data-driven test declares its columns in a matching
// _data slot.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Target)

namespace {
// Finds a descendant widget by object name and ends the whole run through qFatal when it is
// absent, so a renamed control stops the tests at once instead of handing a null pointer to the
// caller.
template <typename T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// Writes raw bytes, so tests can feed CRLF line ends, mixed-case section and key names and odd
// values straight into the file.
void writeAnimateIni(const QByteArray& text) {
    writeBytes(AnimateFile::path(), text);
}

// Absent sections or keys read as "<missing>", so a comparison can tell an unwritten key from one
// written with an empty value, as the " ms" and "" checks below need.
QString iniValue(const QString& section, const QString& key) {
    return AnimateFile::read().value(section, key).value_or("<missing>");
}
}  // namespace

// Qt Test runs every slot on one object, so these fields live across test functions and init
// resets each of them.
class TestAnimateSettingsWindows : public QObject {
    Q_OBJECT
    RecordingDialogs dialogs;
    RecordingHelperCharacter helper;
    IHelp help;

private Q_SLOTS:
    // Runs before every test function. Deleting and recreating the program folder removes any
    // animate.ini an earlier test left, so a test that writes nothing sees the no-file defaults.
    // The recorder and the helper's call list are emptied, and help is rebuilt around helper so
    // the colour window's helper calls land there.
    void init() {
        QDir(ProgramFolder::path()).removeRecursively();
        QDir().mkpath(ProgramFolder::path());
        dialogs = RecordingDialogs();
        helper.calls.clear();
        help = IHelp{true, &helper, {}};
    }

    // Each row gives the animation kind, the file text and what each control should show. An empty
    // ini means no file is written at all. The third row uses lower-case names and "use=true" and
    // expects them to be read, and it expects a zero interval to show as an empty field.
    // "&RandRecord" ticks only the record box, and "RandomValue&" ticks only the generation box.
    void makingWindowShowsTheSection_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("use");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("toGeneration");
        QTest::addColumn<bool>("toRecord");
        QTest::addColumn<bool>("form2");
        QTest::addColumn<QString>("conTime");
        QTest::newRow("no file: defaults") << Kind::InMaking << QByteArray() << "生成过程动画设置"
                                           << "设置生成过程动画" << false << ""
                                           << "秒" << false << false << false << "";
        QTest::newRow("process animation")
            << Kind::InMaking
            << QByteArray(
                   "[InMakingAnimate]\r\nUse=1\r\nTime=1500 ms\r\nUseTo=&RandRecord\r\nStartEndForm=2\r\n"
                   "ConTime=3\r\n")
            << "生成过程动画设置"
            << "设置生成过程动画" << true << "1500"
            << "毫秒" << false << true << true << "3";
        QTest::newRow("automatic, zero interval shows empty")
            << Kind::AutoRand
            << QByteArray("[autorandanimate]\r\nuse=true\r\ntime=0 s\r\nUseTo=RandomValue&\r\n")
            << "自动生成随机数动画设置"
            << "设置自动生成随机数动画" << true << ""
            << "秒" << true << false << false << "";
    }
    // The window is built fresh for each row, so nothing from an earlier row can carry over into
    // its controls.
    void makingWindowShowsTheSection() {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, ini);
        // Writing nothing, rather than an empty file, is what puts the first row on the
        // missing-file path.
        if (!ini.isEmpty())
            writeAnimateIni(ini);
        ProcessAnimationDialog window(dialogs);
        window.showFor(kind);
        QTEST(window.windowTitle(), "title");
        QTEST(child<QCheckBox>(&window, "useanimate")->text(), "caption");
        QTEST(child<QCheckBox>(&window, "useanimate")->isChecked(), "use");
        QTEST(child<QLineEdit>(&window, "xtime")->text(), "field");
        QTEST(child<QComboBox>(&window, "xunits")->currentText(), "unit");
        QTEST(child<QCheckBox>(&window, "torandomvalue")->isChecked(), "toGeneration");
        QTEST(child<QCheckBox>(&window, "torandrecord")->isChecked(), "toRecord");
        QTEST(child<QRadioButton>(&window, "startendform2")->isChecked(), "form2");
        QTEST(child<QLineEdit>(&window, "contime")->text(), "conTime");

        // Every input follows the on/off box; the count only with the second way.
        QFETCH(bool, use);
        QFETCH(bool, form2);
        // With use off, the time field and the first way are disabled, and the count is also
        // disabled unless the second way is chosen: for example, row two (use on, form 2) enables
        // all three.
        QCOMPARE(child<QLineEdit>(&window, "xtime")->isEnabled(), use);
        QCOMPARE(child<QRadioButton>(&window, "startendform1")->isEnabled(), use);
        QCOMPARE(child<QLineEdit>(&window, "contime")->isEnabled(), use && form2);
        // Turning the switch and the way on at run time must enable the count, and turning the
        // switch off must disable it again together with the target boxes.
        child<QCheckBox>(&window, "useanimate")->setChecked(true);
        child<QRadioButton>(&window, "startendform2")->setChecked(true);
        QVERIFY(child<QLineEdit>(&window, "contime")->isEnabled());
        child<QCheckBox>(&window, "useanimate")->setChecked(false);
        QVERIFY(!child<QLineEdit>(&window, "contime")->isEnabled());
        QVERIFY(!child<QCheckBox>(&window, "torandrecord")->isEnabled());
    }

    // Unit index 0 is seconds and 1 is milliseconds. Going to seconds rounds half to even: 1500 ms
    // is 1.5 s and becomes 2, 2500 ms is 2.5 s and also becomes 2, and 1499 ms becomes 1.
    void unitChangeConvertsTheField_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("after");
        QTest::newRow("1500 ms to s") << "1500" << 0 << "2";
        QTest::newRow("2500 ms to s, half to even") << "2500" << 0 << "2";
        QTest::newRow("1499 ms to s") << "1499" << 0 << "1";
        QTest::newRow("3 s to ms") << "3" << 1 << "3000";
        QTest::newRow("empty stays empty") << "" << 0 << "";
    }
    void unitChangeConvertsTheField() {
        QFETCH(QString, before);
        QFETCH(int, unit);
        // The file sets the starting unit. "Time=1 ms" opens in milliseconds, so moving to index 0
        // is a real change. Without a Time key the window opens in seconds, so moving to index 1
        // is the change.
        writeAnimateIni(unit == 0 ? "[InMakingAnimate]\r\nUse=1\r\nTime=1 ms\r\n"
                                  : "[InMakingAnimate]\r\nUse=1\r\n");
        ProcessAnimationDialog window(dialogs);
        window.showFor(Kind::InMaking);
        // The text is set before the unit changes, so the conversion works on the typed value.
        child<QLineEdit>(&window, "xtime")->setText(before);
        child<QComboBox>(&window, "xunits")->setCurrentIndex(unit);
        QTEST(child<QLineEdit>(&window, "xtime")->text(), "after");
        // Choosing the same unit again changes nothing.
        child<QComboBox>(&window, "xunits")->setCurrentIndex(unit);
        QTEST(child<QLineEdit>(&window, "xtime")->text(), "after");
    }

    // The file starts with the automatic animation on and holds a Sound entry. Saving the process
    // animation must write Use=0 for the automatic one, keep its Time of 500 ms and leave the
    // Sound section as it was.
    void makingWindowSavesAndSwitchesTheOtherOff() {
        writeAnimateIni("[AutoRandAnimate]\r\nUse=1\r\nTime=500 ms\r\n[Sound]\r\nInMaking=a.wav\r\n");
        ProcessAnimationDialog window(dialogs);
        window.showFor(Kind::InMaking);
        child<QCheckBox>(&window, "useanimate")->setChecked(true);
        // Typing "1x5" leaves "15". There is no InMakingAnimate section, so the unit stays
        // seconds, and the value is saved as "15 s".
        QTest::keyClicks(child<QLineEdit>(&window, "xtime"), "1x5");  // the letter is refused
        child<QCheckBox>(&window, "torandrecord")->setChecked(true);
        child<QRadioButton>(&window, "startendform2")->setChecked(true);
        // The count field starts empty here, so typing "3" stores exactly 3.
        QTest::keyClicks(child<QLineEdit>(&window, "contime"), "3");
        QTest::mouseClick(child<QPushButton>(&window, "okbutton"), Qt::LeftButton);
        QVERIFY(window.isHidden());
        QCOMPARE(iniValue("InMakingAnimate", "Use"), "1");
        QCOMPARE(iniValue("InMakingAnimate", "Time"), "15 s");
        QCOMPARE(iniValue("InMakingAnimate", "UseTo"), "&RandRecord");
        QCOMPARE(iniValue("InMakingAnimate", "StartEndForm"), "2");
        QCOMPARE(iniValue("InMakingAnimate", "ConTime"), "3");
        QCOMPARE(iniValue("AutoRandAnimate", "Use"), "0");
        QCOMPARE(iniValue("AutoRandAnimate", "Time"), "500 ms");
        QCOMPARE(iniValue("Sound", "InMaking"), "a.wav");

        // An emptied field is written as an empty number; cancel writes nothing.
        window.showFor(Kind::InMaking);
        child<QLineEdit>(&window, "xtime")->clear();
        // Index 1 is milliseconds, so the emptied field is saved as the number-less " ms"; the
        // playback tests give such an interval a row in which no series starts.
        child<QComboBox>(&window, "xunits")->setCurrentIndex(1);
        // okClick is called directly and takes the same path as the OK button.
        window.okClick();
        QCOMPARE(iniValue("InMakingAnimate", "Time"), " ms");
        window.showFor(Kind::InMaking);
        child<QCheckBox>(&window, "useanimate")->setChecked(false);
        QTest::mouseClick(child<QPushButton>(&window, "cancelbutton"), Qt::LeftButton);
        QVERIFY(window.isHidden());
        // Use keeps the "1" saved earlier, so cancel discarded the unticked switch.
        QCOMPARE(iniValue("InMakingAnimate", "Use"), "1");
        // No message box appeared during these saves. A successful save in this window is silent,
        // unlike the colour window's below.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void saveFailureKeepsTheWindowAndSays() {
        // animate.ini is a folder: it cannot be replaced.
        QVERIFY(QDir().mkpath(AnimateFile::path()));
        ProcessAnimationDialog window(dialogs);
        window.showFor(Kind::AutoRand);
        window.okClick();
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, "保存出错");
        QCOMPARE(dialogs.shown.first().text, "无法保存animate.ini：这是文件夹，不是文件！");
    }

    // Every target has its own title. The switch caption is that title with "启用" in front, and the
    // two ways differ only in the word for text or background.
    void colourWindowShowsTheSection_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("way1");
        QTest::addColumn<QString>("way2");
        QTest::newRow("generation text") << Target::GenerationText << "生成框字体颜色动画"
                                         << "按顺序改变字体颜色"
                                         << "随机改变字体颜色";
        QTest::newRow("generation background") << Target::GenerationBackground << "生成框背景颜色动画"
                                               << "按顺序改变背景颜色"
                                               << "随机改变背景颜色";
        QTest::newRow("record text") << Target::RecordText << "记录框字体颜色动画"
                                     << "按顺序改变字体颜色"
                                     << "随机改变字体颜色";
        QTest::newRow("record background") << Target::RecordBackground << "记录框背景颜色动画"
                                           << "按顺序改变背景颜色"
                                           << "随机改变背景颜色";
    }
    // No file is written, so every target starts without a colour list.
    void colourWindowShowsTheSection() {
        QFETCH(Target, target);
        QFETCH(QString, title);
        ColourAnimationDialog window(dialogs, help);
        window.showFor(target);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(child<QCheckBox>(&window, "usecolor")->text(), "启用" + title);
        QTEST(child<QRadioButton>(&window, "colorform1")->text(), "way1");
        QTEST(child<QRadioButton>(&window, "colorform2")->text(), "way2");
        // No ColorList: an empty grid and a disabled preview, whatever the switch.
        auto* grid = child<QTableWidget>(&window, "colorlist");
        // An empty list still shows one blank row.
        QCOMPARE(grid->rowCount(), 1);
        QVERIFY(grid->item(0, 0) == nullptr || grid->item(0, 0)->text().isEmpty());
        child<QCheckBox>(&window, "usecolor")->setChecked(true);
        // With no colour rows, the preview, change and delete stay disabled even after the switch
        // is on, while add stays enabled.
        QVERIFY(!child<QPushButton>(&window, "showcolor")->isEnabled());
        QVERIFY(!window.findChild<QAction*>("changecolor")->isEnabled());
        QVERIFY(!window.findChild<QAction*>("deletecolor")->isEnabled());
        QVERIFY(window.findChild<QAction*>("addcolor")->isEnabled());
        // Column 0 holds the row number and the colour parts start at column 1, so header 1 is
        // "R".
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), "R");
    }

    void colourWindowEditsTheListAndSaves() {
        // ColorList holds "r,g,b" triples joined by "|"; here there is a single green entry.
        writeAnimateIni("[RandRecordBgColor]\r\nUse=1\r\nTime=2 s\r\nColorForm=2\r\nColorList=0,128,0\r\n");
        ColourAnimationDialog window(dialogs, help);
        window.showFor(Target::RecordBackground);
        auto* grid = child<QTableWidget>(&window, "colorlist");
        // Column 0 shows the 1-based row number, and column 2 holds the green part, 128.
        QCOMPARE(grid->item(0, 0)->text(), "1");
        QCOMPARE(grid->item(0, 2)->text(), "128");
        QVERIFY(child<QRadioButton>(&window, "colorform2")->isChecked());
        QCOMPARE(child<QLineEdit>(&window, "xtime")->text(), "2");

        // A row added before the green one turns red; the green one turns blue through the preview.
        grid->selectRow(0);
        // addColour inserts a blank row before the selected one and leaves the current row on the
        // new row. The green row moves to index 1 and is renumbered 2.
        window.addColour();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 0)->text(), "2");
        QCOMPARE(grid->currentRow(), 0);
        // Each queued answer is taken by the next colour picker the window opens, so triggering
        // changecolor paints row 0 red.
        dialogs.colourAnswers.enqueue(QColor(255, 0, 0));
        window.findChild<QAction*>("changecolor")->trigger();
        grid->selectRow(1);
        dialogs.colourAnswers.enqueue(QColor(0, 0, 255));
        // The preview button also opens the picker for the selected row. The recorder's last entry
        // keeps the colour the picker was preset to, which is the row's green before the blue
        // answer replaces it.
        QTest::mouseClick(child<QPushButton>(&window, "showcolor"), Qt::LeftButton);
        QCOMPARE(dialogs.shown.last().text, QColor(0, 128, 0).name());  // preset to the row's colour
        // colours() reads the rows in grid order.
        QCOMPARE(window.colours(), (QList<AnimateRgb>{{255, 0, 0}, {0, 0, 255}}));
        // A row without a colour is not written; deleting it renumbers the rest.
        grid->selectRow(1);
        // The blank row goes in before row 1, giving three rows, while colours() still returns
        // two.
        window.addColour();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(window.colours(), (QList<AnimateRgb>{{255, 0, 0}, {0, 0, 255}}));
        window.okClick();
        QCOMPARE(iniValue("RandRecordBgColor", "ColorList"), "255,0,0|0,0,255");
        // Showing the window again reloads from the file, so the blank row is gone.
        window.showFor(Target::RecordBackground);
        QCOMPARE(grid->rowCount(), 2);
        grid->selectRow(0);
        // Adding a blank row at 0 and deleting it again brings the grid back to two rows, numbered
        // 1 and 2.
        window.addColour();
        window.deleteColour();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 0)->text(), "2");

        child<QRadioButton>(&window, "colorform1")->setChecked(true);
        // Earlier entries are dropped so that the success box is the first one.
        dialogs.shown.clear();
        QTest::mouseClick(child<QPushButton>(&window, "okbutton"), Qt::LeftButton);
        QVERIFY(window.isHidden());
        QCOMPARE(iniValue("RandRecordBgColor", "ColorList"), "255,0,0|0,0,255");
        QCOMPARE(iniValue("RandRecordBgColor", "ColorForm"), "1");
        QCOMPARE(iniValue("RandRecordBgColor", "Time"), "2 s");
        // Messages are recorded as "title|text". The success box is an information box that names
        // the target's title.
        QCOMPARE(dialogs.messages(),
                 QStringList{"动画设置成功|记录框背景颜色动画动画设置成功，重启软件后生效"});
        QCOMPARE(dialogs.shown.first().icon, QMessageBox::Information);
        // The last two helper calls show that a successful save stops the helper and then plays
        // Congratulate.
        QCOMPARE(helper.calls.mid(helper.calls.size() - 2), (QStringList{"stop", "play:Congratulate"}));

        // Clearing every colour leaves an empty list.
        window.showFor(Target::RecordBackground);
        // Clearing removes every row and disables the preview. Saving then writes ColorList with
        // an empty value instead of dropping the key, since iniValue gives "" and not "<missing>".
        window.findChild<QAction*>("clearcolor")->trigger();
        QVERIFY(!child<QPushButton>(&window, "showcolor")->isEnabled());
        window.okClick();
        QCOMPARE(iniValue("RandRecordBgColor", "ColorList"), "");
    }

    void colourPreviewFollowsTheSelectedRow() {
        // The RandomValueFontColor section backs the GenerationText target.
        writeAnimateIni("[RandomValueFontColor]\r\nUse=1\r\nColorList=255,0,0|0,0,255\r\n");
        ColourAnimationDialog window(dialogs, help);
        window.showFor(Target::GenerationText);
        auto* grid = child<QTableWidget>(&window, "colorlist");
        auto* preview = child<QPushButton>(&window, "showcolor");
        // The preview shows the selected row's colour as its text colour on a white background,
        // checked through its style sheet. For example, row 1 is 0,0,255, which is "#0000ff".
        grid->selectRow(1);
        QVERIFY(preview->styleSheet().contains("color: #0000ff"));
        QVERIFY(preview->styleSheet().contains("background: #ffffff"));
        grid->selectRow(0);
        QVERIFY(preview->styleSheet().contains("color: #ff0000"));
        // A cancelled colour dialog changes nothing.
        window.changeColour();
        QCOMPARE(window.colours(), (QList<AnimateRgb>{{255, 0, 0}, {0, 0, 255}}));
    }

    // Files chosen inside the program folder are stored relative to it with the "<software>"
    // prefix, and files outside it are stored as the full path. The dialog resolves the prefix
    // back to the folder when it opens the picker.
    void soundWindowStoresTheProgramFolderAsPlaceholder() {
        const QString inside = ProgramFolder::filePath(u"sounds/tick.wav");
        const QString outside = QDir::temp().filePath("zorvane-outside.mp3");
        // Both files must exist, because a chosen name that is not a file is ignored.
        writeBytes(inside, "RIFF");
        writeBytes(outside, "ID3");
        writeAnimateIni("[Sound]\r\nInMaking=<software>old.wav\r\nAfterMaking=\r\n");
        SoundAnimationDialog window(dialogs);
        window.showDialog();
        auto* first = child<QLineEdit>(&window, "sound1path");
        auto* second = child<QLineEdit>(&window, "sound2path");
        // The path fields are read-only, so only browse and clear can change them.
        QVERIFY(first->isReadOnly());
        QCOMPARE(first->text(), "<software>old.wav");

        dialogs.fileAnswers.enqueue(inside);
        QTest::mouseClick(child<QPushButton>(&window, "sound1browse"), Qt::LeftButton);
        // The dialog starts at the stored file, in the program folder.
        QCOMPARE(dialogs.shown.last().file.start, ProgramFolder::filePath(u"old.wav"));
        // The picker defaults to mp3, and its first filter lists mp3, wav and wma.
        QCOMPARE(dialogs.shown.last().file.defaultSuffix, "mp3");
        QCOMPARE(dialogs.shown.last().file.filters.first(), "常见音频文件 (*.mp3 *.wav *.wma)");
        QCOMPARE(first->text(), "<software>sounds/tick.wav");
        dialogs.fileAnswers.enqueue(outside);
        // browse(1) fills the second field, so the index counts from 0.
        window.browse(1);
        QCOMPARE(second->text(), outside);
        // A chosen name that is no file changes nothing.
        dialogs.fileAnswers.enqueue(ProgramFolder::filePath(u"missing.wav"));
        window.browse(1);
        QCOMPARE(second->text(), outside);
        // OK writes both Sound keys.
        QTest::mouseClick(child<QPushButton>(&window, "okbutton"), Qt::LeftButton);
        QVERIFY(window.isHidden());
        QCOMPARE(iniValue("Sound", "InMaking"), "<software>sounds/tick.wav");
        QCOMPARE(iniValue("Sound", "AfterMaking"), outside);

        // "清除" and then "取消": the remembered values come back and nothing is written.
        window.showDialog();
        // Clear empties the field only on screen. Cancel then restores the values remembered from
        // the show, and the file is left as it was.
        QTest::mouseClick(child<QPushButton>(&window, "sound1clear"), Qt::LeftButton);
        QVERIFY(first->text().isEmpty());
        QTest::mouseClick(child<QPushButton>(&window, "cancelbutton"), Qt::LeftButton);
        QCOMPARE(first->text(), "<software>sounds/tick.wav");
        QCOMPARE(iniValue("Sound", "InMaking"), "<software>sounds/tick.wav");
        // The outside file lives in the temp folder, which init does not wipe, so it is removed by
        // hand.
        QFile::remove(outside);
    }

    // Only line edits, combo boxes and tables whose parent is the window itself are checked;
    // inputs nested deeper fail the parentWidget test and are skipped.
    void everyInputHasAnAccessibleName() {
        ProcessAnimationDialog making(dialogs);
        ColourAnimationDialog colour(dialogs, help);
        SoundAnimationDialog sound(dialogs);
        // Under a real display (xvfb-run), the three windows as pictures, for a look by eye.
        if (qEnvironmentVariableIsSet("ZORVANE_SCREENSHOTS")) {
            // Sample settings are written first so the pictures show filled windows. The 100 ms
            // wait lets them paint before grab.
            writeAnimateIni(
                "[AutoRandAnimate]\r\nUse=1\r\nTime=500 ms\r\nStartEndForm=2\r\nConTime=5\r\n"
                "[RandomValueBgColor]\r\nUse=1\r\nTime=1 s\r\nColorList=255,0,0|0,0,255\r\n"
                "[Sound]\r\nInMaking=<software>sounds/making.wav\r\n");
            making.showFor(Kind::AutoRand);
            colour.showFor(Target::GenerationBackground);
            child<QTableWidget>(&colour, "colorlist")->selectRow(1);
            sound.showDialog();
            const QString folder = qEnvironmentVariable("ZORVANE_SCREENSHOTS");
            QTest::qWait(100);
            making.grab().save(folder + "/making.png");
            colour.grab().save(folder + "/colour.png");
            sound.grab().save(folder + "/sound.png");
        }
        for (QWidget* window : std::initializer_list<QWidget*>{&making, &colour, &sound}) {
            for (QWidget* input : window->findChildren<QWidget*>()) {
                const bool needsName = qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
                                       qobject_cast<QTableWidget*>(input);
                if (needsName && input->parentWidget() == window)
                    QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
            }
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot, with init before each
// one.
QTEST_MAIN(TestAnimateSettingsWindows)
#include "test_animate_settings_windows.moc"
