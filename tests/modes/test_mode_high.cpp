// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/AdvancedParams.h"
#include "modes/gui/AdvancedDialog.h"
#include "modes/ModeHigh.h"
#include "modes/ModeHighKeys.h"
#include "platform/gui/IHelp.h"
#include "platform/gui/PlatformServices.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingServices.h"

// Registering these types lets the _data slots put HighForm, HighEnabling and AdvancedEntry into
// QTest columns and lets QFETCH read them back.
Q_DECLARE_METATYPE(HighForm)
Q_DECLARE_METATYPE(HighEnabling)
Q_DECLARE_METATYPE(AdvancedEntry)

namespace {

const QString kPrompt1 = "在这里输入要排除的随机数";
const QString kPrompt2 = "在这里输入要排除随机数的范围，最小值和最大值用空格隔开";
const QString kPrompt3 = "在这里输入要排除随机数的列举集合，各随机数之间用空格隔开";

// A form with exclusion on and `content` typed in black.
HighForm typed(int form, const QString& content) {
    // The form goes through chooseForm so that its prompt and add-after state are what choosing
    // that radio button gives. Only then is the content set and marked as not grey, so confirm
    // treats it as user input.
    HighForm high = ModeHigh::chooseForm(ModeHigh::initialForm(), form);
    high.removeUse = true;
    high.content = content;
    high.contentGrey = false;
    return high;
}

// The dialog over its own table and recording services.
struct Dialog {
    // Members are built in declaration order, so the table, services and help exist before the
    // dialog that is built from them, and they outlive it.
    AdvancedTable table;
    PlatformServices services = recordingServices();
    IHelp help;
    AdvancedDialog dialog{table, services, help};

