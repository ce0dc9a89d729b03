// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DialogService;
class QLineEdit;

// "声音动画设置": the sound played while an animation runs and the one played when it ends.
class SoundAnimationDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SoundAnimationDialog(DialogService& dialogs, QWidget* parent = nullptr);

    // Reads the section "Sound" into the fields and shows the window.
    void showDialog();

    // "浏览" of the first (0) or second (1) field, and "清除".
    void browse(int which);
    void clear(int which);
    // "确定": hides the window and writes both fields; "取消" puts the remembered values back.
    void okClick();
    void reject() override;

private:
    QLineEdit* field(int which) const { return which == 0 ? m_sound1path : m_sound2path; }

    DialogService& m_dialogs;
    QLineEdit* m_sound1path;
    QLineEdit* m_sound2path;
    QString m_saved[2];
};
