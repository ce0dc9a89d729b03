// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopServices.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QMediaPlayer>
#include <QStyle>
#include <QSystemTrayIcon>

// Returns what QDesktopServices::openUrl reports, so false means the desktop could not open the
// target. A local file has to arrive here as a file URL.
bool DesktopShellOpener::open(const QUrl& target) {
    return QDesktopServices::openUrl(target);
}

namespace {
// Why the player failed, in the interface language: the player's own text is the media back end's
// English.
QString mediaFailure(QMediaPlayer::Error error) {
    // NetworkError and NoError are not given their own text. They fall through to the general
    // failure message below.
    switch (error) {
        case QMediaPlayer::ResourceError:
            return QCoreApplication::translate("DesktopServices", "文件无法读取或不是可以播放的音频");
        case QMediaPlayer::FormatError:
            return QCoreApplication::translate("DesktopServices", "音频格式不受支持");
        case QMediaPlayer::AccessDeniedError:
            return QCoreApplication::translate("DesktopServices", "没有权限");
        case QMediaPlayer::NetworkError:
        case QMediaPlayer::NoError:
            break;
    }
    return QCoreApplication::translate("DesktopServices", "播放出错");
}
}  // namespace

// m_output is declared before m_player, so the player is destroyed first, while the output it was
// handed still exists.
QtMediaPlayer::QtMediaPlayer()
    : m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>()) {
    m_player->setAudioOutput(m_output.get());
    // The player is the context object, so this connection ends when the player is destroyed. Only
    // EndOfMedia becomes ended(); loading, buffering and other status changes are ignored.
    QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             Q_EMIT ended();
                     });
    // The player's own error string is dropped in favour of mediaFailure's text. NoError reports
    // never reach failed().
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error error, const QString&) {
                         if (error != QMediaPlayer::NoError)
                             Q_EMIT failed(mediaFailure(error));
                     });
}

// Playback is stopped before the unique_ptrs release the player and then the output.
QtMediaPlayer::~QtMediaPlayer() {
    m_player->stop();
}

// The path becomes a file URL. setSource loads in the background, so an unplayable file is
// reported later through failed(), not here.
void QtMediaPlayer::open(const QString& file) {
    m_player->setSource(QUrl::fromLocalFile(file));
}

void QtMediaPlayer::play() {
    m_player->play();
}

void QtMediaPlayer::pause() {
    m_player->pause();
}

void QtMediaPlayer::stop() {
    m_player->stop();
}

void QtMediaPlayer::rewind() {
    // Only the position moves. A playing player keeps playing from the start, and a paused one
    // stays paused.
    m_player->setPosition(0);
}

QtTrayIcon::QtTrayIcon() {
    // Without a tray m_icon stays null. Every other method checks it, so each call then does
    // nothing and isAvailable() returns false.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        m_icon->setObjectName(QStringLiteral("softicon"));
        // When the application has no window icon, the style's standard computer icon is used
        // instead.
        m_icon->setIcon(QApplication::windowIcon().isNull()
                            ? QApplication::style()->standardIcon(QStyle::SP_ComputerIcon)
                            : QApplication::windowIcon());
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             // Only Trigger emits clicked(). Double clicks, context-menu requests
                             // and middle clicks are ignored.
                             if (reason == QSystemTrayIcon::Trigger)
                                 Q_EMIT clicked();
                         });
    }
}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::isAvailable() const {
    return m_icon != nullptr;
}

void QtTrayIcon::show(const QString& hint) {
    if (!m_icon)
        return;
    m_icon->setToolTip(hint);
    m_icon->show();
}

void QtTrayIcon::hide() {
    if (m_icon)
        m_icon->hide();
}

void QtTrayIcon::showBalloon(const QString& title, const QString& text) {
    if (m_icon)
        m_icon->showMessage(title, text);
}

void QtTrayIcon::setMenu(QMenu* menu) {
    if (m_icon)
        m_icon->setContextMenu(menu);
}
