// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>

class MediaPlayer;

// The audio mode's player: what "开始" and the three player buttons do, the repeat at the end of a
// sound and the state text. The buttons act only while the player holds a file that exists.
class SoundPlayback {
public:
    // `showState` receives "正在播放", "暂停播放" or "停止播放"; `showFailure` the message for a file
    // the player cannot play.
    SoundPlayback(MediaPlayer& player, std::function<void(const QString&)> showState,
                  std::function<void(const QString&)> showFailure);
    ~SoundPlayback();
    SoundPlayback(const SoundPlayback&) = delete;
    SoundPlayback& operator=(const SoundPlayback&) = delete;

    // Opens `path` and plays it; at its end it starts over when `repeat` is set.
    void start(const QString& path, bool repeat);
    void playPressed();
    void pausePressed();
    void stopPressed();
    // Leaving the audio window: the player stops when it holds a file that exists.
    void leave();

    QString path() const { return m_path; }
    bool holdsExistingFile() const;

private:
    void soundEnded();
    void soundFailed(const QString& reason);

    MediaPlayer& m_player;
    std::function<void(const QString&)> m_showState;
    std::function<void(const QString&)> m_showFailure;
    QMetaObject::Connection m_ended;
    QMetaObject::Connection m_failed;
    QString m_path;
    bool m_repeat = false;
    // The player reports one failure more than once (opening, then playing); the user hears of it once
    // per start or button press.
    bool m_failureShown = false;
};
