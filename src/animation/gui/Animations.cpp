// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animations.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "AnimationPlayback.h"
#include "AnimationSounds.h"
#include "ColourAnimationDialog.h"
#include "ColourAnimations.h"
#include "ProcessAnimationDialog.h"
#include "SoundAnimationDialog.h"
#include "common/RandomSource.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "platform/gui/PlatformServices.h"
#include "widgets/GenerationEdit.h"
#include "widgets/RecordEditor.h"
#include "shell/RecordWindow.h"

Animations::Animations(RecordWindow& record, ModeWindows& windows, PlatformServices& services,
                       std::unique_ptr<RandomSource> rng, QObject* parent)
    : QObject(parent),
      m_making(std::make_unique<ProcessAnimationDialog>(*services.dialogs, &record)),
      m_colour(std::make_unique<ColourAnimationDialog>(*services.dialogs, record.help(), &record)),
      m_sound(std::make_unique<SoundAnimationDialog>(*services.dialogs, &record)),
      m_sounds(std::make_unique<AnimationSounds>(*services.effects)),
      m_colours(std::make_unique<ColourAnimations>(record.randomvalue(), record.generationBoxShown(),
                                                   record.randrecord(), record.recordBoxShown(),
                                                   std::move(rng))),
      m_playback(std::make_unique<AnimationPlayback>(record, windows, *m_sounds)),
      m_windows(windows) {
    windows.animateCheck = [this](ModeWindow& window) { m_playback->AnimateCheck(window); };
    connect(&windows, &ModeWindows::commandRequested, this, &Animations::command);
    // Closing the program during an animation leaves no window, timer or sound behind.
    connect(&record, &RecordWindow::closed, this, [this] {
        m_playback->shutdown();
        m_colours->stop();
    });
}

Animations::~Animations() {
    m_windows.animateCheck = nullptr;
    m_playback.reset();
    m_colours.reset();
    m_sounds.reset();
}

void Animations::command(ModeWindow*, const QString& name, const QString& argument) {
    if (name == u"inmakinganimate") {
        m_making->showFor(MakingAnimation::Kind::InMaking);
    } else if (name == u"autorandanimate") {
        m_making->showFor(MakingAnimation::Kind::AutoRand);
    } else if (name == u"soundanimate") {
        m_sound->showDialog();
    } else if (name == u"colourAnimation") {
        ColourAnimationSettings::Target target;
        if (ColourAnimationSettings::targetOf(argument, target))
            m_colour->showFor(target);
    }
}
