// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayback.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/MessageText.h"
#include "platform/gui/DesktopServices.h"

namespace {
// Translated at use: the translation is installed after static start-up.
QString playing() {
    return QCoreApplication::translate("SoundPlayback", "正在播放");
}
QString paused() {
    return QCoreApplication::translate("SoundPlayback", "暂停播放");
}
QString stopped() {
    return QCoreApplication::translate("SoundPlayback", "停止播放");
}
}  // namespace

// Each signal is connected to a lambda that captures this, with no context object. The connections
// are kept so the destructor can cut them, since this class is not a QObject.
SoundPlayback::SoundPlayback(MediaPlayer& player, std::function<void(const QString&)> showState,
                             std::function<void(const QString&)> showFailure)
    : m_player(player),
      m_showState(std::move(showState)),
      m_showFailure(std::move(showFailure)),
      m_ended(QObject::connect(&m_player, &MediaPlayer::ended, [this] { soundEnded(); })),
      m_failed(QObject::connect(&m_player, &MediaPlayer::failed,
                                [this](const QString& reason) { soundFailed(reason); })) {}

SoundPlayback::~SoundPlayback() {
    // Without these disconnects the player could later call soundEnded() or soundFailed() on a
    // destroyed object.
    QObject::disconnect(m_ended);
    QObject::disconnect(m_failed);
}

bool SoundPlayback::holdsExistingFile() const {
    // The empty path is tested first, and the file must exist at the time of the press. A file
    // removed after start() turns the buttons into no-ops.
    return !m_path.isEmpty() && QFileInfo(m_path).isFile();
}

void SoundPlayback::start(const QString& path, bool repeat) {
    m_path = path;
    m_repeat = repeat;
    // Each start may report its own failure once.
    m_failureShown = false;
    // The playing text is shown before the player opens the file. A failure reported while opening
    // or playing then replaces it with the stopped text through soundFailed().
    m_showState(playing());
    m_player.open(path);
    m_player.play();
}

void SoundPlayback::playPressed() {
    if (!holdsExistingFile())
        return;
    // A press of play is a fresh attempt, so a failure it causes is shown again.
    m_failureShown = false;
    m_player.play();
    m_showState(playing());
}

void SoundPlayback::pausePressed() {
    if (!holdsExistingFile())
        return;
    m_player.pause();
    m_showState(paused());
}

void SoundPlayback::stopPressed() {
    if (!holdsExistingFile())
        return;
    m_player.stop();
    m_showState(stopped());
}

void SoundPlayback::leave() {
    // No state text is shown here; the player is only stopped.
    if (holdsExistingFile())
        m_player.stop();
}

void SoundPlayback::soundEnded() {
    // Without repeat the sound has already run out, so only the state text changes.
    if (!m_repeat) {
        m_showState(stopped());
        return;
    }
    // It rewinds before playing so the sound starts over from the beginning rather than at its
    // end.
    m_player.rewind();
    m_player.play();
}

void SoundPlayback::soundFailed(const QString& reason) {
    // A file the player cannot play: it is not tried again, repeat or not.
    if (m_failureShown)
        return;
    // The flag is set before stop(), so a second report from the same file, for example one during
    // stop, returns at the check above.
    m_failureShown = true;
    m_player.stop();
    m_showState(stopped());
    QString text = QCoreApplication::translate("SoundPlayback", "无法播放音频文件“%1”！")
                       .arg(QFileInfo(m_path).fileName());
    // A non-empty reason goes on a new line, with its own end mark removed before "。" is added.
    if (!reason.isEmpty())
        text += QCoreApplication::translate("SoundPlayback", "\r原因：%1。")
                    .arg(MessageText::withoutEndMark(reason));
    m_showFailure(text);
}
