// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaMethod>
#include <QString>
#include <QStringList>

#include "platform/gui/DesktopServices.h"

// Records each call as a line and lets a test raise the player's two notifications by hand.
class RecordingMediaPlayer final : public MediaPlayer {
public:
    QStringList calls;  // "open:<file>", "play", "pause", "stop", "rewind"
    void open(const QString& file) override { calls.append(QStringLiteral("open:") + file); }
    void play() override { calls.append(QStringLiteral("play")); }
    void pause() override { calls.append(QStringLiteral("pause")); }
    void stop() override { calls.append(QStringLiteral("stop")); }
    void rewind() override { calls.append(QStringLiteral("rewind")); }
    // Lets a test act as if playback had reached its end.
    void finishPlaying() { Q_EMIT ended(); }
    void failPlaying(const QString& reason) { Q_EMIT failed(reason); }
    // Whether anything still listens to the player's notifications.
    bool listened() const {
        // True while either the ended or the failed signal has a connection.
        return isSignalConnected(QMetaMethod::fromSignal(&MediaPlayer::ended)) ||
               isSignalConnected(QMetaMethod::fromSignal(&MediaPlayer::failed));
    }
};
