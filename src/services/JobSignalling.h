// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "WaitPages.h"

class DialogService;
class QTimer;
class QWidget;
struct IHelp;

// The two wait-page switches.
struct WPage {
    bool Making = false;
    bool Dealing = false;
};

// What every job shares on the UI thread: the tags, the four signals with the helper's gestures, the
// time-out, the two wait pages with their cancel links. The jobs plug in through the hooks below.
class JobSignalling final : public QObject {
    Q_OBJECT
public:
    JobSignalling(QWidget* owner, DialogService& dialogs, IHelp& help);
    ~JobSignalling() override;

    QString jobTag;
    QString recordOperationTag;
    QString dataOperationTag;
    QString modeTag;
    WPage waitPages;

    // Start 0, end 1, success 2, failure 3. Only the latest signal is kept until the helper plays it.
    void sendSignal(int code);
    int lastSignal() const { return m_signal; }

    void setTimeoutInterval(int milliseconds);
    int timeoutInterval() const;
    void startTimeout();  // fires only when the interval is not 0
    void stopTimeout();
    bool timeoutRunning() const;

    // Processing wait page: titled for the operation tag and shown, when its switch is on.
    void showDealingPage(const QString& operationTag);
    void hideDealingPage();
    void showMakingPage();
    void hideMakingPage();
    TFMakeLoad& makingPage() { return *m_making; }
    TFDealLoad& dealingPage() { return *m_dealing; }

    // Start and end steps of a record ("RecordSet") or data ("DataSet") job; the operation tag is set
    // by the command before it starts the job.
    void beginProcessing(const QString& job);
    void endProcessing();

    // The cancel links and the time-out.
    void makingCancel();
    void dealingCancel();
    void timepassingTimer();

Q_SIGNALS:
    // The generation job was cancelled or timed out: it stops before the message shows; once the message
    // is closed the mode window it worked for is enabled again.
    void generationAbandoned();
    void generationWindowReleased();
    // The running record or data job was cancelled or timed out: it stops.
    void processingAbandoned();
    // While a record or data job runs the tab strip and the range, list and multi-dimension mode
    // windows are disabled.
    void processingWindowsEnabled(bool enabled);

private:
    void threadtimeTimer();
    void enableProcessing(bool enabled);
    void sad();

    QWidget* m_owner;
    DialogService& m_dialogs;
    IHelp& m_help;
    QTimer* m_timepassing;
    QTimer* m_threadtime;
    int m_signal = -1;
    std::unique_ptr<TFMakeLoad> m_making;
    std::unique_ptr<TFDealLoad> m_dealing;
};
