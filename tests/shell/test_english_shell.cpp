// SPDX-License-Identifier: GPL-3.0-or-later
// The record window, its dialogs, the tools and the animation settings in English: no Chinese text is
// shown or spoken, messages come out in English, and what is stored stays as the Chinese interface
// stores it.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "ShellFixture.h"
#include "animation/gui/ColourAnimationDialog.h"
#include "animation/gui/CountdownWindow.h"
#include "animation/gui/ProcessAnimationDialog.h"
#include "animation/gui/ProcessAnimationWindow.h"
#include "animation/gui/SoundAnimationDialog.h"
#include "documents/ConfigDocument.h"
#include "documents/StyleDocument.h"
#include "forms/RangeForm.h"
#include "platform/IniFile.h"
#include "platform/gui/CompanionWindow.h"
#include "platform/gui/FontColourDialog.h"
#include "processing/gui/SearchDialog.h"
#include "processing/gui/SortDialog.h"
#include "processing/gui/StatisticsDialog.h"
#include "processing/gui/TextViewer.h"
#include "services/JobMessages.h"
#include "services/JobSignalling.h"
#include "services/WaitPages.h"
#include "shell/FloatWindow.h"
#include "shell/TrayMenu.h"
#include "support/EnglishInterface.h"
#include "tools/gui/ConfigUpgradeWindow.h"
#include "tools/gui/FileConvert.h"
#include "tools/gui/FolderChooser.h"
#include "tools/gui/NewLineTool.h"
#include "tools/gui/RecordUpgradeWindow.h"
#include "tools/gui/SettingsDialog.h"
#include "widgets/InputDialog.h"

namespace {
using Build = std::function<std::unique_ptr<QWidget>()>;

// The Chinese texts of `root` and its widgets, leaving out the widgets under `others`: windows and panels
// of other parts of the program that live inside these windows, whose texts their own tests check.
QStringList chineseTextsOutside(const QWidget* root, const QList<const QWidget*>& others) {
    const auto outside = [&others](const QWidget* widget) {
        for (const QWidget* other : others) {
            if (other == widget || other->isAncestorOf(widget))
                return false;
        }
        return true;
    };
    QStringList found;
    EnglishInterface::detail::noteWidget(found, root);
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (outside(widget))
            EnglishInterface::detail::noteWidget(found, widget);
    }
    found.removeDuplicates();
    return found;
}

// The windows that a window owns (the record window's processing dialogs and the like): each is checked
// on its own, by this test or by the test of its part.
QList<const QWidget*> othersIn(const QWidget* root) {
    QList<const QWidget*> others;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow())
            others.append(widget);
    }
    return others;
}

// No Chinese text left in `window`; the failure lists every text found.
#define VERIFY_ENGLISH(window)                                                   \
    do {                                                                         \
        const QStringList found = chineseTextsOutside(window, othersIn(window)); \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));    \
    } while (false)

template <typename T, typename... Args>
std::unique_ptr<QWidget> made(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}
}  // namespace
Q_DECLARE_METATYPE(Build)

