// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class MediaPlayer;
class QTimer;

// The sounds around the animations: the in-making sound, looped while an animation runs, and the
// after-making sound when it ends (section "Sound" of animate.ini, read at every event).
class AnimationSounds final : public QObject {
    Q_OBJECT
public:
    enum class Event { None, InMakingStart, AfterMakingStart };

    AnimationSounds(MediaPlayer& player, QObject* parent = nullptr);
    ~AnimationSounds() override;

    // Sets the sound event and arms `setplaysound`, which plays the event's sound a moment later.
    void setEvent(Event event);
    Event event() const { return m_event; }
    QTimer* setplaysound() const { return m_setplaysound; }
    // The file playing or last played; empty when none.
    const QString& playing() const { return m_playing; }
    // Stops any sound at once (the program is closing).
    void stop();

private:
    void setplaysoundTimer();
    void playbackEnded();

    MediaPlayer& m_player;
    QTimer* m_setplaysound;
    Event m_event = Event::None;
    QString m_playing;
    Event m_playingEvent = Event::None;  // the event whose sound is playing
};
