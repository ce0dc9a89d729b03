// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTest>

#include "platform/CompanionGestures.h"
#include "platform/gui/CompanionCharacter.h"
#include "platform/gui/CompanionWindow.h"
#include "platform/gui/DesktopServices.h"
#include "platform/gui/IHelp.h"
#include "platform/gui/ProgramPicture.h"
#include "shell/FloatWindow.h"

// Each slot builds its own CompanionCharacter, so no loaded character, pose or caption carries
// over from one test to the next.
class TestCompanionCharacter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No character file exists anywhere: the companion draws itself.
    void loadsWithoutAFile() {
        // The character reports itself available before anything is loaded, since it does not
        // depend on a character file.
        CompanionCharacter character;
        QVERIFY(character.isAvailable());
        // The file must be absent from the working directory, so the load below can only succeed
        // through the drawn fallback.
        QVERIFY(!QFile::exists("Peedy.acs"));
        QVERIFY(character.load("Peedy", "Peedy.acs"));
        character.show();
        QVERIFY(character.window().isVisible());
        const Qt::WindowFlags flags = character.window().windowFlags();
        // WindowType_Mask strips the hint bits, so the window type must be exactly Qt::Tool; the
        // frameless and stay-on-top hints are checked separately below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // This property must be true on the companion window, or it is not kept when the program
        // minimises to the tray.
        QVERIFY(character.window().property(kKeepWhenMinimisedToTray).toBool());
    }

    void playStopAndUnload() {
        CompanionCharacter character;
        // Nothing plays before a character is loaded.
        character.play("Wave");
        QVERIFY(!character.window().acting());
        character.load("Peedy", "Peedy.acs");
        character.show();
        // Going through Helper::gesture rather than play checks the path the program uses, which
        // stops the current gesture before playing the new one.
        IHelp help{true, &character, {}};
        Helper::gesture(help, "Congratulate");
        QVERIFY(character.window().acting());
        // While acting, the window shows the gesture's caption from the CompanionGestures table
        // and starts on the first frame of its script.
        QCOMPARE(character.window().caption(), CompanionGestures::find(u"Congratulate")->caption);
        QCOMPARE(character.window().pose(), CompanionGestures::find(u"Congratulate")->frames.first());
        // An unknown gesture leaves the current one alone.
        character.play("Dance");
        QCOMPARE(character.window().caption(), CompanionGestures::find(u"Congratulate")->caption);
        character.stop();
        QVERIFY(!character.window().acting());
        QVERIFY(character.window().caption().isEmpty());
        QCOMPARE(character.window().pose(), CompanionGestures::resting());
        // Another name is not the loaded character.
        character.unload("Merlin");
        QVERIFY(character.window().isVisible());
        // The unload name is matched without regard to case, so "peedy" unloads "Peedy"; once
        // unloaded, play starts nothing.
        character.unload("peedy");
        QVERIFY(!character.window().isVisible());
        character.play("Wave");
        QVERIFY(!character.window().acting());
    }

    void restsWhenTheGestureIsOver() {
        CompanionCharacter character;
        // An empty file name loads as well, since the character is drawn rather than read from a
        // file.
        character.load("Peedy", {});
        character.show();
        character.play("Alert");
        const int duration = CompanionGestures::durationMs(*CompanionGestures::find(u"Alert"));
        // The window leaves the gesture on its own timer, so this polls, running events, for up to
        // the gesture's length plus 5000 ms of slack.
        QTRY_VERIFY_WITH_TIMEOUT(!character.window().acting(), duration + 5000);
        QCOMPARE(character.window().pose(), CompanionGestures::resting());
    }

    void programPicture() {
        const QImage picture = ProgramPicture::pixmap(64).toImage();
        QCOMPARE(picture.size(), QSize(64, 64));
        // Transparent in the corners, drawn in the middle.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        // (32, 32) is the centre of the 64 by 64 picture, where the drawing must be fully opaque.
        QCOMPARE(picture.pixelColor(32, 32).alpha(), 255);
        QVERIFY(!ProgramPicture::icon().isNull());
    }

    // Pictures of the float window and of the companion's gestures, to look at.
    void pictures() {
        const QString folder = qEnvironmentVariable("ZORVANE_SHOTS");
        // Pictures are written only when asked for, so the normal test run writes no files.
        if (folder.isEmpty())
            QSKIP("set ZORVANE_SHOTS to a folder to save pictures of the float window and the companion");
        QDir().mkpath(folder);
        FloatWindow floating;
        floating.show();
        floating.grab().save(folder + "/float_window.png");
        CompanionWindow window;
        window.show();
        for (const CompanionGestures::Script& script : CompanionGestures::all()) {
            // Each script is held at kFrameMs before its picture is taken, so each file shows that
            // gesture rather than the resting pose.
            window.holdAt(script, CompanionGestures::kFrameMs);
            window.grab().save(folder + "/companion_" + script.name + ".png");
        }
        // rest() brings the window back to the resting pose for the last picture.
        window.rest();
        window.grab().save(folder + "/companion_resting.png");
    }
};

QTEST_MAIN(TestCompanionCharacter)
#include "test_companion_character.moc"
