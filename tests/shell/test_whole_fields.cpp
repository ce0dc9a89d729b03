// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ShellFixture.h"
#include "animation/gui/Animations.h"
#include "common/ValueList.h"
#include "documents/ConfigFile.h"
#include "documents/StyleFile.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/ConfigCommands.h"
#include "documents/gui/StyleCenter.h"
#include "engine/AdvancedParams.h"
#include "forms/ListForm.h"
#include "modes/ListWindowLogic.h"
#include "modes/gui/AdvancedDialog.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/RangeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "modes/gui/WorksheetDialog.h"
#include "platform/gui/FontColourDialog.h"
#include "processing/gui/RecordEditor.h"
#include "services/GenerationDriver.h"
#include "shell/StartupWiring.h"
#include "support/ConfigSamples.h"
#include "support/TestFiles.h"
#include "tools/gui/ConfigUpgradeWindow.h"
#include "tools/gui/FileConvert.h"
#include "tools/gui/FolderChooser.h"
#include "tools/gui/NewLineTool.h"
#include "tools/gui/RecordUpgradeWindow.h"
#include "tools/gui/SettingsDialog.h"
#include "widgets/GenerationEdit.h"
#include "widgets/TextField.h"

namespace {

// QLineEdit's own limit, which cut texts in silence.
constexpr int kQtDefaultLimit = 32767;

// Every window the desktop program builds, wired as the program wires them, over recording services.
struct Program {
    // Owns the record window and the recording services that every other member is built over; the
    // destructor resets it last.
    ShellFixture shell;
    // The one advanced table shared by the environment, the advanced dialog and the config
    // commands; rangeExclusionAppliedWhole reads the confirmed exclusion back from it.
    AdvancedTable advanced;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<Animations> animations;
    std::unique_ptr<RangeWindow> range;
    std::unique_ptr<ListWindow> list;
    std::unique_ptr<PartDetailDialog> detail;
    std::unique_ptr<MultiPartWindow> multi;
    std::unique_ptr<AdvancedDialog> advancedDialog;
    std::unique_ptr<PasswordWindow> password;
    std::unique_ptr<CombinationWindow> combination;
    std::unique_ptr<ArithmeticWindow> arithmetic;
    std::unique_ptr<EquationWindow> equations;
    std::unique_ptr<PictureModeWindow> picture;
    std::unique_ptr<SoundModeWindow> sound;
    std::unique_ptr<FileModeWindow> file;
    std::unique_ptr<ConfigCenter> configCenter;
    std::unique_ptr<ConfigCommands> configCommands;
    std::unique_ptr<StyleCenter> styleCenter;
    std::unique_ptr<SettingsDialog> settings;
    std::unique_ptr<FolderChooser> folderChooser;
    std::unique_ptr<FileConvert> convert;
    std::unique_ptr<ConfigUpgradeWindow> configUpgrade;
    std::unique_ptr<RecordUpgradeWindow> randUpgrade;
    std::unique_ptr<NewLineTool> newLineTool;

