// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultWindow.h"

class QLineEdit;
class QPushButton;

// The audio mode's result window: the player's state, the sound's path and the player buttons.
class SoundResultWindow final : public ResultWindow {
    Q_OBJECT
public:
    explicit SoundResultWindow(QWidget* parent = nullptr);

    void setState(const QString& state);
    void setPath(const QString& path);
    QPushButton* playerplay() const { return m_playerplay; }
    QPushButton* playerpause() const { return m_playerpause; }
    QPushButton* playerstop() const { return m_playerstop; }

private:
    QLineEdit* m_playstate = nullptr;
    QLineEdit* m_soundpath = nullptr;
    QPushButton* m_playerplay = nullptr;
    QPushButton* m_playerpause = nullptr;
    QPushButton* m_playerstop = nullptr;
};
