// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "animation/MakingAnimation.h"

class DialogService;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The settings of the generation-process animation ("生成过程动画设置") or of automatic generation
// ("自动生成随机数动画设置"): one window for both sections of animate.ini.
class ProcessAnimationDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ProcessAnimationDialog(DialogService& dialogs, QWidget* parent = nullptr);

    // Loads the section's settings and shows the window.
    void showFor(MakingAnimation::Kind kind);
    MakingAnimation::Kind kind() const { return m_kind; }

    // "确定": writes the section and hides the window; the window stays when the file cannot be written.
    void okClick();

private:
    void load(const MakingAnimation& settings);
    MakingAnimation settings() const;
    void updateEnabled();
    void unitChanged(int index);

    DialogService& m_dialogs;
    MakingAnimation::Kind m_kind = MakingAnimation::Kind::InMaking;
    bool m_milliseconds = false;  // the unit the field's number is in
    QCheckBox* m_useanimate;
    QLineEdit* m_xtime;
    QComboBox* m_xunits;
    QCheckBox* m_torandomvalue;
    QCheckBox* m_torandrecord;
    QRadioButton* m_startendform1;
    QRadioButton* m_startendform2;
    QLineEdit* m_contime;
};