    // Builds in dependency order: each line hands on references to objects made above it (the
    // environment, the list window's query, the detail dialog, the centers' documents), so moving
    // a line up would dereference a still-empty pointer.
    Program() {
        // Starts from an empty program folder, so the config and style files opened below hold
        // nothing from an earlier test.
        ShellFixture::clearProgramFolder();
        RecordWindow& record = shell.open();
        PlatformServices& services = shell.services;
        environment.reset(new ModeEnvironment(StartupWiring::modeEnvironment(record, services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        animations = std::make_unique<Animations>(record, record.generation(), *windows);
        range = std::make_unique<RangeWindow>(*environment);
        list = std::make_unique<ListWindow>(*environment);
        // Needs the list window already built, since it takes that window's query.
        detail = std::make_unique<PartDetailDialog>(*services.dialogs, record.help(), list->query());
        // The multi-part and combination windows share this one detail dialog.
        multi = std::make_unique<MultiPartWindow>(*environment, *detail, record.nameDialog());
        advancedDialog = std::make_unique<AdvancedDialog>(advanced, services, record.help());
        password = std::make_unique<PasswordWindow>(*environment);
        combination = std::make_unique<CombinationWindow>(*environment, *detail, record.nameDialog());
        arithmetic = std::make_unique<ArithmeticWindow>(*environment);
        equations = std::make_unique<EquationWindow>(*environment);
        picture = std::make_unique<PictureModeWindow>(*environment);
        sound = std::make_unique<SoundModeWindow>(*environment);
        file = std::make_unique<FileModeWindow>(*environment);
        // This connection is the route by which a mode window's request reaches the advanced
        // dialog; rangeExclusionAppliedWhole depends on the dialog opening after its click.
        QObject::connect(windows.get(), &ModeWindows::advancedRequested, advancedDialog.get(),
                         &AdvancedDialog::showFor);
        // Registers the ten mode windows, which is what lets switchTo find the list window by its
        // menu name and applied configurations land in the right window.
        for (ModeWindow* window : std::initializer_list<ModeWindow*>{
                 range.get(), list.get(), password.get(), multi.get(), combination.get(), arithmetic.get(),
                 equations.get(), picture.get(), sound.get(), file.get()})
            windows->add(window);
        // The range window is the current one at start; listConfigurationAppliedWhole checks that
        // applying a list configuration moves the current window to the list window.
        windows->show(range.get());
        configCenter = std::make_unique<ConfigCenter>(*services.dialogs, record.nameDialog(), record.help());
        // Opens the config file in the cleared folder, so the document starts with no stored
        // configurations.
        configCenter->open(ConfigFile::path());
        // Applying a stored configuration reaches the mode windows and the advanced table through
        // these commands.
        configCommands = std::make_unique<ConfigCommands>(*windows, *configCenter, advanced);
        styleCenter = std::make_unique<StyleCenter>(*services.dialogs, record.nameDialog(), record.help(),
                                                    record.randomvalue(), record.randrecord());
        styleCenter->open(StyleFile::path());
        // Takes both centers' documents, so it must come after both open calls.
        settings = std::make_unique<SettingsDialog>(*services.dialogs, record.help(),
                                                    configCenter->document(), styleCenter->document());
        folderChooser = std::make_unique<FolderChooser>();
        // Built before the two upgrade windows, which both take it.
        convert = std::make_unique<FileConvert>(record.signalling(), *services.dialogs, record.help());
        configUpgrade = std::make_unique<ConfigUpgradeWindow>(*convert, *services.dialogs, record.help());
        randUpgrade = std::make_unique<RecordUpgradeWindow>(*convert, *services.dialogs, record.help());
        newLineTool = std::make_unique<NewLineTool>();
    }
    ~Program() {
        // The windows go before the services and the record window they use, in the program's order.
        newLineTool.reset();
        randUpgrade.reset();
        configUpgrade.reset();
        convert.reset();
        folderChooser.reset();
        settings.reset();
        styleCenter.reset();
        configCommands.reset();
        configCenter.reset();
        file.reset();
        sound.reset();
        picture.reset();
        equations.reset();
        arithmetic.reset();
        combination.reset();
        password.reset();
        advancedDialog.reset();
        multi.reset();
        detail.reset();
        list.reset();
        range.reset();
        animations.reset();
        windows.reset();
        environment.reset();
        // Last, after every object that referred to its record window or services.
        shell.reset();
    }
    // The recording dialogs: tests queue file answers on them and read back the messages they were
    // shown.
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    // Polls, processing events, for up to 20 seconds until the record window's generation stops;
    // the test fails if it is still running then.
    void waitForJob() { QTRY_VERIFY_WITH_TIMEOUT(!shell.window->generation().isRunning(), 20000); }
    // Applies `snapshot` as a stored configuration, through the center as the menu entry does.
    void applyStored(const ConfigSnapshot& snapshot) {
        // Appends the snapshot to the document, then passes the count after the addition as the
        // position of the entry just appended, so that entry is selected and applied.
        configCenter->addCurrent(snapshot);
        configCenter->selectAndApply(configCenter->document().count());
    }
};

// "1 2 … n": a list of `n` items on one line.
QString numbersUpTo(int n) {
    // Example: n = 3 gives "1 2 3"; items are joined with single spaces and there is no trailing
    // space.
    QStringList items;
    for (int i = 1; i <= n; ++i)
        items << QString::number(i);
    return items.join(u' ');
}

// A list longer than a plain line edit keeps, four times over.
const QString kLongList = numbersUpTo(23333);

// Where a line edit sits, for the failure message: its name and its parents' names.
QString where(const QWidget* widget) {
    // Walks from the widget up through its parents and prepends each one, so the top-level window
    // comes first; an unnamed object shows its class name instead, for example
    // …/precisiont/QLineEdit.
    QStringList names;
    for (const QObject* object = widget; object; object = object->parent())
        names.prepend(object->objectName().isEmpty() ? QString::fromUtf8(object->metaObject()->className())
                                                     : object->objectName());
    return names.join(u'/');
}

}  // namespace

class TestWholeFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function; Program clears the folder again when it is built.
    void init() { ShellFixture::clearProgramFolder(); }

    // Every line edit of every window, drop-downs' and grid cells' editors included, keeps a text of any
    // length; only the listed fields have a deliberate limit of their own.
    void noWindowCutsTexts() {
        Program program;
        // Built here because Program does not build it, so its line edits are also in the walk
        // below.
        FontColourDialog fontDialog(FontChoice{QFont(), QColor(Qt::black)});
        // The grids' cell editors exist while a cell is edited.
        for (QWidget* widget : QApplication::allWidgets()) {
            // Skips views that cannot edit or have no model.
            auto* view = qobject_cast<QAbstractItemView*>(widget);
            if (!view || view->editTriggers() == QAbstractItemView::NoEditTriggers || !view->model())
                continue;
            // Opens a persistent editor on row 0, last column, of each editable view, so that a
            // cell editor exists for the walk to check.
            const QModelIndex cell = view->model()->index(0, view->model()->columnCount() - 1);
            if (view->model()->flags(cell).testFlag(Qt::ItemIsEditable))
                view->openPersistentEditor(cell);
        }
        // The only field expected to keep a limit of its own; every other line edit must report
        // TextField::kUnlimited.
        const QHash<QString, int> deliberate = {{"worksheettitle", WorksheetDialog::kTitleTypingLimit}};
        int edits = 0;
        int cellEditors = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            // A spin box's number is bounded by its range.
            if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                continue;
            ++edits;
            // A persistent editor sits in the view's viewport, whose parent is the view, so a
            // grandparent that is an item view marks a cell editor.
            if (qobject_cast<QAbstractItemView*>(edit->parentWidget() ? edit->parentWidget()->parentWidget()
                                                                      : nullptr))
                ++cellEditors;
            // Names not in the table fall back to kUnlimited.
            const int expected = deliberate.value(edit->objectName(), TextField::kUnlimited);
            QVERIFY2(edit->maxLength() == expected,
                     qPrintable(QString("%1 keeps %2 characters").arg(where(edit)).arg(edit->maxLength())));
        }
        // The walk reached the program's inputs, the drop-downs' and the cells' editors among them.
        QVERIFY(edits > 60);
        // Fails if none of the editors opened above took part in the walk.
        QVERIFY(cellEditors > 0);
        // Checks one known drop-down's editor by name, independently of the walk, against Qt's own
        // default.
        QVERIFY(program.range->findChild<QComboBox*>("precisiont")->lineEdit()->maxLength() !=
                kQtDefaultLimit);
    }

