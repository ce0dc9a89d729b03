// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "platform/gui/DesktopServices.h"

class RecordingMediaPlayer final : public MediaPlayer {
public:
    QStringList calls;  // "open:<file>", "play", "pause", "stop", "rewind"
    void open(const QString& file) override { calls.append(QStringLiteral("open:") + file); }
    void play() override { calls.append(QStringLiteral("play")); }
    void pause() override { calls.append(QStringLiteral("pause")); }
    void stop() override { calls.append(QStringLiteral("stop")); }
    void rewind() override { calls.append(QStringLiteral("rewind")); }
    void finishPlaying() {
        if (onEnded)
            onEnded();
    }
};
