// SPDX-License-Identifier: GPL-3.0-or-later
// The mode windows with the English translation installed: no Chinese text left in what they show or
// speak, English messages, and configurations stored exactly as the Chinese interface stores them.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "../shell/ShellFixture.h"
#include "AllModeWindows.h"
#include "documents/ConfigDocument.h"
#include "engine/AdvancedParams.h"
#include "engine/multidimension/MultiDimensionTypes.h"
#include "forms/PartGridModel.h"
#include "modes/gui/AdvancedDialog.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/EquationWindow.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/FileResultWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeConfigs.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/ModeHigh.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/MultiRowPopup.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PartGridView.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/PictureResultWindow.h"
#include "modes/gui/RangeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "modes/gui/SoundResultWindow.h"
#include "widgets/InputDialog.h"
#include "support/EnglishInterface.h"

namespace {

// Every window and dialog of the modes over one record window and recording services, with the
// advanced dialog.
struct Program : AllModeWindows {
    std::unique_ptr<AdvancedDialog> high;

    Program() { high = std::make_unique<AdvancedDialog>(advanced, shell.services, shell.window->help()); }
    ~Program() { high.reset(); }
    // The advanced dialog of `context` confirmed with exclusion off and the content left at the prompt of
    // the form `radio`: the table keeps the prompt as the content.
    void leavePrompt(int context, const char* radio) {
        high->showFor(context);
        auto* exclusion = find<QAbstractButton>(high.get(), "randomremove");
        exclusion->click();
        find<QAbstractButton>(high.get(), radio)->click();
        exclusion->click();
        find<QAbstractButton>(high.get(), "ok")->click();
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    template <typename T>
    T* find(QWidget* window, const char* name) {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
};

// While it lives, every text is shown as its Chinese source: the Chinese interface in a process whose
// English translation is installed (the newest translator is asked first).
class ChineseInterface final : public QTranslator {
public:
    ChineseInterface() { QCoreApplication::installTranslator(this); }
    ~ChineseInterface() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source);
    }
};

using Pick = QWidget* (*)(Program&);

struct Shown {
    const char* name;
    Pick pick;
};

// The windows and dialogs, each with what it shows of the user's data (nothing here).
const Shown kShown[] = {
    {"range", [](Program& p) -> QWidget* { return &p.window(ModeKind::Range); }},
    {"list", [](Program& p) -> QWidget* { return &p.window(ModeKind::List); }},
    {"multi-dimension", [](Program& p) -> QWidget* { return &p.window(ModeKind::MultiDimension); }},
    {"password", [](Program& p) -> QWidget* { return &p.window(ModeKind::Password); }},
    {"combination", [](Program& p) -> QWidget* { return &p.window(ModeKind::Combination); }},
    {"image", [](Program& p) -> QWidget* { return &p.window(ModeKind::Image); }},
    {"audio", [](Program& p) -> QWidget* { return &p.window(ModeKind::Audio); }},
    {"file", [](Program& p) -> QWidget* { return &p.window(ModeKind::File); }},
    {"arithmetic", [](Program& p) -> QWidget* { return &p.window(ModeKind::Arithmetic); }},
    {"equations", [](Program& p) -> QWidget* { return &p.window(ModeKind::Equation); }},
    {"image result",
     [](Program& p) -> QWidget* {
         return &static_cast<PictureModeWindow&>(p.window(ModeKind::Image)).result();
     }},
    {"audio result",
     [](Program& p) -> QWidget* {
         return &static_cast<SoundModeWindow&>(p.window(ModeKind::Audio)).result();
     }},
    {"file result",
     [](Program& p) -> QWidget* { return &static_cast<FileModeWindow&>(p.window(ModeKind::File)).result(); }},
    {"detail dialog", [](Program& p) -> QWidget* { return p.query.get(); }},
    {"multi-row popup", [](Program& p) -> QWidget* { return p.popup.get(); }},
    {"advanced dialog", [](Program& p) -> QWidget* { return p.high.get(); }},
};

// The configurations of every window that has them, as the configuration file stores them. The
// controls hold their start values (prompts among them), the arithmetic window a later type and layout.
QByteArray storedConfigurations() {
    Program program;
    ModeWindow& arithmetic = program.window(ModeKind::Arithmetic);
    program.find<QComboBox>(&arithmetic, "testtype")->setCurrentIndex(5);
    program.find<QComboBox>(&arithmetic, "testoption")->setCurrentIndex(1);
    ConfigDocument document;
    for (const ModeKind kind : {ModeKind::Range, ModeKind::List, ModeKind::MultiDimension, ModeKind::Password,
                                ModeKind::Combination, ModeKind::Arithmetic, ModeKind::Equation})
        document.add(ModeConfigs::forWindow(kind)->read(program.window(kind)));
    return document.document().toByteArray();
}

}  // namespace

Q_DECLARE_METATYPE(Pick)

