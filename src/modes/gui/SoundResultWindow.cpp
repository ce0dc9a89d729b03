// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundResultWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ModeWindow.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

namespace {

// The accessible name is the same text as the row's label in the form layout, so a screen reader
// announces the field by its label.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, const QString& text,
                        const QString& accessible) {
    auto* edit = new TextField(text, parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAccessibleName(accessible);
    return edit;
}

// The caption also becomes the accessible name, so the button keeps a name however
// ModeLook::setButtonImage draws it.
QPushButton* playerButton(QWidget* parent, const QString& name, const QString& caption,
                          const QString& image) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    ModeLook::setButtonImage(button, image);
    return button;
}

}  // namespace

// The state starts as "等待播放" and the path empty; later text arrives only through setState and
// setPath.
SoundResultWindow::SoundResultWindow(QWidget* parent) : ResultWindow(tr("音频模式"), parent) {
    setObjectName(QStringLiteral("TFSdResult"));
    m_playstate = readOnlyEdit(this, QStringLiteral("playstate"), tr("等待播放"), tr("播放状态："));
    m_soundpath = readOnlyEdit(this, QStringLiteral("soundpath"), QString(), tr("音频地址："));
    m_playerplay =
        playerButton(this, QStringLiteral("playerplay"), tr("播放"), QStringLiteral("player_play.bmp"));
    m_playerpause =
        playerButton(this, QStringLiteral("playerpause"), tr("暂停"), QStringLiteral("player_pause.bmp"));
    m_playerstop =
        playerButton(this, QStringLiteral("playerstop"), tr("停止"), QStringLiteral("player_stop.bmp"));

    // The form's row labels repeat the accessible names given to the two fields.
    auto* fields = new QFormLayout;
    fields->addRow(tr("播放状态："), m_playstate);
    fields->addRow(tr("音频地址："), m_soundpath);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The buttons sit between two stretches, so they stay centred in the order play, pause, stop.
    for (QPushButton* button : {m_playerplay, m_playerpause, m_playerstop})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The window has a fixed 520x130 size, so it cannot be resized.
    setFixedSize(520, 130);
}

// Called by playback's state callback, which SoundModeWindow sets up.
void SoundResultWindow::setState(const QString& state) {
    m_playstate->setText(state);
}

// The cursor is moved back to 0 so that the start of a long path is visible, not its end.
void SoundResultWindow::setPath(const QString& path) {
    m_soundpath->setText(path);
    m_soundpath->setCursorPosition(0);
}
