// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayback.h"

#include <QFileInfo>

#include "platform/gui/DesktopServices.h"

namespace {
const QString kPlaying = QStringLiteral("正在播放");
const QString kPaused = QStringLiteral("暂停播放");
const QString kStopped = QStringLiteral("停止播放");
}  // namespace

SoundPlayback::SoundPlayback(MediaPlayer& player, std::function<void(const QString&)> showState,
                             std::function<void(const QString&)> showFailure)
    : m_player(player), m_showState(std::move(showState)), m_showFailure(std::move(showFailure)) {
    m_player.onEnded = [this] { ended(); };
    m_player.onFailed = [this](const QString& reason) { failed(reason); };
}

SoundPlayback::~SoundPlayback() {
    m_player.onEnded = nullptr;
    m_player.onFailed = nullptr;
}

bool SoundPlayback::holdsExistingFile() const {
    return !m_path.isEmpty() && QFileInfo(m_path).isFile();
}

void SoundPlayback::start(const QString& path, bool repeat) {
    m_path = path;
    m_repeat = repeat;
    m_showState(kPlaying);
    m_player.open(path);
    m_player.play();
}

void SoundPlayback::play() {
    if (!holdsExistingFile())
        return;
    m_player.play();
    m_showState(kPlaying);
}

void SoundPlayback::pause() {
    if (!holdsExistingFile())
        return;
    m_player.pause();
    m_showState(kPaused);
}

void SoundPlayback::stop() {
    if (!holdsExistingFile())
        return;
    m_player.stop();
    m_showState(kStopped);
}

void SoundPlayback::leave() {
    if (holdsExistingFile())
        m_player.stop();
}

void SoundPlayback::ended() {
    if (!m_repeat) {
        m_showState(kStopped);
        return;
    }
    m_player.rewind();
    m_player.play();
}

void SoundPlayback::failed(const QString& reason) {
    // A file the player cannot play: it is not tried again, repeat or not.
    m_player.stop();
    m_showState(kStopped);
    QString text = QStringLiteral("无法播放音频文件“%1”！").arg(QFileInfo(m_path).fileName());
    if (!reason.isEmpty())
        text += QStringLiteral("\r原因：") + reason;
    m_showFailure(text);
}
