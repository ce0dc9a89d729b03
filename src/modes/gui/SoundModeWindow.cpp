// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundModeWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "FileListPanel.h"
#include "ModeWidgets.h"
#include "SoundResultWindow.h"
#include "common/RandomSource.h"
#include "modes/SoundPlayback.h"
#include "platform/gui/PlatformServices.h"

namespace {

// The add dialog of the sound list: the first filter covers all three formats and the others one
// format each.
FileDialogRequest soundDialog() {
    return {SoundModeWindow::tr("添加音频"),
            QString(),
            {SoundModeWindow::tr("常见音频文件 (*.mp3 *.wav *.wma)"), SoundModeWindow::tr("mp3文件 (*.mp3)"),
             SoundModeWindow::tr("wav文件 (*.wav)"), SoundModeWindow::tr("wma文件 (*.wma)")},
            QStringLiteral("mp3")};
}

}  // namespace

// setContent runs first, so the list exists before anything uses it. Playback reports its state
// into the result window's state field, and its warnings open over the result window, not over the
// mode window.
SoundModeWindow::SoundModeWindow(ModeEnvironment& environment, QWidget* parent)
    : ReadModeWindow(environment, ModeInfos::of(ModeKind::Audio), std::make_unique<SoundResultWindow>(),
                     parent) {
    setContent(createContent());
    SoundResultWindow& shown = result();
    m_playback = std::make_unique<SoundPlayback>(
        *environment.services.media, [&shown](const QString& state) { shown.setState(state); },
        [this, &shown](const QString& text) {
            this->environment().services.dialogs->warning(&shown, tr("音频模式"), text);
        });
    // The three player buttons only forward to playback, which decides what each press does in its
    // current state.
    connect(shown.playerplay(), &QPushButton::clicked, this, [this] { m_playback->playPressed(); });
    connect(shown.playerpause(), &QPushButton::clicked, this, [this] { m_playback->pausePressed(); });
    connect(shown.playerstop(), &QPushButton::clicked, this, [this] { m_playback->stopPressed(); });
}

SoundModeWindow::~SoundModeWindow() = default;

// The cast is valid because the constructor always hands the base class a SoundResultWindow.
SoundResultWindow& SoundModeWindow::result() const {
    return static_cast<SoundResultWindow&>(resultWindow());
}

QWidget* SoundModeWindow::createContent() {
    auto* content = new QWidget;
    auto* group = new QGroupBox(tr("请设置音频列表和播放选项"), content);
    group->setObjectName(QStringLiteral("info"));
    m_list = new FileListPanel(QStringLiteral("sounditem"), tr("音频列表："), soundDialog(),
                               *environment().services.dialogs, group);
    auto* options = new QGroupBox(tr("播放选项："), group);
    options->setObjectName(QStringLiteral("playoption"));
    m_loopplay = ModeWidgets::checkBox(options, QStringLiteral("loopplay"), tr("单音频重复播放"), false);
    auto* optionRow = new QHBoxLayout(options);
    optionRow->addWidget(m_loopplay);
    optionRow->addStretch();
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_list);
    inner->addWidget(options);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return content;
}

// Only the number of rows in the list is checked.
ModeCheck SoundModeWindow::check() const {
    return SoundModeForm::check({m_list->rowCount()});
}

// Leaving the mode calls leave() on playback; ReadModeWindow::leaving hides the result window
// before this runs.
void SoundModeWindow::stopWork() {
    m_playback->leave();
}

// Nothing happens unless validate() passes.
void SoundModeWindow::start() {
    if (!validate())
        return;
    // The row is drawn from random().below() with the row count as its bound; for a list of 3
    // rows, below(3) is asked for the row.
    const int row = int(random().below(std::uint32_t(m_list->rowCount())));
    const QString path = m_list->path(row);
    // A listed path that is no longer a file ends start() silently: the shown path and playback
    // stay as they were.
    if (!QFileInfo(path).isFile())
        return;
    // The path is shown first, then playback starts with the repeat option as it stands at this
    // moment.
    result().setPath(path);
    m_playback->start(path, m_loopplay->isChecked());
}
