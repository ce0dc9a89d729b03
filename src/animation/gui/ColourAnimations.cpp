// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourAnimations.h"

#include <QTimer>
#include <QWidget>

#include "animation/AnimateFile.h"
#include "common/RandomSource.h"
#include "widgets/RecordLook.h"

namespace {
using Target = ColourAnimationSettings::Target;
// The four targets, in the order the constructor creates their timers. Each target is also an
// index into m_timers and m_cycles through std::size_t(target), and both arrays have four slots.
constexpr Target kTargets[] = {Target::GenerationText, Target::GenerationBackground, Target::RecordText,
                               Target::RecordBackground};

// Names each target's timer. The empty result is reached only for a value outside the four
// enumerators.
QString timerName(Target target) {
    switch (target) {
        case Target::GenerationText:
            return QStringLiteral("mfcolortime");
        case Target::GenerationBackground:
            return QStringLiteral("mbgcolortime");
        case Target::RecordText:
            return QStringLiteral("rfcolortime");
        case Target::RecordBackground:
            return QStringLiteral("rbgcolortime");
    }
    return {};
}
}  // namespace

// Every target gets a timer, even when its animation is off, so timer(target) is never null after
// construction and stop() can stop all four. Only targets that are on, whose box shows and whose
// interval is positive are started. A null rng is replaced by ChaChaRandom::fromSystem().
ColourAnimations::ColourAnimations(QWidget* generationBox, bool generationShown, QWidget* recordBox,
                                   bool recordShown, std::unique_ptr<RandomSource> rng, QObject* parent)
    : QObject(parent),
      m_generationBox(generationBox),
      m_recordBox(recordBox),
      m_rng(rng ? std::move(rng) : ChaChaRandom::fromSystem()) {
    // animate.ini is read only here, so later changes to the file do not reach timers that are
    // already running.
    const IniDocument ini = AnimateFile::read();
    for (const Target target : kTargets) {
        auto* timer = new QTimer(this);
        timer->setObjectName(timerName(target));
        m_timers.at(std::size_t(target)) = timer;
        connect(timer, &QTimer::timeout, this, [this, target] { tick(target); });
        const ColourAnimationSettings settings = ColourAnimationSettings::read(ini, target);
        const bool generation = target == Target::GenerationText || target == Target::GenerationBackground;
        // A skipped target keeps its default-constructed ColourCycle and a timer that is never
        // started.
        if (!settings.Use || !(generation ? generationShown : recordShown))
            continue;
        m_cycles.at(std::size_t(target)) = ColourCycle(settings);
        // An interval of 0 never fires.
        const int interval = settings.Time.toMilliseconds();
        if (interval > 0) {
            timer->setInterval(interval);
            timer->start();
        }
    }
}

ColourAnimations::~ColourAnimations() = default;

QWidget* ColourAnimations::box(Target target) const {
    return target == Target::GenerationText || target == Target::GenerationBackground ? m_generationBox
                                                                                      : m_recordBox;
}

void ColourAnimations::tick(Target target) {
    // When the cycle yields no colour, the box is left as it is.
    const std::optional<AnimateRgb> colour = m_cycles.at(std::size_t(target)).next(*m_rng);
    if (!colour)
        return;
    QWidget* widget = box(target);
    const QColor chosen(colour->red, colour->green, colour->blue);
    // The colour that is not animated comes from the box's current palette. A text tick keeps Base
    // as the background, and a background tick keeps Text. For example, a record-text tick that
    // chooses (255, 0, 0) turns the text red and leaves the background unchanged.
    const QPalette palette = widget->palette();
    if (ColourAnimationSettings::isText(target))
        RecordLook::setBoxColours(widget, palette.color(QPalette::Base), chosen);
    else
        RecordLook::setBoxColours(widget, chosen, palette.color(QPalette::Text));
}

// Only the timers stop. A direct call to tick() still changes the box.
void ColourAnimations::stop() {
    for (QTimer* timer : m_timers)
        timer->stop();
}
