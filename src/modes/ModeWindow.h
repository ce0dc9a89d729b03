#pragma once

#include <QMainWindow>

#include "ModeEnvironment.h"
#include "ModeInfo.h"
#include "shell/GenerationDriver.h"

class ModeMenus;
class QPushButton;
class QVBoxLayout;

// The frame every mode window shares: banner, menu bar, colours, fixed size, the generate button with
// its key, the generate protocol and the alert. A mode window adds its controls with setContent(),
// checks them in validate() and builds its request in readRequest().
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

    // InputLimit::Alert with the program's helper and dialogs, owned by this window.
    void alert(const QString& info);
    // The generate protocol: validate(), the animation check, the mode tag, the job. False when
    // nothing started (a check failed, a job already runs, or the window starts no job).
    bool generate();

    // GenerationClient: the frame's part.
    QString modeTag() const override { return m_info.tag; }
    void setWindowEnabled(bool enabled) override;
    void addToExclusion(int context, const QString& values) override;

    // Showing and switching (ModeWindows drives these).
    // The window placed directly below this one: the record window unless a subclass has its own.
    virtual QWidget* companion() const;
    // Runs the show steps: focus, companion, placement of the pair.
    void showPlaced();
    // Called before the window is hidden for a switch (popups, result windows) and after the target
    // window is shown (timers, players).
    virtual void leaving() {}
    virtual void afterSwitch() {}

    // The button image "images/imgbutton/<file>" of the program folder on `button`; false when missing.
    static bool setButtonImage(QPushButton* button, const QString& file);

protected:
    // The window's checks, in its order; shows the first failure with alert() and returns false.
    virtual bool validate() = 0;
    // The context its "高级" link opens; 0 = none.
    virtual int advancedContext() const { return 0; }
    // The "高级" link's click: the advanced parameters dialog for advancedContext(), once the program has
    // one.
    void openAdvanced();

    void closeEvent(QCloseEvent* event) override;

private:
    ModeEnvironment& m_environment;
    ModeInfo m_info;
    ModeMenus* m_menus = nullptr;
    QPushButton* m_randombotton = nullptr;
    QVBoxLayout* m_body = nullptr;
    QWidget* m_content = nullptr;
};
