// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReadModeWindow.h"
#include "forms/SoundModeForm.h"

class FileListPanel;
class QCheckBox;
class SoundPlayback;
class SoundResultWindow;

// The audio mode window: a list of sounds; "开始" plays one picked at random, once or over and over.
class SoundModeWindow final : public ReadModeWindow {
    Q_OBJECT
public:
    explicit SoundModeWindow(ModeEnvironment& environment, QWidget* parent = nullptr);
    ~SoundModeWindow() override;

    SoundResultWindow& result() const;
    FileListPanel& list() const { return *m_list; }

    void start() override;

protected:
    ModeCheck check() const override;
    void stopWork() override;

private:
    QWidget* createContent();

    std::unique_ptr<SoundPlayback> m_playback;
    FileListPanel* m_list = nullptr;
    QCheckBox* m_loopplay = nullptr;
};
