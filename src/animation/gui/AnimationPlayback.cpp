// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationPlayback.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>

#include "CountdownWindow.h"
#include "ProcessAnimationWindow.h"
#include "animation/AnimateFile.h"
#include "animation/MakingAnimation.h"
#include "common/ValueList.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "platform/gui/PlatformServices.h"
#include "processing/gui/RecordEditor.h"
#include "services/GenerationDriver.h"
#include "services/JobSignalling.h"
#include "services/RecordView.h"
#include "widgets/GenerationEdit.h"

using Kind = MakingAnimation::Kind;
using Event = AnimationSounds::Event;

AnimationPlayback::AnimationPlayback(RecordView& record, GenerationDriver& generation, ModeWindows& windows,
                                     AnimationSounds& sounds, QObject* parent)
    : QObject(parent),
      m_record(record),
      m_recordWindow(record.recordWindow()),
      m_windows(windows),
      m_driver(generation),
      m_signalling(windows.environment().signalling),
      m_help(windows.environment().help),
      m_dialogs(*windows.environment().services.dialogs),
      m_sounds(sounds),
      m_show(std::make_unique<ProcessAnimationWindow>()),
      m_countDown(std::make_unique<CountdownWindow>()),
      m_animatetime(new QTimer(this)),
      m_autorandtime(new QTimer(this)) {
    m_animatetime->setObjectName(QStringLiteral("animatetime"));
    m_animatetime->setInterval(100);
    m_autorandtime->setObjectName(QStringLiteral("autorandtime"));
    m_autorandtime->setInterval(100);
    connect(m_animatetime, &QTimer::timeout, this, &AnimationPlayback::animatetimeTimer);
    connect(m_autorandtime, &QTimer::timeout, this, &AnimationPlayback::autorandtimeTimer);
    connect(m_record.stopautorand(), &QAbstractButton::clicked, this, &AnimationPlayback::stopautorandClick);
    connect(m_show.get(), &ProcessAnimationWindow::closedByUser, this, &AnimationPlayback::animateShowClosed);
    connect(m_show.get(), &ProcessAnimationWindow::memoMoved, this, [this] {
        if (processRunning() && m_countDown->isVisible())
            layCountDownOverMemo();
    });
    m_recordWindow.installEventFilter(this);
    connect(&m_driver, &GenerationDriver::shownInAnimation, this, [this](const QString& result) {
        m_lastResult = result;
        m_show->setContent(result);
    });
}

AnimationPlayback::~AnimationPlayback() {
    m_recordWindow.removeEventFilter(this);
    shutdown();
}

bool AnimationPlayback::processRunning() const {
    return m_driver.animationRunning;
}

bool AnimationPlayback::autoRunning() const {
    return m_driver.autoGenerationRunning;
}

// Reads animate.ini on every call, so a settings change takes effect at the next generate command.
// While a series is in progress the call returns at once, so the generate presses made by the
// timers never start a second series. `m_window` is set before any check, so even a refused
// request leaves the window the series would work for.
void AnimationPlayback::beforeGeneration(ModeWindow& window) {
    if (m_inProgress)
        return;
    m_window = &window;
    const IniDocument ini = AnimateFile::read();
    const MakingAnimation inMaking = MakingAnimation::read(ini, Kind::InMaking);
    const MakingAnimation autoRand = MakingAnimation::read(ini, Kind::AutoRand);
    // Only one kind may be switched on; with both on, neither series starts and the user is told
    // why.
    if (inMaking.Use && autoRand.Use) {
        // No animation; the generation itself goes ahead.
        Helper::gesture(m_help, QStringLiteral("Explain"));
        m_dialogs.error(&window, tr("生成动画出错"), tr("不能同时使用生成过程动画和自动生成随机数动画！"));
        return;
    }
    Helper::gesture(m_help, QStringLiteral("Reading"));
    // An interval of 0 starts nothing: no flag, no window, no sound.
    if (inMaking.plays())
        startProcess(inMaking);
    else if (autoRand.plays())
        startAuto(autoRand);
}

// Raising the driver's flag first matters: the ticks and `finishProcess` go by `processRunning()`,
// which reads it. The timer interval comes from the settings in milliseconds, replacing the 100 ms
// set in the constructor.
void AnimationPlayback::startProcess(const MakingAnimation& settings) {
    m_driver.animationRunning = true;
    m_inProgress = true;
    m_sounds.setEvent(Event::InMakingStart);
    m_process = AnimationSeries(settings.StartEndForm, settings.limit());
    m_animatetime->setInterval(settings.Time.toMilliseconds());
    m_animatetime->start();
    // A series that ends before any job has shown a result places an empty string.
    m_lastResult.clear();
    m_show->setContent(QString());
    styleMemo();
    m_show->showCentred(m_process.form() == 1);
    // In form 2 the count-down covers the memo, takes the memo's background colour and starts at
    // the series limit. For example, a limit of 5 shows 5, and each tick lowers it by one.
    if (m_process.form() == 2) {
        m_countDown->setPanelColour(m_show->memoBackground());
        m_countDown->setCount(m_process.limit());
        layCountDownOverMemo();
        m_countDown->show();
    }
}

