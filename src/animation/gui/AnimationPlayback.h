// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "AnimationSounds.h"
#include "animation/AnimationSeries.h"

class GenerationDriver;
class IniDocument;
class JobSignalling;
class ModeWindow;
class ModeWindows;
class QTimer;
class ProcessAnimationWindow;
class CountdownWindow;
class DialogService;
class QWidget;
class RecordView;
struct IHelp;
struct MakingAnimation;

// The generation-process animation and automatic generation around the generate command: the check
// that starts them (beforeGeneration), their timers `animatetime` and `autorandtime`, the animation
// window, the count-down window, the stop image of the record window and the sounds.
class AnimationPlayback final : public QObject {
    Q_OBJECT
public:
    AnimationPlayback(RecordView& record, GenerationDriver& generation, ModeWindows& windows,
                      AnimationSounds& sounds, QObject* parent = nullptr);
    ~AnimationPlayback() override;

    // Run by the generate command of the range, list, multi-dimension, password and combination windows
    // before their job starts: may turn the request into an animated or automatic series. Does nothing
    // while a series is in progress.
    void beforeGeneration(ModeWindow& window);

    bool inProgress() const { return m_inProgress; }
    bool processRunning() const;
    bool autoRunning() const;

    ProcessAnimationWindow& showWindow() const { return *m_show; }
    CountdownWindow& countDown() const { return *m_countDown; }
    QTimer* animatetime() const { return m_animatetime; }
    QTimer* autorandtime() const { return m_autorandtime; }

    void animatetimeTimer();
    void autorandtimeTimer();
    void stopautorandClick();
    // The animation window's close button (form 1): the next tick places the last result.
    void animateShowClosed();
    // Ends every series at once without placing anything; no window, timer or sound stays (the program
    // is closing).
    void shutdown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startProcess(const MakingAnimation& settings);
    void startAuto(const MakingAnimation& settings);
    // The showing window among the five that take part, else null.
    ModeWindow* generationWindow() const;
    // A generation job (or any other job) runs: a tick waits.
    bool jobRunning() const;
    // Presses the generate button of the showing window; false when no generation started.
    bool pressGenerate();
    void finishProcess();
    void endAuto();
    void layCountDownOverMemo();
    void layCountDownOverTabs();
    void styleMemo();

    RecordView& m_record;
    QWidget& m_recordWindow;
    ModeWindows& m_windows;
    GenerationDriver& m_driver;
    JobSignalling& m_signalling;
    IHelp& m_help;
    DialogService& m_dialogs;
    AnimationSounds& m_sounds;
    std::unique_ptr<ProcessAnimationWindow> m_show;
    std::unique_ptr<CountdownWindow> m_countDown;
    QTimer* m_animatetime;
    QTimer* m_autorandtime;
    AnimationSeries m_process;
    AnimationSeries m_auto;
    bool m_inProgress = false;
    bool m_pressing = false;
    QPointer<ModeWindow> m_window;  // the window the series works for, when none shows
    QString m_lastResult;           // the result the animation window shows, as the job gave it
};