    // "导入" of a one-line list longer than a plain line edit keeps: every item arrives. A line beyond what
    // the one-line input takes is refused with a message, the input left as it was.
    void listImport_data() {
        // The rows probe the bound from both sides: exactly kLongestImportedLine characters is
        // taken, and one more is refused.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        // kLongList is 105559 digits plus 23332 spaces, 128891 characters, about 3.9 times
        // kQtDefaultLimit.
        QTest::newRow("1 … 23333") << kLongList << true;
        QTest::newRow("at the bound") << QString(ListWindowLogic::kLongestImportedLine, u'x') << true;
        QTest::newRow("beyond the bound")
            << QString(ListWindowLogic::kLongestImportedLine + 1, u'x') << false;
    }
    void listImport() {
        QFETCH(QString, line);
        QFETCH(bool, taken);
        Program program;
        program.windows->switchTo(program.list->info().menuName);
        const QString path = QDir(ProgramFolder::path()).filePath("long list.txt");
        // Only the first line counts as the one-line input: the checks below compare the input
        // with the first line alone, so the following "2 3" line must not reach it.
        writeBytes(path, line.toUtf8() + "\r\n2 3\r\n");
        // The path is queued as the answer to the file dialog that importSet opens.
        program.dialogs().fileAnswers.enqueue(path);
        program.list->importSet();
        if (taken) {
            QCOMPARE(program.dialogs().messages(), QStringList());
            // The sizes are compared before the texts, so a cut shows up as two lengths rather
            // than a diff of more than 100000 characters.
            QCOMPARE(program.list->inputs().randomItem.size(), line.size());
            QCOMPARE(program.list->inputs().randomItem, line);
        } else {
            QCOMPARE(
                program.dialogs().messages(),
                QStringList{QString("导入|文件“%1”的第一行有%2个字符，单行的随机数集合最多导入200000个字符，"
                                    "未导入。请把各个随机数分行写入文件，勾选“多行”后再导入。")
                                .arg(path)
                                .arg(line.size())});
            // A refused import leaves the input holding the form's prompt, its state before the
            // import.
            QCOMPARE(program.list->inputs().randomItem, ListForm::itemPrompt());
        }
    }