// Form 2 shows the count-down over the record window's tab page and hides the stop image. Any
// other form shows the stop image instead, so the user can end the series by clicking it.
void AnimationPlayback::startAuto(const MakingAnimation& settings) {
    m_driver.autoGenerationRunning = true;
    m_inProgress = true;
    m_sounds.setEvent(Event::InMakingStart);
    m_auto = AnimationSeries(settings.StartEndForm, settings.limit());
    if (m_auto.form() == 2) {
        m_record.stopautorand()->hide();
        m_countDown->setPanelColour(Qt::white);
        m_countDown->setCount(m_auto.limit());
        layCountDownOverTabs();
        m_countDown->show();
    } else {
        m_record.stopautorand()->show();
    }
    m_autorandtime->setInterval(settings.Time.toMilliseconds());
    m_autorandtime->start();
}

void AnimationPlayback::styleMemo() {
    // The memo looks like the box the result goes to: the record box when it shows, else the
    // generation box.
    QWidget* box = nullptr;
    if (m_record.recordBoxShown())
        box = m_record.randrecord();
    else if (m_record.generationBoxShown())
        box = m_record.randomvalue();
    // With neither box showing, the memo keeps whatever look it had.
    if (box == nullptr)
        return;
    const QPalette palette = box->palette();
    m_show->setLook(box->font(), palette.color(QPalette::Text), palette.color(QPalette::Base));
}

void AnimationPlayback::layCountDownOverMemo() {
    m_countDown->cover(m_show->memoArea());
}

void AnimationPlayback::layCountDownOverTabs() {
    // Over the tab strip's page, below the tabs themselves.
    const QTabBar* tabs = m_record.randomtab();
    // The first tab's height is the strip's header; with no tabs the cover starts at the top. For
    // example, 24-pixel tabs put the cover's top-left at the strip's global point (1, 24), with
    // the strip's own size.
    const int header = tabs->count() > 0 ? tabs->tabRect(0).height() : 0;
    m_countDown->cover(QRect(tabs->mapToGlobal(QPoint(1, header)), tabs->size()));
}

ModeWindow* AnimationPlayback::generationWindow() const {
    ModeWindow* showing = m_windows.current();
    // Only kinds ordered at or before `Combination` in `ModeKind` take part; any later kind, or no
    // current window, gives null.
    if (showing == nullptr || showing->info().kind > ModeKind::Combination)
        return nullptr;
    return showing;
}

bool AnimationPlayback::jobRunning() const {
    // A non-empty `jobTag` counts as a running job even when the driver itself is idle.
    return m_driver.isRunning() || !m_signalling.jobTag.isEmpty();
}

bool AnimationPlayback::pressGenerate() {
    ModeWindow* window = generationWindow();
    if (window == nullptr)
        return false;
    m_window = window;
    // A warning shown by the press runs its own event loop: ticks wait until it is closed.
    m_pressing = true;
    const bool started = window->generate();
    m_pressing = false;
    return started;
}

// The step is taken before the press. On `Finish` the `||` skips `pressGenerate`, so the last tick
// places the result rather than starting another generation.
void AnimationPlayback::animatetimeTimer() {
    // The generations never overlap: a tick during a job does nothing.
    if (m_pressing || jobRunning())
        return;
    // Anything that lowered the driver's flag (for example `shutdown`) stops the timer at its next
    // tick.
    if (!processRunning()) {
        m_animatetime->stop();
        return;
    }
    const AnimationSeries::Step step = m_process.tick();
    if (m_process.form() == 2)
        m_countDown->setCount(m_countDown->count() - 1);
    // A press that starts nothing (the inputs were changed to something invalid, or another mode
    // shows) ends the series with the result shown, rather than warning at every tick.
    if (step == AnimationSeries::Step::Finish || !pressGenerate())
        finishProcess();
}

