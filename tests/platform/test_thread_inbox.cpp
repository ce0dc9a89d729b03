// SPDX-License-Identifier: GPL-3.0-or-later
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/PoolTask.h"
#include "platform/ThreadInbox.h"

class TestThreadInbox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Calls from two workers run on the inbox's thread, each worker's calls in the order posted.
    void callsRunOnTheInboxThreadInOrder() {
        ThreadInbox inbox;
        std::vector<int> first;
        std::vector<int> second;
        bool allOnInboxThread = true;
        const auto post = [&](std::vector<int>& into) {
            for (int i = 0; i < 500; ++i)
                inbox.post([&into, &allOnInboxThread, &inbox, i] {
                    allOnInboxThread = allOnInboxThread && QThread::currentThread() == inbox.thread();
                    into.push_back(i);
                });
        };
        std::thread a([&] { post(first); });
        std::thread b([&] { post(second); });
        a.join();
        b.join();
        QTRY_COMPARE(first.size() + second.size(), std::size_t{1000});
        QVERIFY(allOnInboxThread);
        for (const std::vector<int>* calls : {&first, &second})
            for (int i = 0; i < 500; ++i)
                QCOMPARE((*calls)[std::size_t(i)], i);
    }

    // A call that runs a nested event loop (a dialog) does not let later calls overtake earlier ones.
    void nestedLoopKeepsTheOrder() {
        ThreadInbox inbox;
        QList<int> order;
        inbox.post([&] {
            order << 1;
            std::thread([&] { inbox.post([&] { order << 3; }); }).join();
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        });
        inbox.post([&] { order << 2; });
        QTRY_COMPARE(order, (QList<int>{1, 2, 3}));
    }

    // Calls still queued when the inbox goes away are dropped, not run on a destroyed owner.
    void callsQueuedAtDestructionAreDropped() {
        auto ran = std::make_shared<std::atomic<bool>>(false);
        {
            ThreadInbox inbox;
            std::thread([&] { inbox.post([ran] { *ran = true; }); }).join();
        }
        QTest::qWait(50);
        QVERIFY(!*ran);
        QCOMPARE(ran.use_count(), 1L);  // the dropped call's captures were freed
    }

    // A pool task runs once; one the pool drops unstarted is freed with its captures.
    void poolTasksRunOrAreFreed() {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        std::atomic<int> runs = 0;
        startPoolTask(pool, [&runs] { ++runs; });
        pool.waitForDone();
        QCOMPARE(runs.load(), 1);

        auto captured = std::make_shared<int>(0);
        std::atomic<bool> release = false;
        startPoolTask(pool, [&release] {
            while (!release)
                QThread::msleep(1);
        });
        startPoolTask(pool, [captured] {});
        QCOMPARE(captured.use_count(), 2L);
        pool.clear();
        release = true;
        pool.waitForDone();
        QCOMPARE(captured.use_count(), 1L);
    }
};

QTEST_GUILESS_MAIN(TestThreadInbox)
#include "test_thread_inbox.moc"
