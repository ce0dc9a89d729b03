// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "../shell/ShellFixture.h"
#include "engine/AdvancedParams.h"
#include "forms/PartGridModel.h"
#include "modes/gui/CombinationWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/MultiPartWindow.h"
#include "modes/gui/MultiRowPopup.h"
#include "modes/gui/PartDetailDialog.h"
#include "modes/gui/PartGridPanel.h"
#include "modes/gui/PartGridView.h"
#include "shell/StartupWiring.h"
#include "widgets/InputDialog.h"

// The multi-dimension and combination windows with their shared detail dialog and popup, on a record
// window over recording services. Only the window under test is shown.
struct DwFixture {
    ShellFixture shell;
    AdvancedTable advanced;
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<MultiRowPopup> popup;
    std::unique_ptr<PartDetailDialog> query;
    std::unique_ptr<MultiPartWindow> dw;
    std::unique_ptr<CombinationWindow> cp;
    QList<int> advancedShown;

    // Opens both windows and shows the combination window when `combination`, else the other one.
    ModeWindow& open(bool combination = false) {
        RecordWindow& record = shell.open();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        QObject::connect(windows.get(), &ModeWindows::advancedRequested,
                         [this](int context) { advancedShown.append(context); });
        popup = std::make_unique<MultiRowPopup>();
        query = std::make_unique<PartDetailDialog>(*shell.services.dialogs, record.help(), *popup);
        dw = std::make_unique<MultiPartWindow>(*environment, *query, record.nameDialog());
        cp = std::make_unique<CombinationWindow>(*environment, *query, record.nameDialog());
        windows->add(dw.get());
        windows->add(cp.get());
        ModeWindow& shown = combination ? static_cast<ModeWindow&>(*cp) : *dw;
        shown.show();
        return shown;
    }
    void reset() {
        query.reset();
        dw.reset();
        cp.reset();
        popup.reset();
        environment.reset();
        windows.reset();
        advanced = AdvancedTable();
        advancedShown.clear();
        shell.reset();
    }

    ModeWindow& shown() { return cp && cp->isVisible() ? static_cast<ModeWindow&>(*cp) : *dw; }
    PartGridPanel& grid() { return cp && cp->isVisible() ? cp->grid() : dw->grid(); }
    PartGridModel& model() { return grid().model(); }
    PartGridView* view() { return grid().view(); }
    template <typename T = QWidget>
    T* child(const QString& name) {
        return shown().findChild<T*>(name);
    }
    template <typename T = QWidget>
    T* dialogChild(const QString& name) {
        return query->findChild<T*>(name);
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    RecordWindow& record() { return *shell.window; }
    void waitForJob() { QTRY_VERIFY_WITH_TIMEOUT(!record().generation().isRunning(), 20000); }

    // A row's type as the drop-down list sets it.
    void choose(int row, const QString& type) { QVERIFY(model().setData(model().index(row, 1), type)); }
    // Selects a cell as a click or the keyboard does.
    void select(int row, int column) { view()->setCurrentIndex(model().index(row, column)); }
    // The group of the dialog that is showing; empty when the dialog is hidden.
    QString openGroup() {
        if (!query->isVisible())
            return {};
        for (const char* name : {"fwinfo", "ljinfo", "pwinfo", "idinfo"}) {
            if (dialogChild<QGroupBox>(name)->isVisible())
                return name;
        }
        return {};
    }
};
