// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnimationSounds.h"

#include <QFileInfo>
#include <QTimer>

#include "animation/AnimateFile.h"
#include "animation/AnimateSound.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DesktopServices.h"

// The single-shot 1 ms timer defers playing. Since `start()` restarts a pending shot, several
// `setEvent` calls in a row play only the last event's sound.
AnimationSounds::AnimationSounds(MediaPlayer& player, QObject* parent)
    : QObject(parent), m_player(player), m_setplaysound(new QTimer(this)) {
    m_setplaysound->setObjectName(QStringLiteral("setplaysound"));
    m_setplaysound->setSingleShot(true);
    m_setplaysound->setInterval(1);
    connect(m_setplaysound, &QTimer::timeout, this, &AnimationSounds::setplaysoundTimer);
    connect(&m_player, &MediaPlayer::ended, this, &AnimationSounds::playbackEnded);
}

AnimationSounds::~AnimationSounds() {
    // Disconnecting first keeps any `ended` signal from reaching this object while it is being
    // destroyed.
    disconnect(&m_player, nullptr, this, nullptr);
    stop();
}

void AnimationSounds::setEvent(Event event) {
    m_event = event;
    m_setplaysound->start();
}

// The sound settings are read at each event. An empty entry or a path that is not a file returns
// before anything is touched, so a sound already playing goes on.
void AnimationSounds::setplaysoundTimer() {
    if (m_event == Event::None)
        return;
    const AnimateSound sound = AnimateSound::read(AnimateFile::read());
    const QString stored = m_event == Event::InMakingStart ? sound.InMaking : sound.AfterMaking;
    const QString file = AnimateSound::toPath(stored, ProgramFolder::path());
    // A missing file plays nothing and stops nothing.
    if (stored.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (!m_playing.isEmpty())
        m_player.stop();
    m_playing = file;
    m_playingEvent = m_event;
    m_player.open(file);
    m_player.play();
}

// Looping needs both the current event and the playing sound's event to be the in-making one. Once
// `setEvent(AfterMakingStart)` runs, the in-making sound finishes its current play and does not
// repeat, even if no after-making file exists.
void AnimationSounds::playbackEnded() {
    // The in-making sound repeats until the animation ends; no other sound repeats.
    if (m_event != Event::InMakingStart || m_playingEvent != Event::InMakingStart || m_playing.isEmpty())
        return;
    m_player.rewind();
    m_player.play();
}

void AnimationSounds::stop() {
    m_setplaysound->stop();
    m_event = Event::None;
    if (!m_playing.isEmpty())
        m_player.stop();
    m_playing.clear();
    m_playingEvent = Event::None;
}