    template <typename T>
    T* find(const char* name) {
        // qFatal stops the whole run on a missing object name, so a renamed control fails at once
        // instead of leaving a null pointer to be used later.
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // The cast relies on recordingServices having installed a RecordingDialogs. Through it the
    // checks read the message boxes that were shown instead of opening real ones.
    RecordingDialogs& dialogs() { return static_cast<RecordingDialogs&>(*services.dialogs); }
    // The button's click as the user makes it (a mouse click on a wide check box may miss its label).
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
};

}  // namespace

class TestModeHigh : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Keys typed into the content input, by form: (form, key, text, caret) -> text after.
    void contentKeys_data() {
        // Each row runs contentKeys once. The caret is the insertion point, so "12" with caret 1
        // and 'a' gives "1a2".
        QTest::addColumn<int>("form");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        const QChar bs = ModeHighKeys::Backspace;
        // Form 1 refuses only the space. Form 2 takes digits and one space. Form 3 takes any
        // character.
        QTest::newRow("1: space discarded") << 1 << QChar(' ') << "12" << 2 << "12";
        QTest::newRow("1: letter accepted") << 1 << QChar('a') << "12" << 1 << "1a2";
        QTest::newRow("1: minus accepted") << 1 << QChar('-') << "" << 0 << "-";
        QTest::newRow("1: backspace") << 1 << bs << "12" << 2 << "1";
        QTest::newRow("2: digit") << 2 << QChar('5') << "1 " << 2 << "1 5";
        QTest::newRow("2: first space") << 2 << QChar(' ') << "1" << 1 << "1 ";
        QTest::newRow("2: second space discarded") << 2 << QChar(' ') << "1 5" << 3 << "1 5";
        // Unlike "1 5", where a second space is dropped, " 5" with the caret at 2 turns into " "
        // when a space is typed.
        QTest::newRow("2: space after leading space erases") << 2 << QChar(' ') << " 5" << 2 << " ";
        QTest::newRow("2: minus discarded") << 2 << QChar('-') << "1" << 1 << "1";
        QTest::newRow("2: point discarded") << 2 << QChar('.') << "1" << 1 << "1";
        QTest::newRow("2: letter discarded") << 2 << QChar('x') << "1" << 1 << "1";
        QTest::newRow("2: enter discarded") << 2 << ModeHighKeys::Enter << "1" << 1 << "1";
        // Backspace removes the character before the caret: with "1 5" and caret 2 the space goes
        // and "15" is left.
        QTest::newRow("2: backspace") << 2 << bs << "1 5" << 2 << "15";
        QTest::newRow("3: space accepted") << 3 << QChar(' ') << "a b" << 3 << "a b ";
        QTest::newRow("3: anything") << 3 << QChar('#') << "" << 0 << "#";
    }
    void contentKeys() {
        QFETCH(int, form);
        QFETCH(QChar, key);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, after);
        // Only the text of the result is compared; the caret it reports is not checked.
        QCOMPARE(ModeHighKeys::type(form, before, caret, key).text, after);
    }

    // A range's one space is judged on the text the key leaves: a selected space may be typed over.
    void rangeSpaceOverASelection() {
        // With the third and fourth arguments taken as selection start and length, (1,1) selects
        // the space of "1 5", so the typed space becomes the only one and is returned. In (1,1) on
        // "12 5" and (3,0) on "1 5" a second space would be left, so filter returns a null QChar.
        const int range = 2;
        QCOMPARE(ModeHighKeys::filter(range, "1 5", 1, 1, u' '), QChar(u' '));
        QCOMPARE(ModeHighKeys::filter(range, "1 5", 0, 3, u' '), QChar(u' '));
        QVERIFY(ModeHighKeys::filter(range, "12 5", 1, 1, u' ').isNull());
        QVERIFY(ModeHighKeys::filter(range, "1 5", 3, 0, u' ').isNull());
    }

    // The enabling rules: (exclusion, form, context 1, padding) -> enabled groups.
    void enablingRules_data() {
        QTest::addColumn<bool>("removeUse");
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("zeroEnabled");
        QTest::addColumn<bool>("zeroUse");
        QTest::addColumn<HighEnabling>("expected");
        // The second expected flag comes on only with exclusion on in form 3, and the third
        // follows zeroEnabled. The fourth needs both zeroEnabled and zeroUse, which is why the
        // last row expects all four off.
        QTest::newRow("all off") << false << 3 << false << false << HighEnabling{false, false, false, false};
        QTest::newRow("exclusion, form 1")
            << true << 1 << false << false << HighEnabling{true, false, false, false};
        QTest::newRow("exclusion, form 3")
            << true << 3 << false << false << HighEnabling{true, true, false, false};
        QTest::newRow("padding available")
            << false << 1 << true << false << HighEnabling{false, false, true, false};
        QTest::newRow("padding on") << false << 1 << true << true << HighEnabling{false, false, true, true};
        QTest::newRow("padding checked, unavailable") << false << 1 << false << true << HighEnabling{};
    }
    void enablingRules() {
        QFETCH(bool, removeUse);
        QFETCH(int, form);
        QFETCH(bool, zeroEnabled);
        QFETCH(bool, zeroUse);
        QFETCH(HighEnabling, expected);
        // Fields the row does not set keep the values initialForm gives them.
        HighForm high = ModeHigh::initialForm();
        high.removeUse = removeUse;
        high.form = form;
        high.zeroEnabled = zeroEnabled;
        high.zeroUse = zeroUse;
        QCOMPARE(ModeHigh::enabling(high), expected);
    }

    // "确定": the message of the first failing check and what the entry holds afterwards.
    void confirmSteps_data() {
        QTest::addColumn<HighForm>("form");
        QTest::addColumn<QString>("message");
        QTest::addColumn<AdvancedEntry>("stored");
        // Expected entries grow from start in the order confirm stores them. A failing check keeps
        // what was stored before it, so "content empty" stores RemoveUse but no form or content.
        const AdvancedEntry start;  // form 1, everything off

        HighForm off = ModeHigh::initialForm();
        AdvancedEntry offStored = start;
        // With exclusion off the content is stored as it stands, prompt included. With exclusion
        // on, the prompt counts as empty and is refused.
        offStored.RemoveContent = kPrompt1;  // the content as it stands, prompt and all
        QTest::newRow("exclusion off") << off << "" << offStored;

        AdvancedEntry useOnly = start;
        useOnly.RemoveUse = true;
        HighForm atPrompt = typed(1, kPrompt1);
        QTest::newRow("content at prompt") << atPrompt << "排除内容不能为空！" << useOnly;
        QTest::newRow("content empty") << typed(1, "") << "排除内容不能为空！" << useOnly;
        QTest::newRow("one space") << typed(3, " ") << "排除内容不能为空格！" << useOnly;
        QTest::newRow("two spaces") << typed(3, "  ") << "排除内容不能为空格！" << useOnly;

        AdvancedEntry range = useOnly;
        range.RemoveForm = 2;
        range.RemoveContent = "1 5";
        QTest::newRow("range") << typed(2, "1 5") << "" << range;

        // With add-after checked, content left at kPrompt3 passes and stores no content. Content
        // of spaces is still refused, and then only RemoveUse is stored, not the form or
        // add-after.
        HighForm addAfter = typed(3, kPrompt3);
        addAfter.addAfter = true;
        AdvancedEntry addAfterStored = useOnly;
        addAfterStored.RemoveForm = 3;
        addAfterStored.AddAfterRandom = true;
        QTest::newRow("add-after, no content") << addAfter << "" << addAfterStored;
        HighForm addAfterSpaces = addAfter;
        addAfterSpaces.content = "  ";
        QTest::newRow("add-after, two spaces") << addAfterSpaces << "排除内容不能为空格！" << useOnly;

        // Padding checks come after the exclusion and the padding switch are stored.
        HighForm padding = typed(1, "7");
        padding.zeroEnabled = true;
        padding.zeroUse = true;
        AdvancedEntry paddingStored = useOnly;
        paddingStored.RemoveContent = "7";
        paddingStored.AddZeroUse = true;
        // Each tuple is (row name, front text, behind text, expected message). Front must be a
        // number above 0 that fits in an int, so "99999999999" is over 2147483647. Behind may be 0
        // but not empty.
        for (const auto& [name, front, behind, message] :
             {std::tuple{"front 0", "0", "2", "小数点前保留位数不能为空或为0！"},
              std::tuple{"front 00", "00", "2", "小数点前保留位数不能为空或为0！"},
              std::tuple{"front empty", "", "2", "小数点前保留位数不能为空或为0！"},
              std::tuple{"behind empty", "3", "", "小数点后保留位数不能为空！"},
              std::tuple{"front beyond 32 bits", "99999999999", "2",
                         "小数点前保留位数不能大于2147483647！"}}) {
            HighForm row = padding;
            row.front = front;
            row.behind = behind;
            QTest::newRow(name) << row << message << paddingStored;
        }
        HighForm padded = padding;
        padded.front = "3";
        padded.behind = "2";
        AdvancedEntry paddedStored = paddingStored;
        paddedStored.Front = 3;
        paddedStored.Behind = 2;
        QTest::newRow("padding 3 and 2") << padded << "" << paddedStored;
        HighForm behindZero = padded;
        behindZero.behind = "0";
        // newRow copied paddedStored when the earlier row was added, so changing it here leaves
        // "padding 3 and 2" expecting Behind 2.
        paddedStored.Behind = 0;
        QTest::newRow("behind 0 allowed") << behindZero << "" << paddedStored;

        // With padding off the empty front is never checked, and the expected entry is the same as
        // for "exclusion off".
        HighForm emptiedOff = ModeHigh::initialForm();
        emptiedOff.front = "";
        QTest::newRow("padding off, emptied front stores 0") << emptiedOff << "" << offStored;
    }
    void confirmSteps() {
        QFETCH(HighForm, form);
        QFETCH(QString, message);
        QFETCH(AdvancedEntry, stored);
        // Each row starts from a fresh entry, so only what confirm writes can match the expected
        // fields.
        AdvancedEntry entry;
        const ModeHigh::ConfirmOutcome outcome = ModeHigh::confirm(form, entry);
        QCOMPARE(outcome.message, message);
        // Comparing field by field makes a failure name the field that differs.
        QCOMPARE(entry.RemoveUse, stored.RemoveUse);
        QCOMPARE(entry.RemoveForm, stored.RemoveForm);
        QCOMPARE(entry.RemoveContent, stored.RemoveContent);
        QCOMPARE(entry.AddAfterRandom, stored.AddAfterRandom);
        QCOMPARE(entry.AddZeroUse, stored.AddZeroUse);
        QCOMPARE(entry.Front, stored.Front);
        QCOMPARE(entry.Behind, stored.Behind);
    }

    void formChoiceAndAddAfter() {
        HighForm form = typed(3, "2 4");
        form.addAfter = true;
        // Back to form 1: the add-after box goes off, the typed set gives way to the prompt.
        form = ModeHigh::chooseForm(form, 1);
        QCOMPARE(form.addAfter, false);
        QCOMPARE(form.content, kPrompt1);
        QVERIFY(form.contentGrey);
        QVERIFY(!ModeHigh::enabling(form).addAfter);
        QCOMPARE(ModeHigh::chooseForm(form, 2).prompt, kPrompt2);

        // clickAddAfter does not change the form in place: outside form 3 it returns an alert and
        // a form with addAfter still off, and in form 3 the alert is empty.
        const ModeHigh::AddAfterOutcome refused = ModeHigh::clickAddAfter(form, true);
        QCOMPARE(refused.alert, QString("本功能仅限于在排除类型为列举范围内时使用！"));
        QVERIFY(!refused.form.addAfter);
        form = ModeHigh::chooseForm(form, 3);
        form.addAfter = true;
        QCOMPARE(ModeHigh::chooseForm(form, 3).addAfter, true);  // form 3 keeps the check
        QVERIFY(ModeHigh::clickAddAfter(form, true).alert.isEmpty());
    }

    // The dialog: showing per context, typing, "确定" and "取消" against the shared table.
    void showPerContext() {
        Dialog d;
        // The entry is filled in before showFor, which loads the dialog's controls from the table
        // entry of the context it is given.
        d.table.entry(1).AddZeroUse = true;
        d.table.entry(1).Front = 3;
        d.table.entry(1).Behind = 2;
        d.dialog.showFor(1);
        QVERIFY(d.find<QCheckBox>("randomaddzero")->isEnabled());
        QVERIFY(d.find<QCheckBox>("randomaddzero")->isChecked());
        QCOMPARE(d.find<QLineEdit>("azfront")->text(), QString("3"));
        QCOMPARE(d.find<QLineEdit>("azbehind")->text(), QString("2"));
        QVERIFY(d.find<QLineEdit>("azfront")->isEnabled());
        QVERIFY(!d.find<QLineEdit>("xremoveinfo")->isEnabled());

        // List context: no padding, and its own exclusion entry.
        d.table.entry(2) = {true, 3, "a b", true, false, 0, 0};
        d.dialog.showFor(2);
        QVERIFY(!d.find<QCheckBox>("randomaddzero")->isEnabled());
        QVERIFY(!d.find<QCheckBox>("randomaddzero")->isChecked());
        QVERIFY(!d.find<QLineEdit>("azfront")->isEnabled());
        QVERIFY(d.find<QRadioButton>("removeform3")->isChecked());
        QCOMPARE(d.find<QLineEdit>("xremoveinfo")->text(), QString("a b"));
        QVERIFY(d.find<QLineEdit>("xremoveinfo")->isEnabled());
        QVERIFY(d.find<QCheckBox>("addafterrandom")->isEnabled());
        QVERIFY(d.find<QCheckBox>("addafterrandom")->isChecked());

        // Combination, form 0: the radio buttons and the content stay as they were.
        d.dialog.showFor(6);
        QVERIFY(d.find<QRadioButton>("removeform3")->isChecked());
        QCOMPARE(d.find<QLineEdit>("xremoveinfo")->text(), QString("a b"));
        QVERIFY(!d.find<QCheckBox>("randomremove")->isChecked());

        // Password: form 1 with no content shows the form-1 prompt in grey.
        d.dialog.showFor(5);
        QVERIFY(d.find<QRadioButton>("removeform1")->isChecked());
        QCOMPARE(d.find<QLineEdit>("xremoveinfo")->text(), kPrompt1);
        QVERIFY(!d.find<QCheckBox>("addafterrandom")->isChecked());
        // None of these shows opens a message box.
        QVERIFY(d.dialogs().shown.isEmpty());
    }

    void okStoresIntoTheContextAndCancelLeavesIt() {
        Dialog d;
        d.dialog.showFor(2);
        // Clicks and typed keys need the dialog to be the active window; otherwise keyClicks may
        // not reach the input.
        QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
        d.click("randomremove");
        d.click("removeform2");
        QLineEdit* content = d.find<QLineEdit>("xremoveinfo");
        QCOMPARE(content->text(), kPrompt2);
        content->setFocus();
        QCOMPARE(content->text(), QString());  // the prompt gives way on focus
        // Each character passes through the form-2 filter: '-' and '.' are dropped, and so is the
        // second space, so "1 -.5 9" leaves "1 59".
        QTest::keyClicks(content, "1 -.5 9");
        QCOMPARE(content->text(), QString("1 59"));

        // A copy taken before cancel, to show that cancel writes nothing into the entry.
        const AdvancedTable before = d.table;
        d.click("cancel");
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(d.table.entry(2), before.entry(2));

        d.dialog.showFor(2);  // the inputs keep what they showed; the entry's form 1 is chosen again
        QCOMPARE(content->text(), kPrompt1);
        QVERIFY(!d.find<QCheckBox>("randomremove")->isChecked());
        d.click("randomremove");
        d.click("removeform2");
        content->setText("1 5");
        d.click("ok");
        QVERIFY(!d.dialog.isVisible());
        // Only context 2 changes. Every other context is compared with a freshly built table.
        QCOMPARE(d.table.entry(2), (AdvancedEntry{true, 2, "1 5", false, false, 0, 0}));
        for (int other : {1, 3, 4, 5, 6})
            QCOMPARE(d.table.entry(other), AdvancedTable().entry(other));
        QVERIFY(d.dialogs().shown.isEmpty());
    }

    void earlyFailureKeepsWhatWasStored() {
        Dialog d;
        d.dialog.showFor(1);
        d.click("randomremove");
        // Confirming fails here, but RemoveUse and the form are already stored. The content stays
        // empty, and the dialog stays open over a warning.
        d.click("ok");  // content at its prompt
        // messages() gives each shown box as its title and text joined by '|'.
        QCOMPARE(d.dialogs().messages(), QStringList{"警告|排除内容不能为空！"});
        QCOMPARE(d.dialogs().shown.first().icon, QMessageBox::Warning);
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.table.entry(1), (AdvancedEntry{true, 1, "", false, false, 0, 0}));

        d.find<QLineEdit>("xremoveinfo")->setText("5");
        d.click("randomaddzero");
        // Front "0" fails after content "5" and the padding switch are stored, so Front and Behind
        // stay 0.
        d.find<QLineEdit>("azfront")->setText("0");
        d.click("ok");
        QCOMPARE(d.dialogs().messages().last(), QString("警告|小数点前保留位数不能为空或为0！"));
        QCOMPARE(d.table.entry(1), (AdvancedEntry{true, 1, "5", false, true, 0, 0}));

        d.find<QLineEdit>("azfront")->setText("3");
        d.find<QLineEdit>("azbehind")->setText("2");
        d.click("ok");
        QCOMPARE(d.table.entry(1), (AdvancedEntry{true, 1, "5", false, true, 3, 2}));
        // Showing the context again reloads the stored Front and Behind into the inputs.
        d.dialog.showFor(1);
        QCOMPARE(d.find<QLineEdit>("azfront")->text(), QString("3"));
        QCOMPARE(d.find<QLineEdit>("azbehind")->text(), QString("2"));
    }

    void addAfterWithFormThree() {
        Dialog d;
        d.dialog.showFor(2);
        d.click("randomremove");
        // The add-after box stays disabled while the form is 1 and comes on only with form 3.
        QVERIFY(!d.find<QCheckBox>("addafterrandom")->isEnabled());
        d.click("removeform3");
        QVERIFY(d.find<QCheckBox>("addafterrandom")->isEnabled());
        d.click("addafterrandom");
        d.click("ok");
        // Content left at kPrompt3 with add-after on is stored as "", and the input is cleared
        // after confirming.
        QCOMPARE(d.table.entry(2), (AdvancedEntry{true, 3, "", true, false, 0, 0}));
        QCOMPARE(d.find<QLineEdit>("xremoveinfo")->text(), QString());
        d.click("removeform1");
        QVERIFY(!d.find<QCheckBox>("addafterrandom")->isChecked());
        QVERIFY(!d.find<QCheckBox>("addafterrandom")->isEnabled());
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestModeHigh)
#include "test_mode_high.moc"
