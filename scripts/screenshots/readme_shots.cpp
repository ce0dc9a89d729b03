// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the README's pictures of the main windows: builds the real windows as the program does, over a
// temporary program folder, applies the shipped example configurations, generates, and saves what stands
// on the screen as PNGs in the folder given as the first argument. With --lang en it makes the English
// picture instead. Run under Xvfb by scripts/screenshots.sh.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <cstdio>

#include "ShotTools.h"
#include "documents/ConfigFile.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/ConfigCommands.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ArithmeticWindow.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PasswordWindow.h"
#include "modes/gui/RangeWindow.h"
#include "platform/InterfaceLanguage.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "platform/gui/ProgramPicture.h"
#include "processing/gui/DataSortStatCommands.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/StatisticsDialog.h"
#include "processing/gui/TextViewer.h"
#include "shell/RecordMenus.h"
#include "shell/RecordWindow.h"
#include "shell/StartupWiring.h"
#include "support/RecordingServices.h"

namespace {

using ShotTools::save;
using ShotTools::settle;
using ShotTools::together;

// Typing as a user does: the edit's prompt text goes when it takes the focus.
void type(QWidget& window, const char* name, const QString& text) {
    QWidget* edit = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!edit) {
        std::fprintf(stderr, "no input %s in %s\n", name, qPrintable(window.objectName()));
        return;
    }
    edit->setFocus();
    QCoreApplication::processEvents();
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(edit))
        box->setEditText(text);
}

// Presses the window's generation button and waits until the record has grown.
void generate(ModeWindow& window, RecordWindow& record) {
    const qsizetype before = record.randrecord()->text().size();
    window.randombotton()->click();
    settle([&record, before] { return record.randrecord()->text().size() > before; });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setWindowIcon(ProgramPicture::icon());
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorvane-readme-shots OUTPUT-FOLDER [--lang en]\n");
        return 2;
    }
    ShotTools::folder() = QString::fromLocal8Bit(argv[1]);
    const bool english = argc > 3 && qstrcmp(argv[2], "--lang") == 0 && qstrcmp(argv[3], "en") == 0;
    if (english && !InterfaceLanguage::install(InterfaceLanguage::Language::English)) {
        std::fprintf(stderr, "the English translation is missing\n");
        return 1;
    }
    ProgramFolder::prepare(ProgramFolder::defaultShippedFolder());

    PlatformServices services = recordingServices();
    RecordWindow record(services, {});
    AdvancedTable advanced;
    ModeEnvironment environment = StartupWiring::modeEnvironment(record, services, advanced);
    ModeWindows windows(environment);
    RangeWindow rangeWindow(environment);
    ListWindow listWindow(environment);
    PartDetailDialog detailDialog(*services.dialogs, record.help(), listWindow.query());
    MultiPartWindow multiWindow(environment, detailDialog, record.nameDialog());
    PasswordWindow passwordWindow(environment);
    CombinationWindow combinationWindow(environment, detailDialog, record.nameDialog());
    ArithmeticWindow arithmeticWindow(environment);
    for (ModeWindow* window : std::initializer_list<ModeWindow*>{
             &rangeWindow, &listWindow, &passwordWindow, &multiWindow, &combinationWindow, &arithmeticWindow})
        windows.add(window);
    ConfigCenter configCenter(*services.dialogs, record.nameDialog(), record.help());
    configCenter.open(ConfigFile::path());
    ConfigCommands configCommands(windows, configCenter, advanced);
    configCommands.setMenus();
    // The statistics dialog chooses its way by the showing mode window, as in the program.
    QObject::connect(
        &windows, &ModeWindows::currentChanged, &record.sortStat(),
        [&record](ModeWindow* window) { record.sortStat().setShowingModeTag(window->modeTag()); });

    bool ok = true;
    record.show();
    windows.show(&rangeWindow);
    settle();
    // The range window with two batches of results in the record.
    type(rangeWindow, "smallvalue", QStringLiteral("1"));
    type(rangeWindow, "bigvalue", QStringLiteral("100"));
    type(rangeWindow, "precisiont", QStringLiteral("1"));
    type(rangeWindow, "randomcount", QStringLiteral("10"));
    generate(rangeWindow, record);
    generate(rangeWindow, record);
    settle();
    if (english)
        return save(together({&rangeWindow, &record}), "english") ? 0 : 1;
    ok &= save(together({&rangeWindow, &record}), "record-range");

    // The shipped example configurations: 2 draws lots from a list, 5 seat numbers (multi-part),
    // 6 additions below 100.
    const auto shoot = [&](int configuration, ModeWindow& window, const char* name) {
        record.setRecordText(QString());
        configCenter.selectAndApply(configuration);
        configCenter.hide();
        settle();
        for (int run = 0; run < 3; ++run)
            generate(window, record);
        settle();
        ok &= save(together({&window, &record}), name);
    };
    shoot(2, listWindow, "list");
    shoot(5, multiWindow, "multi");
    shoot(6, arithmeticWindow, "arithmetic");

    // Statistics of 500 values of 1 to 20, with the chart.
    record.setRecordText(QString());
    windows.show(&rangeWindow);
    type(rangeWindow, "smallvalue", QStringLiteral("1"));
    type(rangeWindow, "bigvalue", QStringLiteral("20"));
    type(rangeWindow, "precisiont", QStringLiteral("1"));
    type(rangeWindow, "randomcount", QStringLiteral("500"));
    generate(rangeWindow, record);
    settle();
    record.menus().stat->trigger();
    StatisticsDialog& dialog = record.sortStat().statDialog();
    for (const char* box :
         {"statrecordcount", "statrowcount", "statminvalue", "statmaxvalue", "stataverage", "statsum"})
        if (QCheckBox* check = dialog.box(box))
            check->setChecked(true);
    dialog.statButton()->click();
    TextViewer& reader = record.sortStat().reader();
    settle([&reader] { return reader.isVisible(); });
    settle();
    ok &= save(reader.grab().toImage(), "statistics");
    return ok ? 0 : 1;
}
