// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "ModeEnvironment.h"
#include "modes/ModeInfo.h"
#include "services/WaitPageSwitches.h"

class ModeWindow;
class QAction;
class QTimer;

// The mode windows that exist, the one showing, switching between them and the menu items that act
// on all of them at once (wait pages, helper, float window). Menu items whose windows do not exist
// yet reach the program through commandRequested().
class ModeWindows final : public QObject {
    Q_OBJECT
public:
    // `environment` must outlive the registry.
    explicit ModeWindows(ModeEnvironment& environment, QObject* parent = nullptr);

    // Registers a window under its kind and wires its menu. The window must outlive the registry's use.
    void add(ModeWindow* window);
    ModeWindow* window(ModeKind kind) const;
    // By mode tag or own menu item name ("fwmode", "imgmode").
    ModeWindow* window(const QString& name) const;
    ModeWindow* current() const { return m_current; }

    // Shows `window` with its placement and makes it the current one (start-up, default mode).
    void show(ModeWindow* window);
    // The start-up window: the window of the mode tag in softquery.ini (section "mode", key "default",
    // "fwmode" when missing). A tag whose window does not exist (yet), or no mode tag at all, shows the
    // range window, so that the program never starts without a mode window.
    void showDefault();
    ModeWindow* defaultWindow(const QString& tag) const;
    // A mode item: hides the current window, shows the target. Nothing for the current window's own
    // item or a window that does not exist; false then.
    bool switchTo(const QString& name);
    // F1 of the record window and the result windows: presses the showing window's generate button.
    void pressGenerate();

    // The twenty wait-page items of the registered windows, in the order of the ten kinds.
    WPMenu waitPageMenu() const;

    // While "粘附" is on: moves the first showing of the range, list, multi-dimension, password,
    // arithmetic and equation windows so that it sits on the record window, centred (halves to even).
    // Runs by the single-shot timer `timemoving`, started by the move and resize events of the record
    // window and the move and show events of those windows: no polling.
    void attach();
    // "对接": the first showing of the range, list, multi-dimension and password windows and the record
    // window, stacked in the middle of the screen, the mode window on top. Nothing when none shows.
    void dock();

    // The addresses behind the three web items (the product's own, unless replaced).
    QString microblogAddress;
    QString blogAddress;
    QString videoAddress;
    // The item named `name` ("showinghelper", ...) of every registered window.
    QList<QAction*> items(const QString& name) const;

    ModeEnvironment& environment() const { return m_environment; }

Q_SIGNALS:
    // A menu command whose target lives elsewhere. `command` is the item's name, or for some items a
    // shared one: "colourAnimation" (argument: the setting name), "help" and "about" (the registry itself
    // answers them with the help file and the about box), "configEntry" (argument: the entry's caption);
    // otherwise the item's own name
    // ("configmanaging", "configadding", "inmakinganimate", "passtimesetting", ...).
    void commandRequested(ModeWindow* window, const QString& command, const QString& argument);
    // A mode window was closed: the program ends.
    void quitRequested();
    // A registered window's generate protocol before its job starts, and its "高级" link (ModeWindow's
    // signals of the same names).
    void aboutToGenerate(ModeWindow* window);
    void advancedRequested(int context);
    // `window` became the showing one (start-up, switching).
    void currentChanged(ModeWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A setting that could not be saved is reported, naming its file.
    void reportSettingFailure(const QString& failure);
    void wire(ModeWindow* window);
    void toggleMaking();
    void toggleDealing();
    void syncChecks();

    bool attaching() const;

    ModeEnvironment& m_environment;
    QWidget& m_record;
    PlatformServices& m_services;
    QList<ModeWindow*> m_windows;  // indexed by ModeKind; nullptr where none
    ModeWindow* m_current = nullptr;
    QTimer* m_timemoving = nullptr;
    bool m_helperShown = false;
    bool m_floatShown = false;
};