    // A stored list configuration comes back into the window whole.
    void listConfigurationAppliedWhole() {
        Program program;
        ConfigSnapshot stored = ConfigSamples::list();
        stored.request.randomItem = kLongList;
        program.applyStored(stored);
        QCOMPARE(program.windows->current(), program.list.get());
        // Both the visible input and the configuration read back from the window must hold all
        // 128891 characters.
        QCOMPARE(program.list->inputs().randomItem, kLongList);
        QCOMPARE(program.list->readConfig()->request.randomItem, kLongList);
    }

    // The exclusion of 1 … 19999 over 1 … 20000, applied from a configuration and confirmed in the
    // advanced dialog, leaves 20000 alone to draw.
    void rangeExclusionAppliedWhole() {
        Program program;
        ConfigSnapshot stored = ConfigSamples::range();
        // Range 1 to 20000, precision 1, six values with repeats allowed; excluding 1 to 19999
        // leaves 20000 as the only value, so all six results must be 20000.
        stored.request.smallValue = "1";
        stored.request.bigValue = "20000";
        stored.request.precision = "1";
        stored.request.count = "6";
        stored.request.allowRepeat = true;
        // Starts from a default entry, so no other field of the sample's advanced settings is
        // carried over.
        stored.request.advanced = AdvancedEntry();
        stored.request.advanced.RemoveUse = true;
        stored.request.advanced.RemoveForm = RemoveFormKind::List;
        // The exclusion list is 108887 characters (88889 digits plus 19998 spaces), past
        // kQtDefaultLimit.
        stored.request.advanced.RemoveContent = numbersUpTo(19999);
        program.applyStored(stored);
        QCOMPARE(program.windows->current(), program.range.get());
        QCOMPARE(program.range->readRequest().advanced.RemoveContent, numbersUpTo(19999));

        // The user looks at the exclusion and confirms it.
        QTest::mouseClick(program.range->findChild<QLabel*>("randomhigh"), Qt::LeftButton);
        QVERIFY(program.advancedDialog->isVisible());
        // Confirming stores the exclusion in the shared table under the range context; it must
        // still be whole there.
        program.advancedDialog->findChild<QPushButton*>("ok")->click();
        QVERIFY(!program.advancedDialog->isVisible());
        QCOMPARE(program.advanced.entry(AdvancedContext::RangeNumbers).RemoveContent, numbersUpTo(19999));

        // Generation runs as a job, so the result is read only after waitForJob, and no message
        // may have been shown.
        QVERIFY(program.range->generate());
        program.waitForJob();
        QCOMPARE(program.dialogs().messages(), QStringList());
        QCOMPARE(ValueList::values(program.shell.window->randomvalue()->wholeText()),
                 QStringList(6, "20000"));
    }

    // The worksheet title: typing stops at its limit; a longer title the program hands over stays whole.
    void worksheetTitleLimitsTypingOnly() {
        Program program;
        // The worksheet dialog is looked up as a child of the arithmetic window.
        auto* dialog = program.arithmetic->findChild<WorksheetDialog*>();
        QVERIFY(dialog);
        auto* title = dialog->findChild<QLineEdit*>("worksheettitle");
        const QString longTitle(WorksheetDialog::kTitleTypingLimit + 50, u'题');
        // A title 50 characters over the typing limit, handed over by the program, is shown whole.
        dialog->showDialog(longTitle, 3);
        QCOMPARE(title->text(), longTitle);
        // Moves the cursor to the end without selecting, so the typed keys would append rather
        // than replace.
        title->end(false);
        // Typing adds nothing to a text already past the limit.
        QTest::keyClicks(title, "abc");
        QCOMPARE(title->text(), longTitle);

        dialog->showDialog("练习", 3);
        title->clear();
        // Typing 20 characters more than the limit into an empty title keeps exactly the limit's
        // worth.
        QTest::keyClicks(title, QString(WorksheetDialog::kTitleTypingLimit + 20, u'x'));
        QCOMPARE(title->text(), QString(WorksheetDialog::kTitleTypingLimit, u'x'));
    }
};

QTEST_MAIN(TestWholeFields)
#include "test_whole_fields.moc"
