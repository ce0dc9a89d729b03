// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "RecordMenus.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"
#include "services/CompanionSwitches.h"
#include "services/RecordPlacement.h"
#include "services/RecordView.h"
#include "shell/RecordTabModel.h"
#include "widgets/GenerationEdit.h"

class GenerationDriver;
class JobSignalling;
class LineEditGenerationBox;
class EditorRecordBox;
class ProcessingJob;
class QAbstractButton;
class QLineEdit;
class RecordEditor;
class QTabBar;
class QTimer;
class DataSortStatCommands;
class RecordSearchCommands;
class RecordProcessing;
class DialogService;
class InputDialog;
class FloatWindow;
class TrayMenu;
class QAction;
struct PlatformServices;

// The record window: the program's main window with the tab strip, the generation box and the record
// box. It wires controls, menus and timers to the logic that the shell's other files hold. The windows
// beside it see it through narrow views: the animations through RecordView, the mode windows through
// RecordPlacement and CompanionSwitches.
class RecordWindow final : public QMainWindow, public RecordView, public CompanionSwitches {
    Q_OBJECT
public:
    // `arguments` are the program's arguments after its name. `services` must outlive the window.
    RecordWindow(PlatformServices& services, const QStringList& arguments = {});
    ~RecordWindow() override;

    // RecordView.
    QWidget& recordWindow() override { return *this; }
    QTabBar* randomtab() const override { return m_randomtab; }
    GenerationEdit* randomvalue() const override { return m_randomvalue; }
    RecordEditor* randrecord() const override { return m_randrecord; }
    QAbstractButton* stopautorand() const override { return m_stopautorand; }
    bool generationBoxShown() const override { return m_showGeneration; }
    bool recordBoxShown() const override { return m_showRecord; }

    const RecordMenus& menus() const { return m_menus; }
    // This window with its "粘附" and "对接" items, for the mode windows placed beside it.
    RecordPlacement placement() { return {*this, *m_menus.adhere, *m_menus.dock}; }
    // "粘附" is on: the showing mode window stays attached above this window.
    bool attaching() const;
    JobSignalling& signalling() { return *m_signalling; }
    GenerationDriver& generation() { return *m_generation; }
    InputDialog& nameDialog() { return *m_input; }
    RecordSearchCommands& search() { return *m_search; }
    DataSortStatCommands& sortStat() { return *m_sortStat; }
    RecordProcessing& processing() { return *m_processing; }
    IHelp& help() { return m_help; }
    const RecordTabModel& tabs() const { return m_tabs; }

    // The record box's text with CR LF line breaks, and its replacement.
    QString recordText() const;
    void setRecordText(const QString& text);

    // Box visibility (randarea.ini makingframe / recordingframe) and the layout that follows.
    void setBoxesShown(bool generation, bool record);

    // A box's font or colours changed (font command, style): the layout follows the font's height.
    void boxLookChanged(QWidget* box);

    // Record files. A big file is read on a worker thread; the record box gets it when it is read.
    void openRecordFile(const QString& path);
    bool isOpeningFile() const;
    void saverecClick();
    void openrecClick();

    // Companions: the tray menu (also the float window's menu) and the float window.
    TrayMenu& trayMenu() const { return *m_trayMenu; }
    FloatWindow& floatWindow() const { return *m_floatwin; }
    // CompanionSwitches: helper.ini and floatwindow.ini `use`.
    bool helperSetting() const override { return m_helperSetting; }
    bool floatShown() const override { return m_floatWindow; }
    bool toggleHelper(const QList<QAction*>& items) override;
    bool toggleFloatWindow(const QList<QAction*>& items) override;

Q_SIGNALS:
    void closed();
    // First show and the deferred start-up step, for the windows built on top of this one.
    void firstShown();
    void startupDeferred();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void createTimers();
    void readSettings(const QStringList& arguments);
    // `generationFont`: the generation box's font command with only that box shown (its own strip height).
    void relayout(bool generationFont = false);
    // Writes a randarea.ini switch; when it cannot be saved, `item` gets its old check mark back, the
    // user is told why, and the result is false.
    bool saveAreaSwitch(QAction* item, QStringView key, bool on);

    // Menus.
    void connectMenus();
    void connectBoxMenu(const BoxMenu& menu, QWidget* box);
    void boxFont(QWidget* box);
    void boxBackground(QWidget* box);
    void defaultStyle(bool recordBox);

    // Tabs.
    void loadTabs(const QString& group);
    void randomtabChange(int position);
    void askNewTab(bool fromNewTab);
    void deleteCurrentTab();
    void deleteAllTabs();
    void saveTabNames();
    void showTabContents(const TabContents& contents);
    TabContents showingContents() const;
    void selectTab(int position);
    void deleteTabContent();

    PlatformServices& m_services;
    IHelp m_help;
    RecordMenus m_menus;
    MenuKeyRouter* m_keys;
    QTabBar* m_randomtab = nullptr;
    GenerationEdit* m_randomvalue = nullptr;
    RecordEditor* m_randrecord = nullptr;
    QAbstractButton* m_stopautorand = nullptr;
    QTimer* m_setonload = nullptr;
    QString m_startupNotice;  // shown by the deferred start-up step
    bool m_showGeneration = true;
    bool m_showRecord = true;
    bool m_floatWindow = false;
    bool m_helperSetting = false;
    TrayMenu* m_trayMenu = nullptr;
    std::unique_ptr<FloatWindow> m_floatwin;
    bool m_switchingTabs = false;
    RecordTabModel m_tabs;
    std::unique_ptr<LineEditGenerationBox> m_generationBox;
    std::unique_ptr<EditorRecordBox> m_recordBox;
    JobSignalling* m_signalling = nullptr;
    std::unique_ptr<GenerationDriver> m_generation;
    std::unique_ptr<InputDialog> m_input;
    RecordSearchCommands* m_search = nullptr;
    DataSortStatCommands* m_sortStat = nullptr;
    RecordProcessing* m_processing = nullptr;
    ProcessingJob* m_fileJob = nullptr;
};