// The settings are read again here, so the `toRandomValue` and `toRandRecord` targets are those in
// animate.ini at the end, not at the start. With no generation window showing, the series' own
// window is used; the `QPointer` is null if that window is gone. A missing `randomnewline` check
// box counts as unchecked.
void AnimationPlayback::finishProcess() {
    m_animatetime->stop();
    const MakingAnimation settings = MakingAnimation::read(AnimateFile::read(), Kind::InMaking);
    ModeWindow* window = generationWindow();
    if (window == nullptr)
        window = m_window.data();
    const QString result = m_lastResult;
    const auto* newline = window ? window->findChild<QCheckBox*>(QStringLiteral("randomnewline")) : nullptr;
    m_driver.placeAnimated(result, newline && newline->isChecked(), settings.toRandomValue,
                           settings.toRandRecord);
    // The add-after update that the rounds left out, with the result placed.
    if (window != nullptr && !result.isEmpty()) {
        const int context = window->advancedContext();
        // The context must lie in 1..`AdvancedContext::Count` before its advanced entry is looked
        // up; the placed result's distinct values are then added to the exclusion.
        if (context >= 1 && context <= AdvancedContext::Count &&
            window->environment().advanced.entry(context).AddAfterRandom)
            window->addToExclusion(context, ValueList::distinctJoined(result));
    }
    m_countDown->hide();
    m_show->hide();
    // The flag is lowered before `m_inProgress`, so the next `beforeGeneration` may start a new
    // series.
    m_process.reset();
    m_driver.animationRunning = false;
    Helper::gesture(m_help, QStringLiteral("GestureLeft"));
    m_inProgress = false;
    m_sounds.setEvent(Event::AfterMakingStart);
}

// Only form 1 reacts to the close button; a form-2 or auto series is left to run on.
void AnimationPlayback::animateShowClosed() {
    // Whatever the settings say now, the series in force ends: a hidden window must not keep taking
    // the results.
    if (!processRunning() || m_process.form() != 1)
        return;
    // With no job pending the series ends right away. Otherwise the 1 ms interval makes the first
    // tick that a finished job lets through come at once.
    m_process.finishAtNextTick();
    if (!m_pressing && !jobRunning())
        finishProcess();
    else
        m_animatetime->setInterval(1);  // ends as soon as the running job has shown its result
}

// Mirrors `animatetimeTimer` for automatic generation, with the same waiting rule and the same
// `Finish` short-circuit. A series that can't press ends through `endAuto`.
void AnimationPlayback::autorandtimeTimer() {
    if (m_pressing || jobRunning())
        return;
    if (!autoRunning()) {
        m_autorandtime->stop();
        return;
    }
    const AnimationSeries::Step step = m_auto.tick();
    if (m_auto.form() == 2)
        m_countDown->setCount(m_countDown->count() - 1);
    if (step == AnimationSeries::Step::Finish || !pressGenerate())
        endAuto();
}

// Unlike `finishProcess`, nothing is placed here: each automatic round has already placed its own
// result. `sendSignal(1)` is sent on the jobs' signalling before the driver's flag is lowered.
void AnimationPlayback::endAuto() {
    m_countDown->hide();
    m_record.stopautorand()->hide();
    m_autorandtime->stop();
    m_auto.reset();
    m_signalling.sendSignal(1);
    m_driver.autoGenerationRunning = false;
    m_inProgress = false;
    m_sounds.setEvent(Event::AfterMakingStart);
}

// The image is hidden even when no series runs, so a stale click leaves nothing showing. Otherwise
// this ends the series as `endAuto` does, with a "Sad" gesture added.
void AnimationPlayback::stopautorandClick() {
    m_record.stopautorand()->hide();
    if (!autoRunning())
        return;
    m_autorandtime->stop();
    m_auto.reset();
    m_countDown->hide();
    m_signalling.sendSignal(1);
    Helper::gesture(m_help, QStringLiteral("Sad"));
    m_driver.autoGenerationRunning = false;
    m_inProgress = false;
    m_sounds.setEvent(Event::AfterMakingStart);
}

// Both series are reset and both flags lowered whichever one runs. The sounds are stopped outright
// rather than given the after-making event.
void AnimationPlayback::shutdown() {
    m_animatetime->stop();
    m_autorandtime->stop();
    m_process.reset();
    m_auto.reset();
    m_driver.animationRunning = false;
    m_driver.autoGenerationRunning = false;
    m_inProgress = false;
    m_countDown->hide();
    m_show->hide();
    m_record.stopautorand()->hide();
    m_sounds.stop();
}

bool AnimationPlayback::eventFilter(QObject* watched, QEvent* event) {
    // The count-down over the tab strip follows the record window, once the window has laid out its
    // controls for the new size.
    const QEvent::Type type = event->type();
    // The work is put off with a zero-time single shot so that it runs after the window's own
    // layout. The conditions are checked again when it runs, since the series may have ended in
    // between. The event itself is never consumed.
    if (watched == &m_recordWindow && (type == QEvent::Resize || type == QEvent::Move)) {
        QTimer::singleShot(0, this, [this] {
            if (autoRunning() && m_auto.form() == 2 && m_countDown->isVisible() &&
                !m_recordWindow.isMinimized())
                layCountDownOverTabs();
        });
    }
    return QObject::eventFilter(watched, event);
}
