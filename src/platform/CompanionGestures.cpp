// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanionGestures.h"

#include <QCoreApplication>

namespace CompanionGestures {

namespace {
// Builds a Pose in the struct's field order so that each table row below stays short; the prop
// defaults to none, so rows without one leave it out.
Pose pose(int leftArm, int rightArm, int lean, int lift, Eyes eyes, Mouth mouth, Prop prop = Prop::None) {
    return Pose{leftArm, rightArm, lean, lift, eyes, mouth, prop};
}
}  // namespace

// Looks up the stored caption as source text in the "CompanionGestures" context. The table marks
// every caption with QT_TRANSLATE_NOOP under that same context, which is what lets this lookup
// find a translation. With no translation installed, the stored line comes back as it is.
QString shownCaption(const Script& script) {
    return QCoreApplication::translate("CompanionGestures", script.caption.toUtf8().constData());
}

// The table is a function-local static, built once on the first call and kept for the program's
// life. That is why the reference returned here and the pointers returned by find() stay valid.
const QList<Script>& all() {
    using E = Eyes;
    using M = Mouth;
    using P = Prop;
    // Each row gives the name, caption, frames and repeats. "Wave" has 4 frames run twice, so it
    // plays 4 × 2 × 180 = 1440 ms. "Suggest" has 2 frames run 3 times, so it plays 1080 ms.
    static const QList<Script> scripts = {
        // A raised hand swinging to and fro.
        {QStringLiteral("Wave"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "你好！")),
         {pose(10, 150, 0, 0, E::Happy, M::Grin), pose(10, 120, 3, 0, E::Happy, M::Grin),
          pose(10, 165, -3, 0, E::Happy, M::Grin), pose(10, 120, 3, 0, E::Happy, M::Grin)},
         2},
        // Head down, a pen scribbling.
        {QStringLiteral("Writing"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "正在记录……")),
         {pose(20, 60, 4, 0, E::Down, M::Flat, P::Pen), pose(20, 75, 4, 0, E::Down, M::Flat, P::Pen),
          pose(20, 50, 4, 0, E::Down, M::Flat, P::Pen)},
         3},
        // Pointing to the viewer's left, looking there.
        {QStringLiteral("GestureLeft"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "看这边！")),
         {pose(60, 10, -6, 0, E::Left, M::Smile, P::Arrow), pose(90, 10, -10, 0, E::Left, M::Open, P::Arrow),
          pose(90, 10, -10, 0, E::Left, M::Smile, P::Arrow)},
         2},
        // Both arms up, hopping among stars.
        {QStringLiteral("Congratulate"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "成功啦！")),
         {pose(160, 160, 0, 0, E::Happy, M::Grin, P::Stars),
          pose(170, 170, 0, 8, E::Happy, M::Open, P::Stars),
          pose(160, 160, 0, 0, E::Happy, M::Grin, P::Stars)},
         2},
        // Slumped with a tear.
        {QStringLiteral("Sad"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "唉，没成功……")),
         {pose(0, 0, 0, -2, E::Down, M::Frown, P::Tear), pose(0, 0, 2, -4, E::Closed, M::Frown, P::Tear),
          pose(0, 0, -2, -4, E::Down, M::Frown, P::Tear)},
         2},
        // A megaphone held up.
        {QStringLiteral("Announce"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "注意啦！")),
         {pose(10, 100, 0, 0, E::Wide, M::Open, P::Megaphone),
          pose(10, 110, 0, 4, E::Wide, M::Open, P::Megaphone),
          pose(10, 100, 0, 0, E::Wide, M::Open, P::Megaphone)},
         2},
        // A light bulb over a hand raised to the cheek.
        {QStringLiteral("Suggest"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "建议先确认一下")),
         {pose(10, 130, 5, 0, E::Open, M::Smile, P::Bulb), pose(10, 140, 5, 2, E::Wide, M::Smile, P::Bulb)},
         3},
        // An open book held in both hands, eyes following the lines.
        {QStringLiteral("Reading"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "让我看看……")),
         {pose(40, 40, 0, 0, E::Down, M::Flat, P::Book), pose(40, 40, 0, 0, E::Left, M::Flat, P::Book),
          pose(40, 40, 0, 0, E::Down, M::Flat, P::Book)},
         3},
        // Open hands moving apart and together while talking.
        {QStringLiteral("Explain"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "我来解释一下")),
         {pose(70, 70, 0, 0, E::Open, M::Open), pose(100, 100, 0, 0, E::Open, M::Smile),
          pose(80, 110, 3, 0, E::Open, M::Open)},
         2},
        // Startled, arms flung out, an exclamation mark overhead.
        {QStringLiteral("Alert"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "小心！")),
         {pose(120, 120, 0, 6, E::Wide, M::Open, P::Exclamation),
          pose(110, 110, 0, 0, E::Wide, M::Wavy, P::Exclamation),
          pose(120, 120, 0, 6, E::Wide, M::Open, P::Exclamation)},
         2},
        // Head tilted, scratching it, a question mark overhead.
        {QStringLiteral("Confused"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("CompanionGestures", "咦？")),
         {pose(10, 150, 10, 0, E::Open, M::Wavy, P::Question),
          pose(10, 165, 14, 0, E::Left, M::Wavy, P::Question),
          pose(10, 150, 10, 0, E::Open, M::Flat, P::Question)},
         2},
    };
    return scripts;
}

// Built from all() on every call, so index i here names all()[i].
QStringList names() {
    QStringList result;
    for (const Script& script : all())
        result.append(script.name);
    return result;
}

// Linear scan in table order that returns the first match. Letter case is ignored, so "wave" and
// "WAVE" both find "Wave". The pointer points into the static table and is never freed by the
// caller.
const Script* find(QStringView name) {
    for (const Script& script : all()) {
        if (name.compare(script.name, Qt::CaseInsensitive) == 0)
            return &script;
    }
    return nullptr;
}

// Frames × repeats × kFrameMs. For "Writing" that is 3 × 3 × 180 = 1620 ms. A script with no
// frames plays for 0 ms.
int durationMs(const Script& script) {
    return int(script.frames.size()) * script.repeats * kFrameMs;
}

// Negative time, a script without frames and any time at or past the end all give the resting
// pose; the empty check also keeps the modulo below from dividing by zero. For "Writing" at 600
// ms: 600 / 180 = 3, and 3 % 3 = 0, so the first frame shows again. At 1620 ms the companion
// rests.
Pose poseAt(const Script& script, int elapsedMs) {
    if (elapsedMs < 0 || script.frames.isEmpty() || elapsedMs >= durationMs(script))
        return resting();
    return script.frames.at((elapsedMs / kFrameMs) % script.frames.size());
}

// The default Pose: arms hanging down, upright, no hop, eyes open, smiling and holding nothing.
// Pose's == lets a caller tell this pose from a frame.
Pose resting() {
    return Pose{};
}

}  // namespace CompanionGestures
