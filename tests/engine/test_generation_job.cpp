// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "common/RandomSource.h"
#include "engine/GenerationJob.h"
#include "support/RecordingSteps.h"

namespace {

// Records which thread ran each step, and can stop the job from inside a step as a cancel during a
// message box does.
class UiSteps final : public RecordingSteps {
public:
    using RecordingSteps::RecordingSteps;
    GenerationJob* stopDuringAlert = nullptr;
    bool allOnUiThread = true;

    bool begin() override {
        check();
        return RecordingSteps::begin();
    }
    bool alert(const QString& text) override {
        check();
        RecordingSteps::alert(text);
        if (stopDuringAlert)
            stopDuringAlert->requestStop();
        return true;
    }
    bool place(const QString& result) override {
        check();
        return RecordingSteps::place(result);
    }
    void finish() override {
        check();
        RecordingSteps::finish();
    }

private:
    void check() { allOnUiThread = allOnUiThread && QThread::currentThread() == qApp->thread(); }
};

// Every value excluded, too many to count before drawing: can never complete.
GenerationRequest neverCompletes() {
    return endlessRequest();
}

}  // namespace

class TestGenerationJob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jobRunsStepsOnTheUiThread() {
        GenerationJob job;
        QSignalSpy finished(&job, &GenerationJob::finished);
        UiSteps steps(rangeRequest("1", "10", "1", "4"));
        QVERIFY(job.start(steps, ChaChaRandom::fromSystem()));
        QVERIFY(job.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(steps.lines(), (QStringList{"begin", "takeRequest", "place", "enable", "finish"}));
        QVERIFY(steps.allOnUiThread);
        QVERIFY(!job.isRunning());
    }

    void secondStartIsIgnoredWhileRunning() {
        GenerationJob job;
        UiSteps first(neverCompletes());
        UiSteps second(rangeRequest("1", "2", "1", "1"));
        QVERIFY(job.start(first, ChaChaRandom::fromSystem()));
        QVERIFY(!job.start(second, ChaChaRandom::fromSystem()));
        job.requestStop();
        QVERIFY(second.lines().isEmpty());
    }

    // A request that can never complete ends on a stop request, and nothing is placed, before or after.
    void stopRequestEndsAnEndlessJob() {
        GenerationJob job;
        QSignalSpy finished(&job, &GenerationJob::finished);
        UiSteps endless(neverCompletes());
        QVERIFY(job.start(endless, ChaChaRandom::fromSystem()));
        QTRY_VERIFY_WITH_TIMEOUT(endless.lines().contains(u"takeRequest"), 30000);
        job.requestStop();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!job.isRunning());

        // Starting again waits for the abandoned worker; a worker that ignored the stop would hang here.
        UiSteps next(rangeRequest("1", "2", "1", "1"));
        QVERIFY(job.start(next, ChaChaRandom::fromSystem()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        QCoreApplication::processEvents();
        QVERIFY(endless.placed.isEmpty());
        QCOMPARE(endless.lines(), (QStringList{"begin", "takeRequest"}));
        QCOMPARE(next.placed.size(), 1);
    }

    // Cancelled while its alert is open: the job hands nothing over after the alert.
    void stopDuringAStepAbandonsTheRest() {
        GenerationJob job;
        QSignalSpy finished(&job, &GenerationJob::finished);
        UiSteps steps(rangeRequest("0.05", "1", "0.1", "1"));
        steps.stopDuringAlert = &job;
        QVERIFY(job.start(steps, ChaChaRandom::fromSystem()));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QTest::qWait(50);
        QCOMPARE(steps.lines(),
                 (QStringList{"begin", "takeRequest", "alert:最小值和最大值必须能被精确度整除！"}));
    }

    void destroyingARunningJobStopsIt() {
        UiSteps endless(neverCompletes());
        {
            GenerationJob job;
            QVERIFY(job.start(endless, ChaChaRandom::fromSystem()));
            QTRY_VERIFY_WITH_TIMEOUT(endless.lines().contains(u"takeRequest"), 30000);
        }
        QVERIFY(endless.placed.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGenerationJob)
#include "test_generation_job.moc"
