// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundAnimationDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AnimateWidgets.h"
#include "animation/AnimateFile.h"
#include "animation/AnimateSound.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogService.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

// The path fields are read-only, so only browse and clear change them.
SoundAnimationDialog::SoundAnimationDialog(DialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_sound1path(new TextField(this)),
      m_sound2path(new TextField(this)) {
    setObjectName(QStringLiteral("TFAnimateSound"));
    setWindowTitle(tr("声音动画设置"));
    RecordLook::applyWindowBackground(this);

    auto* grid = new QGridLayout;
    const QString captions[2] = {tr("随机数生成过程中："), tr("随机数生成结束：")};
    // Pass 0 sets up sound1path with its buttons, and pass 1 sets up sound2path. The object names
    // follow, for example sound2browse.
    for (int which = 0; which < 2; ++which) {
        QLineEdit* path = field(which);
        const QString number = QString::number(which + 1);
        path->setObjectName(QStringLiteral("sound") + number + QStringLiteral("path"));
        path->setReadOnly(true);
        path->setMinimumWidth(300);
        auto* browseButton = new QPushButton(tr("浏览"), this);
        browseButton->setObjectName(QStringLiteral("sound") + number + QStringLiteral("browse"));
        auto* clearButton = new QPushButton(tr("清除"), this);
        clearButton->setObjectName(QStringLiteral("sound") + number + QStringLiteral("clear"));
        QString name = captions[which];
        // chop(1) drops the caption's final colon, so the accessible names read, for example,
        // "浏览随机数生成过程中".
        name.chop(1);
        browseButton->setAccessibleName(tr("浏览%1").arg(name));
        clearButton->setAccessibleName(tr("清除%1").arg(name));
        // Each sound uses two grid rows: the caption at which*2 across three columns, then the
        // field and its buttons at which*2+1. The second sound uses rows 2 and 3.
        grid->addWidget(AnimateWidgets::buddyLabel(captions[which], path, this), which * 2, 0, 1, 3);
        grid->addWidget(path, which * 2 + 1, 0);
        grid->addWidget(browseButton, which * 2 + 1, 1);
        grid->addWidget(clearButton, which * 2 + 1, 2);
        connect(browseButton, &QPushButton::clicked, this, [this, which] { browse(which); });
        connect(clearButton, &QPushButton::clicked, this, [this, which] { clear(which); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(AnimateWidgets::okCancelRow(this, [this] { okClick(); }));
}

// m_saved keeps the values as read from the file, and reject puts them back.
void SoundAnimationDialog::showDialog() {
    const AnimateSound sound = AnimateSound::read(AnimateFile::read());
    m_saved[0] = sound.InMaking;
    m_saved[1] = sound.AfterMaking;
    m_sound1path->setText(m_saved[0]);
    m_sound2path->setText(m_saved[1]);
    show();
    raise();
    activateWindow();
    m_sound1path->setFocus();
}

void SoundAnimationDialog::browse(int which) {
    const QString folder = ProgramFolder::path();
    // The dialog opens at the stored value resolved against the program folder, with mp3 as the
    // default suffix.
    const QString chosen =
        m_dialogs.openFileName(this, {tr("打开"),
                                      AnimateSound::toPath(field(which)->text(), folder),
                                      {tr("常见音频文件 (*.mp3 *.wav *.wma)"), tr("mp3文件 (*.mp3)"),
                                       tr("wav文件 (*.wav)"), tr("wma文件 (*.wma)")},
                                      QStringLiteral("mp3")});
    // A cancelled dialog or a path that is not an existing file leaves the field unchanged.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    // The chosen path is stored in the form toStored gives it relative to the program folder.
    field(which)->setText(AnimateSound::toStored(chosen, folder));
}

void SoundAnimationDialog::clear(int which) {
    field(which)->clear();
}

void SoundAnimationDialog::okClick() {
    const AnimateSound sound{m_sound1path->text(), m_sound2path->text()};
    const QString error = AnimateFile::update([&](IniDocument& ini) { return sound.write(ini); });
    if (!error.isEmpty()) {
        AnimateWidgets::saveFailed(m_dialogs, this, error);
        return;
    }
    hide();
    // m_saved changes only after a successful write, so cancelling after a failed save restores
    // the last saved values.
    m_saved[0] = sound.InMaking;
    m_saved[1] = sound.AfterMaking;
}

// Before closing, the fields return to the last values read or saved, so changes not confirmed
// with OK disappear.
void SoundAnimationDialog::reject() {
    m_sound1path->setText(m_saved[0]);
    m_sound2path->setText(m_saved[1]);
    QDialog::reject();
}
