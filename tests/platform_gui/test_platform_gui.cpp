// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "platform/gui/HelperCharacter.h"
#include "platform/gui/IHelp.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingHelperCharacter.h"

class TestPlatformGui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A lone CR, even at the end, is turned into LF, while a CR LF pair stays exactly as it was.
    void messageLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\nb";
        QTest::newRow("CR at the end") << "a\r"
                                       << "a\n";
        QTest::newRow("CR LF kept") << "a\r\nb"
                                    << "a\r\nb";
        QTest::newRow("none") << "ab"
                              << "ab";
    }
    void messageLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(messageDisplayText(text), shown);
    }

    void gestureStopsThenPlaysWhenInUse() {
        RecordingHelperCharacter character;
        // The first field is the UseHelper switch set below; while it is false, gestures never
        // reach the character.
        IHelp help{false, &character, {}};
        Helper::gesture(help, "Sad");
        QVERIFY(character.calls.isEmpty());
        help.UseHelper = true;
        Helper::gesture(help, "Sad");
        Helper::gesture(help, "Announce");
        // Each gesture records a stop before its play, and ICR keeps the name of the last gesture
        // played.
        QCOMPARE(character.calls, (QStringList{"stop", "play:Sad", "stop", "play:Announce"}));
        QCOMPARE(help.ICR, QString("Announce"));
        IHelp withoutCharacter{true, nullptr, {}};
        // Without a character, ICR stays empty even though UseHelper is true.
        Helper::gesture(withoutCharacter, "Sad");  // no character loaded: nothing happens
        QVERIFY(withoutCharacter.ICR.isEmpty());
    }

    void recordingDialogsAnswerAsScripted() {
        RecordingDialogs dialogs;
        // With no scripted answer, the recorder picks the first of Ok, Yes and No that the dialog
        // offers, so a yes/no question gets Yes.
        QVERIFY(dialogs.askYesNo(nullptr, "t", "q"));  // unscripted: the first offered of Ok, Yes, No
        dialogs.buttonAnswers.enqueue(QMessageBox::No);
        QVERIFY(!dialogs.askYesNo(nullptr, "t", "q"));
        QVERIFY(dialogs.openFileName(nullptr, {}).isEmpty());
        QVERIFY(!dialogs.font(nullptr, QFont()).has_value());
        dialogs.error(nullptr, "标题", "文字");
        // messages() joins each title and text with '|', and shown keeps the icon of each box.
        QCOMPARE(dialogs.messages().last(), QString("标题|文字"));
        QCOMPARE(dialogs.shown.last().icon, QMessageBox::Critical);
    }
};

QTEST_MAIN(TestPlatformGui)
#include "test_platform_gui.moc"
