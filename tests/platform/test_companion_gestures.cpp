// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "platform/CompanionGestures.h"

using namespace CompanionGestures;

class TestCompanionGestures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every gesture the program asks for, by the occasions it plays on.
    void everyGestureIsActedOut_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Wave", "Writing", "GestureLeft", "Congratulate", "Sad", "Announce",
                                 "Suggest", "Reading", "Explain", "Alert", "Confused"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyGestureIsActedOut() {
        QFETCH(QString, name);
        const Script* script = find(name);
        QVERIFY(script != nullptr);
        QVERIFY(!script->caption.isEmpty());
        QVERIFY(!script->frames.isEmpty());
        // Long enough to be seen, short enough not to be in the way.
        QVERIFY(durationMs(*script) >= 1000);
        QVERIFY(durationMs(*script) <= 3000);
        // It moves from the first moment on, and not in a single still.
        QVERIFY(script->frames.first() != resting());
        QVERIFY(script->frames.size() >= 2);
        QCOMPARE(find(name.toLower()), script);
        QCOMPARE(find(name.toUpper()), script);
    }

    // No two gestures look alike: each has its own poses and its own caption.
    void gesturesDiffer() {
        const QList<Script>& scripts = all();
        QCOMPARE(names().size(), scripts.size());
        for (qsizetype i = 0; i < scripts.size(); ++i) {
            for (qsizetype j = i + 1; j < scripts.size(); ++j) {
                QVERIFY2(scripts[i].caption != scripts[j].caption, qPrintable(scripts[i].name));
                bool shared = false;
                for (const Pose& pose : scripts[i].frames)
                    shared = shared || scripts[j].frames.contains(pose);
                QVERIFY2(!shared, qPrintable(scripts[i].name + " / " + scripts[j].name));
            }
        }
    }

    void unknownGesture() {
        QCOMPARE(find(u"Dance"), nullptr);
        QCOMPARE(find(u""), nullptr);
    }

    void poseOverTime_data() {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("frame");  // -1: resting
        const int frames = int(find(u"Wave")->frames.size());
        QTest::newRow("before the start") << -1 << -1;
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("end of the first frame") << kFrameMs - 1 << 0;
        QTest::newRow("second frame") << kFrameMs << 1;
        QTest::newRow("second round") << frames * kFrameMs << 0;
        QTest::newRow("last moment") << durationMs(*find(u"Wave")) - 1 << frames - 1;
        QTest::newRow("over") << durationMs(*find(u"Wave")) << -1;
        QTest::newRow("long after") << 1'000'000 << -1;
    }
    void poseOverTime() {
        QFETCH(int, elapsed);
        QFETCH(int, frame);
        const Script& wave = *find(u"Wave");
        QCOMPARE(poseAt(wave, elapsed), frame < 0 ? resting() : wave.frames.at(frame));
    }
};

QTEST_MAIN(TestCompanionGestures)
#include "test_companion_gestures.moc"
