// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QMenu;
class QMediaPlayer;
class QAudioOutput;
class QSystemTrayIcon;

// Opening a file or a web address with its default program.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual bool open(const QUrl& target) = 0;
};

class DesktopShellOpener final : public ShellOpener {
public:
    bool open(const QUrl& target) override;
};

// Playing one audio file at a time.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    virtual void open(const QString& file) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;

Q_SIGNALS:
    // On the UI thread: playback reached the end.
    void ended();
    // On the UI thread: the opened file cannot be played, for `reason`.
    void failed(const QString& reason);
};

class QtMediaPlayer final : public MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;
    void open(const QString& file) override;
    void play() override;
    void pause() override;
    void stop() override;
    void rewind() override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

// A window with this property set to true stays on the desktop when the program goes to the tray (the
// float window, the helper companion): it is no taskbar window and may be the way back.
inline constexpr char kKeepWhenMinimisedToTray[] = "keepWhenMinimisedToTray";

// The tray icon, where the desktop has a tray.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    virtual bool isAvailable() const = 0;
    virtual void show(const QString& hint) = 0;
    virtual void hide() = 0;
    virtual void showBalloon(const QString& title, const QString& text) = 0;
    virtual void setMenu(QMenu* menu) = 0;

Q_SIGNALS:
    // The icon was clicked.
    void clicked();
};

// The tray icon `softicon` with the program's window icon.
class QtTrayIcon final : public TrayIcon {
public:
    QtTrayIcon();
    ~QtTrayIcon() override;
    bool isAvailable() const override;
    void show(const QString& hint) override;
    void hide() override;
    void showBalloon(const QString& title, const QString& text) override;
    void setMenu(QMenu* menu) override;

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
};
