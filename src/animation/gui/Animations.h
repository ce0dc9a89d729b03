// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

#include "common/RandomSource.h"

class AnimationPlayback;
class AnimationSounds;
class ColourAnimations;
class GenerationDriver;
class ModeWindow;
class ModeWindows;
class ColourAnimationDialog;
class ProcessAnimationDialog;
class SoundAnimationDialog;
class RecordView;

// Everything of the animations in one place: the settings windows that the mode windows' "动画(&D)"
// menu opens, the playback around generation, the colour animations of the boxes and the sounds.
// Created after the record window and the mode windows' registry, before the mode windows are used; the
// desktop services, the helper and the jobs' signalling are the mode windows' (ModeWindows::environment()).
class Animations final : public QObject {
    Q_OBJECT
public:
    // `rng` draws the random colours (the system's source when none is given).
    Animations(RecordView& record, GenerationDriver& generation, ModeWindows& windows,
               std::unique_ptr<RandomSource> rng = {}, QObject* parent = nullptr);
    ~Animations() override;

    ProcessAnimationDialog& making() const { return *m_making; }
    ColourAnimationDialog& colour() const { return *m_colour; }
    SoundAnimationDialog& sound() const { return *m_sound; }
    AnimationPlayback& playback() const { return *m_playback; }
    AnimationSounds& sounds() const { return *m_sounds; }
    ColourAnimations& colours() const { return *m_colours; }

    // A menu command of a mode window ("inmakinganimate", "autorandanimate", "soundanimate",
    // "colourAnimation" with the section); other commands are not ours.
    void command(ModeWindow* window, const QString& name, const QString& argument);
    // Ends every animation at once: no window, timer or sound stays (the program is closing).
    void shutdown();

private:
    std::unique_ptr<ProcessAnimationDialog> m_making;
    std::unique_ptr<ColourAnimationDialog> m_colour;
    std::unique_ptr<SoundAnimationDialog> m_sound;
    std::unique_ptr<AnimationSounds> m_sounds;
    std::unique_ptr<ColourAnimations> m_colours;
    std::unique_ptr<AnimationPlayback> m_playback;
};
