// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <optional>

#include "ModeEnvironment.h"
#include "forms/ConfigSnapshot.h"
#include "forms/ModeForm.h"
#include "modes/ModeInfo.h"
#include "services/GenerationDriver.h"

class FeasibilityTip;
class ModeMenus;
class QLineEdit;
struct AdvancedEntry;
class QPushButton;
class QVBoxLayout;

// The frame every mode window shares: banner, menu bar, colours, fixed size, the generate button with
// its key, the generate protocol and the alert.
//
// How a mode window is written (the range, list and password windows show it whole):
//  1. Its logic is a form in src/forms/<Mode>Form.{h,cpp}, in the core (Qt Core only), tested without a
//     window: `struct Inputs` with the controls' values as plain texts and flags (a shown prompt read as
//     empty), `ModeCheck check(const Inputs&)` with the checks in the window's order, and
//     `GenerationRequest request(const Inputs&, const AdvancedEntry&)`. Messages, limits and tags the
//     job or zorvane-cli also use come from the engine (engine/InputMessages.h, engine/Count.h, the
//     mode's generator, common/Tags.h); a form never writes such a text itself.
//  2. The window class builds its controls in its constructor and hands them to setContent(); the
//     objectNames are the program's control names, every input has an accessible name (ModeWidgets).
//  3. It overrides, each in one line:
//         ModeCheck check() const override { return XxForm::check(inputs()); }
//         QLineEdit* countInput() const override { return m_randomcount; }
//         GenerationRequest readRequest() override { return XxForm::request(inputs(), advancedEntry()); }
//     plus `XxForm::Inputs inputs() const` (reads the controls) and advancedContext() when it has
//     a "高级" link. It never shows a check's outcome itself: validate() does that for every window.
//  4. A row in ModeInfo.cpp; when it starts a job, a zorvane-cli mode (src/cli) filling the same request.
class ModeWindow : public QMainWindow, public GenerationClient {
    Q_OBJECT
public:
    ModeWindow(ModeEnvironment& environment, const ModeInfo& info, QWidget* parent = nullptr);
    ~ModeWindow() override;

    // The window's own controls, placed under the banner. When `content` does not hold the generate
    // button, the frame puts it below the content, centred.
    void setContent(QWidget* content);
    QPushButton* randombotton() const { return m_randombotton; }
    ModeEnvironment& environment() const { return m_environment; }
    const ModeInfo& info() const { return m_info; }
    ModeMenus& menus() const { return *m_menus; }
    // The tooltip of the count fields that says what the parameters allow; null in windows that
    // draw no values (files, pictures, sounds).
    FeasibilityTip* feasibilityTip() const { return m_feasibility; }

    // InputLimit::alert with the program's helper and dialogs, owned by this window.
    void alert(const QString& info);
    // Runs check() and reports its outcome, the same for every window: a count the count rule found
    // empty shows "1", the first failure is shown with alert(). False when a check failed.
    bool validate();
    // The generate protocol: validate(), the animation check, the mode tag, the job. False when
    // nothing started (a check failed, a job already runs, or the window starts no job).
    bool generate();

    // GenerationClient: the frame's part.
    QString modeTag() const override { return m_info.tag; }
    void setWindowEnabled(bool enabled) override;
    void addToExclusion(int context, const QString& values) override;
    // The advanced-parameter context of the window's current page ("高级" link, add-after update);
    // 0 = none.
    virtual int advancedContext() const { return 0; }

    // Configurations: the controls as a configuration keeps them (prompts as empty texts, with the
    // advanced entry), and a configuration written back into the controls. Windows without
    // configurations read none and write nothing; ModeConfigs says which window holds which mode.
    virtual std::optional<ConfigSnapshot> readConfig() { return std::nullopt; }
    virtual void writeConfig(const ConfigSnapshot&) {}

    // Showing and switching (ModeWindows drives these).
    // The window placed directly below this one: the record window unless a subclass has its own.
    virtual QWidget* companion() const;
    // Runs the show steps: focus, companion, placement of the pair.
    void showPlaced();
    // Called before the window is hidden for a switch (popups, result windows) and after the target
    // window is shown (timers, players).
    virtual void leaving() {}
    virtual void afterSwitch() {}

Q_SIGNALS:
    // The window asks to end the program (it was closed, or its result window was).
    void closeRequested();
    // The generate protocol passed the checks of a window with generation animations (range …
    // combination); its job starts once the receivers return, so they may turn it into an animated or
    // automatic series.
    void aboutToGenerate(ModeWindow* window);
    // The "高级" link: the advanced parameters dialog for `context` (1 … 6).
    void advancedRequested(int context);

protected:
    // The window's checks, in its order (its form's check() over its inputs).
    virtual ModeCheck check() const = 0;
    // The count input the count rule fills with "1"; null when the window has none.
    virtual QLineEdit* countInput() const { return nullptr; }
    // The advanced entry of advancedContext(), for the request.
    AdvancedEntry advancedEntry() const;
    // The "高级" link's click: asks for the advanced parameters dialog of advancedContext().
    void openAdvanced();

    void closeEvent(QCloseEvent* event) override;
    // Coming back to the window (from the advanced parameters, for one) counts again.
    bool event(QEvent* event) override;

private:
    void watchFeasibility(QWidget* content);

    ModeEnvironment& m_environment;
    ModeInfo m_info;
    ModeMenus* m_menus = nullptr;
    QPushButton* m_randombotton = nullptr;
    QVBoxLayout* m_body = nullptr;
    QWidget* m_content = nullptr;
    FeasibilityTip* m_feasibility = nullptr;
};
