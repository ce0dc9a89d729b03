// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobSignalling.h"

#include <QTimer>
#include <QWidget>

#include "JobMessages.h"
#include "common/Tags.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"

// Both timers are children of this object and the two wait pages are owned here through
// unique_ptr. The time-out starts at 10000 ms until setTimeoutInterval changes it. The helper
// timer fires once, 1 ms after start, so the gesture plays from the event loop and not inside
// sendSignal.
JobSignalling::JobSignalling(QWidget* owner, DialogService& dialogs, IHelp& help)
    : QObject(owner),
      m_owner(owner),
      m_dialogs(dialogs),
      m_help(help),
      m_timepassing(new QTimer(this)),
      m_threadtime(new QTimer(this)),
      m_making(std::make_unique<TFMakeLoad>()),
      m_dealing(std::make_unique<TFDealLoad>()) {
    m_timepassing->setObjectName(QStringLiteral("timepassing"));
    m_timepassing->setInterval(10000);
    m_timepassing->setSingleShot(true);
    m_threadtime->setObjectName(QStringLiteral("threadtime"));
    m_threadtime->setInterval(1);
    m_threadtime->setSingleShot(true);
    connect(m_timepassing, &QTimer::timeout, this, &JobSignalling::timepassingTimer);
    connect(m_threadtime, &QTimer::timeout, this, &JobSignalling::threadtimeTimer);
    // A left click on either page's cancel link runs the matching handler below, whichever job is
    // running.
    connect(m_making.get(), &WaitPage::cancelRequested, this, &JobSignalling::makingCancel);
    connect(m_dealing.get(), &WaitPage::cancelRequested, this, &JobSignalling::dealingCancel);
}

JobSignalling::~JobSignalling() = default;

// The code is recorded even when the helper is off, so lastSignal still reports it. Starting the
// active single-shot timer restarts it, so two signals sent within 1 ms play only the later
// gesture.
void JobSignalling::sendSignal(int code) {
    m_signal = code;
    if (m_help.UseHelper)
        m_threadtime->start();
}

// Reads m_signal when the timer fires, not when sendSignal ran.
void JobSignalling::threadtimeTimer() {
    Helper::gesture(m_help, JobMessages::signalGesture(m_signal));
}

void JobSignalling::setTimeoutInterval(int milliseconds) {
    // Negative values become 0, which startTimeout treats as no time-out; for example -5 gives 0.
    m_timepassing->setInterval(std::max(0, milliseconds));
}

int JobSignalling::timeoutInterval() const {
    return m_timepassing->interval();
}

void JobSignalling::startTimeout() {
    // An interval of 0 means no time-out: a zero-interval timer would fire at once.
    if (m_timepassing->interval() > 0)
        m_timepassing->start();
}

void JobSignalling::stopTimeout() {
    m_timepassing->stop();
}

bool JobSignalling::timeoutRunning() const {
    return m_timepassing->isActive();
}

// With the Dealing switch off, the page keeps its old texts and stays hidden.
void JobSignalling::showDealingPage(const QString& operationTag) {
    if (!waitPages.Dealing)
        return;
    const JobMessages::TitledText page = JobMessages::dealingPage(operationTag);
    m_dealing->setTexts(page.title, page.text);
    m_dealing->showCentred();
}

void JobSignalling::hideDealingPage() {
    m_dealing->hide();
}

void JobSignalling::showMakingPage() {
    m_making->showCentred();
}

void JobSignalling::hideMakingPage() {
    m_making->hide();
}

void JobSignalling::sad() {
    Helper::gesture(m_help, QStringLiteral("Sad"));
}

void JobSignalling::enableProcessing(bool enabled) {
    Q_EMIT processingWindowsEnabled(enabled);
}

// The tag is set first so that a cancel or time-out can tell which job runs. Only "RecordSet"
// takes recordOperationTag; any other job takes dataOperationTag. The windows are disabled last.
void JobSignalling::beginProcessing(const QString& job) {
    jobTag = job;
    sendSignal(0);
    showDealingPage(job == JobTag::recordSet() ? recordOperationTag : dataOperationTag);
    startTimeout();
    enableProcessing(false);
}

// The time-out is stopped first so that it cannot fire for a job that has already ended.
void JobSignalling::endProcessing() {
    stopTimeout();
    enableProcessing(true);
    if (waitPages.Dealing)
        hideDealingPage();
    sendSignal(1);
    jobTag.clear();
}

// Only the generation job is abandoned and its tag cleared. The page, the time-out, the gesture,
// the message and the release signal run for any tag. The release is emitted after the error call
// returns.
void JobSignalling::makingCancel() {
    m_making->hide();
    stopTimeout();
    // Abandoned before the message, so nothing of the job reaches the boxes afterwards.
    if (jobTag == JobTag::randomMaking()) {
        Q_EMIT generationAbandoned();
        jobTag.clear();
    }
    sad();
    const JobMessages::TitledText message = JobMessages::makingCancel();
    m_dialogs.error(m_owner, message.title, message.text);
    Q_EMIT generationWindowReleased();
}

// When no record or data job runs, for example with an empty tag, no message shows. The tag is
// still cleared, the time-out stopped and the windows enabled again.
void JobSignalling::dealingCancel() {
    const bool processing = jobTag == JobTag::recordSet() || jobTag == JobTag::dataSet();
    if (processing) {
        m_dealing->hide();
        Q_EMIT processingAbandoned();
        sad();
        const QString operation = jobTag == JobTag::recordSet() ? recordOperationTag : dataOperationTag;
        const JobMessages::TitledText message = JobMessages::dealingCancel(jobTag, operation);
        m_dialogs.error(m_owner, message.title, message.text);
    }
    jobTag.clear();
    stopTimeout();
    enableProcessing(true);
}

// The tag is copied because jobTag is cleared before the message shows. The generation time-out
// passes an empty operation tag. The record or data branch enables the windows before its message.
// Any other tag, including empty, only reaches the final clear and stop.
void JobSignalling::timepassingTimer() {
    const QString tag = jobTag;
    if (tag == JobTag::randomMaking()) {
        m_making->hide();
        stopTimeout();
        Q_EMIT generationAbandoned();
        sad();
        const JobMessages::TitledText message = JobMessages::timeout(tag, {});
        jobTag.clear();
        m_dialogs.error(m_owner, message.title, message.text);
        Q_EMIT generationWindowReleased();
    } else if (tag == JobTag::recordSet() || tag == JobTag::dataSet()) {
        m_dealing->hide();
        Q_EMIT processingAbandoned();
        sad();
        enableProcessing(true);
        const QString operation = tag == JobTag::recordSet() ? recordOperationTag : dataOperationTag;
        const JobMessages::TitledText message = JobMessages::timeout(tag, operation);
        jobTag.clear();
        m_dialogs.error(m_owner, message.title, message.text);
    }
    jobTag.clear();
    stopTimeout();
}
