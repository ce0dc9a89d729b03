// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "animation/ColourCycle.h"

class QTimer;
class QWidget;
class RandomSource;

// The colour animations of the two boxes' text and background, started once when the program starts
// (changed settings apply after a restart): one timer each, `mfcolortime` (generation box text),
// `mbgcolortime` (its background), `rfcolortime` (record box text), `rbgcolortime` (its background).
class ColourAnimations final : public QObject {
    Q_OBJECT
public:
    // Starts the animations of animate.ini that are on, for the boxes that show.
    ColourAnimations(QWidget* generationBox, bool generationShown, QWidget* recordBox, bool recordShown,
                     std::unique_ptr<RandomSource> rng, QObject* parent = nullptr);
    ~ColourAnimations() override;

    QTimer* timer(ColourAnimationSettings::Target target) const { return m_timers.at(std::size_t(target)); }
    const ColourCycle& cycle(ColourAnimationSettings::Target target) const {
        return m_cycles.at(std::size_t(target));
    }
    // One tick of the target's timer.
    void tick(ColourAnimationSettings::Target target);
    void stop();

private:
    QWidget* box(ColourAnimationSettings::Target target) const;

    QWidget* m_generationBox;
    QWidget* m_recordBox;
    std::unique_ptr<RandomSource> m_rng;
    std::array<QTimer*, 4> m_timers{};
    std::array<ColourCycle, 4> m_cycles;
};