class TestModesEnglish : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        ShellFixture::clearProgramFolder();
        QVERIFY(EnglishInterface::install());
    }

    void noChineseLeft_data() {
        QTest::addColumn<Pick>("pick");
        for (const Shown& shown : kShown)
            QTest::newRow(shown.name) << shown.pick;
    }
    void noChineseLeft() {
        QFETCH(Pick, pick);
        Program program;
        QWidget* window = pick(program);
        window->show();
        const QStringList found = EnglishInterface::chineseTexts(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The detail dialog's title and group captions follow the type and the unit of the grid.
    void detailDialogByType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("range") << PartTypeTexts::range() << "Range Details";
        QTest::newRow("list") << PartTypeTexts::list() << "List Details";
        QTest::newRow("password") << PartTypeTexts::password() << "Password Details";
        QTest::newRow("numbering") << PartTypeTexts::numbering() << "Numbering Details";
    }
    void detailDialogByType() {
        QFETCH(QString, type);
        QFETCH(QString, title);
        Program program;
        program.window(ModeKind::Combination).show();
        QVERIFY(program.query->openFor(type, QString()));
        QCOMPARE(program.query->windowTitle(), title);
        QCOMPARE(EnglishInterface::chineseTexts(program.query.get()), QStringList{});
    }

    // The drop-down lists show English and keep the stored values.
    void listsShowEnglishAndKeepValues() {
        Program program;
        auto* types = program.find<QComboBox>(&program.window(ModeKind::Arithmetic), "testtype");
        QCOMPARE(types->itemText(0), QString("Addition"));
        QCOMPARE(types->itemData(0).toString(), QString("加法"));
        auto* layouts = program.find<QComboBox>(&program.window(ModeKind::Arithmetic), "testoption");
        QCOMPARE(layouts->itemText(0), QString("a+b=(  )"));
        QCOMPARE(layouts->itemData(0).toString(), QString("a+b=(\u3000)"));
    }

    // The grid's drop-down list of types shows English and writes the stored value.
    void gridChoicesKeepValues() {
        Program program;
        ModeWindow& window = program.window(ModeKind::MultiDimension);
        window.show();
        auto* view = program.find<PartGridView>(&window, "maininfo");
        const QModelIndex type = view->model()->index(0, PartGridModel::TypeColumn);
        view->setCurrentIndex(type);
        view->edit(type);
        auto* choice = program.find<QComboBox>(view, "typechoice");
        QCOMPARE(choice->itemText(1), QString("List"));
        QCOMPARE(EnglishInterface::chineseTexts(choice), QStringList{});
        choice->setCurrentIndex(1);
        Q_EMIT choice->activated(1);
        QCOMPARE(type.data(Qt::EditRole).toString(), PartTypeTexts::list());
    }

    // A typical refusal of each kind of window comes out in English.
    void refusalsInEnglish_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("message");
        QTest::newRow("exclusion left empty") << true << "Warning|The values to exclude must not be empty!";
        QTest::newRow("worksheet before any exercise")
            << false
            << "Warning|There are no exercises to export yet: click \"Start\" to generate some first!";
    }
    void refusalsInEnglish() {
        QFETCH(bool, advanced);
        QFETCH(QString, message);
        Program program;
        if (advanced) {
            program.high->showFor(AdvancedContext::RangeNumbers);
            program.find<QAbstractButton>(program.high.get(), "randomremove")->click();
            program.find<QAbstractButton>(program.high.get(), "ok")->click();
        } else {
            ModeWindow& arithmetic = program.window(ModeKind::Arithmetic);
            arithmetic.show();
            arithmetic.findChild<QAction*>("worksheetexporting")->trigger();
        }
        QCOMPARE(program.dialogs().messages(), QStringList{message});
    }

    // A content left at its prompt is stored as the Chinese prompt and shown again in English.
    void exclusionPromptStoredInChinese() {
        Program program;
        program.leavePrompt(AdvancedContext::List, "removeform3");
        QCOMPARE(program.dialogs().messages(), QStringList{});
        QCOMPARE(program.advanced.entry(AdvancedContext::List).RemoveContent,
                 QString("在这里输入要排除随机数的列举集合，各随机数之间用空格隔开"));
        program.high->showFor(AdvancedContext::List);
        const QString shown = program.find<QLineEdit>(program.high.get(), "xremoveinfo")->text();
        QCOMPARE(shown, QString("Enter the values to exclude here, separated by spaces"));
        // What the user typed is kept as it is.
        QCOMPARE(ModeHigh::storedContent("1 2 3"), QString("1 2 3"));
        QCOMPARE(ModeHigh::shownContent("1 2 3"), QString("1 2 3"));
    }

    void configurationsStoredAsInChinese() {
        QByteArray chinese;
        {
            ChineseInterface source;
            chinese = storedConfigurations();
        }
        const QByteArray english = storedConfigurations();
        QVERIFY(chinese.contains("除法（整除）"));
        QVERIFY(chinese.contains("a÷(　)=c"));
        QCOMPARE(english, chinese);
    }
};

QTEST_MAIN(TestModesEnglish)
#include "test_modes_english.moc"
