// SPDX-License-Identifier: GPL-3.0-or-later
// Renews the manual's pictures: builds the real windows as the program does, over a temporary program
// folder, fills them with a little sample input and saves QWidget::grab() of each as a PNG in the
// folder given as the first argument. Run under Xvfb by scripts/help-screenshots.sh.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <cstdio>

#include "ShotTools.h"
#include "documents/ConfigFile.h"
#include "documents/gui/ConfigCenter.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/ListWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/RangeWindow.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/RecordEditor.h"
#include "shell/RecordWindow.h"
#include "shell/StartupWiring.h"
#include "support/RecordingServices.h"
#include "tools/gui/NewLineTool.h"

namespace {

using ShotTools::save;
using ShotTools::settle;
using ShotTools::together;

// Looks a descendant up by object name. A missing one is reported on stderr and null is returned,
// so callers skip that step and the shot is still saved.
template <typename T>
T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        std::fprintf(stderr, "no control %s in %s\n", name, qPrintable(window.objectName()));
    return found;
}

// Typing as a user does: the edit's prompt text goes when it takes the focus.
void type(QWidget& window, const char* name, const QString& text) {
    // Pending events are processed after the focus change, so the prompt text is gone before the
    // text is set. A control that is neither QLineEdit nor QComboBox only takes the focus.
    if (QWidget* edit = child<QWidget>(window, name)) {
        edit->setFocus();
        QCoreApplication::processEvents();
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->setText(text);
        else if (auto* box = qobject_cast<QComboBox*>(edit))
            box->setEditText(text);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    // Without an output folder the program exits with 2, having only created the application.
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorvane-help-shots OUTPUT-FOLDER\n");
        return 2;
    }
    ShotTools::folder() = QString::fromLocal8Bit(argv[1]);
    // The program folder is prepared before any window is built, since the config center opens
    // ConfigFile::path() below.
    ProgramFolder::prepare(ProgramFolder::defaultShippedFolder());

    PlatformServices services = recordingServices();
    RecordWindow record(services, {});
    AdvancedTable advanced;
    // One services object, record window and advanced table are shared by all mode windows through
    // this environment.
    ModeEnvironment environment = StartupWiring::modeEnvironment(record, services, advanced);
    ModeWindows windows(environment);
    RangeWindow rangeWindow(environment);
    ListWindow listWindow(environment);
    PartDetailDialog detailDialog(*services.dialogs, record.help(), listWindow.query());
    CombinationWindow combinationWindow(environment, detailDialog, record.nameDialog());
    windows.add(&rangeWindow);
    windows.add(&listWindow);
    windows.add(&combinationWindow);
    ConfigCenter configCenter(*services.dialogs, record.nameDialog(), record.help());
    configCenter.open(ConfigFile::path());

    bool ok = true;
    record.show();
    windows.show(&rangeWindow);
    settle();
    // The range window with a first result in both boxes.
    type(rangeWindow, "smallvalue", QStringLiteral("1"));
    type(rangeWindow, "bigvalue", QStringLiteral("100"));
    type(rangeWindow, "precisiont", QStringLiteral("1"));
    type(rangeWindow, "randomcount", QStringLiteral("10"));
    // Generate is clicked twice. Each click waits until the record text is longer than it was
    // before that click, so both results are in the record when it is grabbed.
    for (int run = 0; run < 2; ++run) {
        const qsizetype before = record.randrecord()->text().size();
        if (auto* generate = child<QPushButton>(rangeWindow, "randombotton"))
            generate->click();
        settle([&record, before] { return record.randrecord()->text().size() > before; });
    }
    settle();
    // Each save's result is ANDed into ok. A failed picture makes the exit code 1, while the later
    // shots are still taken.
    ok &= save(together({&rangeWindow, &record}), "record-range");

    windows.show(&listWindow);
    settle();
    type(listWindow, "randomitem", QStringLiteral("张三 李四 王五 赵六 孙七 周八"));
    type(listWindow, "randomcount", QStringLiteral("3"));
    if (auto* repeat = child<QCheckBox>(listWindow, "randomrepeat"))
        repeat->setChecked(false);
    settle();
    ok &= save(listWindow.grab().toImage(), "list");

    windows.show(&combinationWindow);
    settle();
    ok &= save(combinationWindow.grab().toImage(), "combination");

    configCenter.show();
    // Row 1 is selected so the shot shows a configuration chosen. The center is hidden afterwards,
    // before the next window.
    configCenter.selectRow(1);
    settle();
    ok &= save(configCenter.grab().toImage(), "config-center");
    configCenter.hide();

    NewLineTool newLineTool;
    newLineTool.show();
    if (auto* content = child<RecordEditor>(newLineTool, "convertcontent"))
        content->setText(QStringLiteral("张三\r\n李四\r\n王五\r\n赵六"));
    if (auto* two = child<QRadioButton>(newLineTool, "twoblank"))
        two->setChecked(true);
    newLineTool.convert();
    // The grab waits until isConverting() is false, so the picture holds the converted text rather
    // than a conversion under way.
    settle([&newLineTool] { return !newLineTool.isConverting(); });
    ok &= save(newLineTool.grab().toImage(), "newline");
    return ok ? 0 : 1;
}
