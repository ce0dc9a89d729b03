// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// How the helper companion acts out each named gesture: a short series of poses with a caption. Pure
// data and arithmetic; the companion's window only draws the pose it is given.
namespace CompanionGestures {

enum class Eyes { Open, Closed, Wide, Left, Down, Happy };
enum class Mouth { Smile, Grin, Frown, Open, Flat, Wavy };
// What the companion holds or shows beside it.
enum class Prop { None, Pen, Book, Stars, Tear, Megaphone, Bulb, Exclamation, Question, Arrow };

struct Pose {
    int leftArm = 0;   // degrees from hanging down (0) to straight up (180), the arm on the viewer's left
    int rightArm = 0;  // the arm on the viewer's right
    int lean = 0;      // degrees the body leans, positive to the viewer's right
    int lift = 0;      // pixels the body hops up
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Prop prop = Prop::None;
    friend bool operator==(const Pose&, const Pose&) = default;
};

struct Script {
    QString name;     // the gesture's name, as callers ask for it ("Wave")
    QString caption;  // the line the companion says meanwhile
    QList<Pose> frames;
    int repeats = 1;  // times the frames run before the companion rests
};

// Milliseconds each frame shows.
inline constexpr int kFrameMs = 180;

// The gestures the companion knows, in a fixed order.
const QList<Script>& all();

// The caption as the companion says it, in the interface's language (the table keeps the Chinese line).
QString shownCaption(const Script& script);
// The names of all(), in the same order.
QStringList names();
// A gesture by name, letter case ignored; nullptr for a name the companion does not know.
const Script* find(QStringView name);
// How long a gesture plays before the companion rests.
int durationMs(const Script& script);
// The pose `elapsedMs` after the gesture started: its frames in turn, then the resting pose.
Pose poseAt(const Script& script, int elapsedMs);
// The pose between gestures.
Pose resting();

}  // namespace CompanionGestures
