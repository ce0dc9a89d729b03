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
#include "processing/gui/RecordEditor.h"
#include "services/RecordView.h"
#include "widgets/GenerationEdit.h"

// `m_sounds` is created before `m_playback`, which keeps a reference to it. The colour animations
// get the two boxes and take ownership of `rng`.
Animations::Animations(RecordView& record, GenerationDriver& generation, ModeWindows& windows,
                       std::unique_ptr<RandomSource> rng, QObject* parent)
    : QObject(parent) {
    const ModeEnvironment& environment = windows.environment();
    QWidget* owner = &record.recordWindow();
    m_making = std::make_unique<ProcessAnimationDialog>(*environment.services.dialogs, owner);
    m_colour =
        std::make_unique<ColourAnimationDialog>(*environment.services.dialogs, environment.help, owner);
    m_sound = std::make_unique<SoundAnimationDialog>(*environment.services.dialogs, owner);
    m_sounds = std::make_unique<AnimationSounds>(*environment.services.effects);
    m_colours =
        std::make_unique<ColourAnimations>(record.randomvalue(), record.generationBoxShown(),
                                           record.randrecord(), record.recordBoxShown(), std::move(rng));
    m_playback = std::make_unique<AnimationPlayback>(record, generation, windows, *m_sounds);
    // With `m_playback` as the context object, the connection ends when the playback object is
    // destroyed.
    connect(&windows, &ModeWindows::aboutToGenerate, m_playback.get(),
            [this](ModeWindow* window) { m_playback->beforeGeneration(*window); });
    connect(&windows, &ModeWindows::commandRequested, this, &Animations::command);
}

// The playback object goes first, since it refers to `m_sounds`; the dialogs are then destroyed in
// reverse declaration order.
Animations::~Animations() {
    m_playback.reset();
    m_colours.reset();
    m_sounds.reset();
}

void Animations::shutdown() {
    m_playback->shutdown();
    m_colours->stop();
}

// Unknown command names are ignored, as is a "colourAnimation" argument that `targetOf` does not
// map to a target.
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