class TestEnglishShell : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    std::unique_ptr<FileConvert> fileConvert;
    // Empty documents for the settings dialog: no configuration or style to choose.
    ConfigDocument configs;
    StyleDocument styles;

    RecordWindow& record() { return *fixture.window; }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(EnglishInterface::install());
        ShellFixture::clearProgramFolder();
        fixture.open();
        fileConvert =
            std::make_unique<FileConvert>(record().signalling(), *fixture.services.dialogs, record().help());
    }
    void cleanupTestCase() {
        fileConvert.reset();
        fixture.reset();
    }

    // The record window with its menu bar and popup menus; its tabs show their default names in English.
    void recordWindow() {
        VERIFY_ENGLISH(&record());
        const QTabBar* tabs = record().randomtab();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Default"));
        QCOMPARE(tabs->tabText(1), QString("New"));
    }

    void windows_data() {
        QTest::addColumn<Build>("build");
        DialogService& dialogs = *fixture.services.dialogs;
        IHelp& help = record().help();
        FileConvert& convert = *fileConvert;
        QTest::newRow("search") << Build([] {
            auto search = std::make_unique<SearchDialog>();
            search->showForSearch();
            return std::unique_ptr<QWidget>(std::move(search));
        });
        QTest::newRow("sort") << Build([] { return made<SortDialog>(); });
        QTest::newRow("statistics settings") << Build([] { return made<StatisticsDialog>(); });
        QTest::newRow("statistics viewer") << Build([] { return made<TextViewer>(); });
        QTest::newRow("float window") << Build([] { return made<FloatWindow>(); });
        QTest::newRow("generation wait page") << Build([] { return made<TFMakeLoad>(); });
        QTest::newRow("processing wait page") << Build([] { return made<TFDealLoad>(); });
        QTest::newRow("font dialog") << Build([] { return made<FontColourDialog>(FontChoice{}); });
        QTest::newRow("helper companion") << Build([] { return made<CompanionWindow>(); });
        using Target = ColourAnimationSettings::Target;
        for (const auto& [name, target] :
             {std::pair{"generation text colours", Target::GenerationText},
              std::pair{"generation background colours", Target::GenerationBackground},
              std::pair{"record text colours", Target::RecordText},
              std::pair{"record background colours", Target::RecordBackground}}) {
            QTest::newRow(name) << Build([&dialogs, &help, target] {
                auto colours = std::make_unique<ColourAnimationDialog>(dialogs, help);
                colours->showFor(target);
                return std::unique_ptr<QWidget>(std::move(colours));
            });
        }
        for (const auto& [name, kind] :
             {std::pair{"generation animation", MakingAnimation::Kind::InMaking},
              std::pair{"automatic generation", MakingAnimation::Kind::AutoRand}}) {
            QTest::newRow(name) << Build([&dialogs, kind] {
                auto making = std::make_unique<ProcessAnimationDialog>(dialogs);
                making->showFor(kind);
                return std::unique_ptr<QWidget>(std::move(making));
            });
        }
        QTest::newRow("animation show") << Build([] { return made<ProcessAnimationWindow>(); });
        QTest::newRow("countdown") << Build([] {
            auto countdown = std::make_unique<CountdownWindow>();
            countdown->setCount(3);
            return std::unique_ptr<QWidget>(std::move(countdown));
        });
        QTest::newRow("sounds") << Build([&dialogs] {
            auto sounds = std::make_unique<SoundAnimationDialog>(dialogs);
            sounds->showDialog();
            return std::unique_ptr<QWidget>(std::move(sounds));
        });
        QTest::newRow("configuration upgrade") << Build(
            [&convert, &dialogs, &help] { return made<ConfigUpgradeWindow>(convert, dialogs, help); });
        QTest::newRow("record file upgrade") << Build(
            [&convert, &dialogs, &help] { return made<RecordUpgradeWindow>(convert, dialogs, help); });
        QTest::newRow("line break converter") << Build([] { return made<NewLineTool>(); });
        for (const char* purpose : {"config", "randsavepath"}) {
            QTest::newRow(
                qPrintable(QStringLiteral("folder chooser for %1").arg(QString::fromLatin1(purpose))))
                << Build([purpose] {
                       auto chooser = std::make_unique<FolderChooser>();
                       chooser->showFor(QString::fromLatin1(purpose));
                       return std::unique_ptr<QWidget>(std::move(chooser));
                   });
        }
        using Purpose = SettingsDialog::Purpose;
        for (const auto& [name, purpose] : {std::pair{"settings: time-out", Purpose::Timeout},
                                            std::pair{"settings: mode", Purpose::DefaultMode},
                                            std::pair{"settings: configuration", Purpose::DefaultConfig},
                                            std::pair{"settings: styles", Purpose::DefaultStyle}}) {
            QTest::newRow(name) << Build([this, &dialogs, &help, purpose] {
                auto settings = std::make_unique<SettingsDialog>(dialogs, help, configs, styles);
                settings->showFor(purpose);
                return std::unique_ptr<QWidget>(std::move(settings));
            });
        }
    }
    void windows() {
        QFETCH(Build, build);
        const std::unique_ptr<QWidget> window = build();
        VERIFY_ENGLISH(window.get());
    }

    // The tray menu, also the float window's context menu.
    void trayMenu() {
        TrayMenu tray(record(), fixture.services);
        VERIFY_ENGLISH(tray.menu());
    }

    // The name dialog as a new tab asks for it, and its refusal of an empty name.
    void tabNameDialog() {
        fixture.dialogs().shown.clear();
        record().menus().addTab->trigger();
        InputDialog& input = record().nameDialog();
        QVERIFY(input.isVisible());
        VERIFY_ENGLISH(&input);
        QCOMPARE(input.windowTitle(), QString("Enter the name of the new tab"));
        QTest::mouseClick(input.findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCOMPARE(fixture.dialogs().messages(), QStringList{"Warning|Please enter the name of the new tab!"});
        input.close();
        // Configuration names hold no underscore, whether their window asks in Chinese or in English.
        for (const QString& purpose :
             {QString("更改的配置名称"), QCoreApplication::translate("ConfigCenter", "更改的配置名称")})
            QVERIFY(!InputCheck::problem(purpose, "a_b").isEmpty());
    }

    // Texts that the windows show from the logic: job messages and input checks.
    void logicTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::newRow("processing page")
            << JobMessages::dealingPage("sort").text << "Sorting random numbers, please wait…";
        QTest::newRow("cancel") << JobMessages::dealingCancel("RecordSet", "delrepeat").text
                                << "Removing duplicates was cancelled!";
        QTest::newRow("time-out") << JobMessages::timeout("DataSet", "filter").title
                                  << "Processing Timed Out";
        RangeForm::Inputs range;
        range.bigValue = "1";
        range.precision = "1";
        QTest::newRow("range input") << RangeForm::checkNumberPage(range).error
                                     << "The minimum cannot be empty!";
        QTest::newRow("number named in the message")
            << RangeForm::decimalProblem("x", QCoreApplication::translate("RangeForm", "最大值"))
            << "Maximum is not a valid number!";
    }
    void logicTexts() {
        QFETCH(QString, text);
        QFETCH(QString, english);
        QCOMPARE(text, english);
    }

    // A tab added in English is stored under the Chinese default name of the first tab, byte for byte as
    // the Chinese interface stores it.
    void tabNamesStoredUnchanged() {
        record().menus().addTab->trigger();
        InputDialog& input = record().nameDialog();
        input.findChild<QLineEdit*>("information")->setText("Second");
        QTest::mouseClick(input.findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCOMPARE(record().randomtab()->tabText(1), QString("Second"));
        QCOMPARE(ShellFixture::readFile("recordoption.ini"), QByteArray("[main]\r\ngroup=默认 Second\r\n"));
    }

    // The time-out switched to milliseconds through the English unit box is stored as in Chinese.
    void timeoutStoredUnchanged() {
        ShellFixture::writeFile("timepass.dat", "2000 s\r\n");
        SettingsDialog settings(*fixture.services.dialogs, record().help(), configs, styles);
        settings.showFor(SettingsDialog::Purpose::Timeout);
        auto* units = settings.findChild<QComboBox*>("xunits");
        QCOMPARE(units->currentText(), QString("seconds"));
        units->setCurrentText("milliseconds");
        QCOMPARE(settings.findChild<QLineEdit*>("xtime")->text(), QString("2000"));
        settings.okClick();
        QCOMPARE(ShellFixture::readFile("timepass.dat"), QByteArray("2000 ms\r\n"));
    }
};

QTEST_MAIN(TestEnglishShell)
#include "test_english_shell.moc"
