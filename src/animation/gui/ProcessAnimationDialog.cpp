// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessAnimationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AnimateWidgets.h"
#include "animation/AnimateFile.h"
#include "forms/IntervalUnits.h"
#include "platform/gui/DialogService.h"
#include "widgets/InputLimit.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

// The constructor only builds the controls. The defaults from MakingAnimation() stay in them until
// showFor reads a real section.
ProcessAnimationDialog::ProcessAnimationDialog(DialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_useanimate(new QCheckBox(this)),
      m_xtime(new TextField(this)),
      m_xunits(AnimateWidgets::unitList(this)),
      m_torandomvalue(new QCheckBox(tr("生成框"), this)),
      m_torandrecord(new QCheckBox(tr("记录框"), this)),
      m_startendform1(new QRadioButton(tr("按F1开始，不限定次数"), this)),
      m_startendform2(new QRadioButton(tr("按F1开始，连续到指定次数后停止："), this)),
      m_contime(new TextField(this)) {
    setObjectName(QStringLiteral("TFAnimateMaking"));
    RecordLook::applyWindowBackground(this);
    m_useanimate->setObjectName(QStringLiteral("useanimate"));
    m_torandomvalue->setObjectName(QStringLiteral("torandomvalue"));
    m_torandrecord->setObjectName(QStringLiteral("torandrecord"));
    m_startendform1->setObjectName(QStringLiteral("startendform1"));
    m_startendform2->setObjectName(QStringLiteral("startendform2"));
    AnimateWidgets::intervalField(m_xtime);
    m_contime->setObjectName(QStringLiteral("contime"));
    m_contime->setAccessibleName(tr("连续次数"));
    m_contime->setMaximumWidth(80);
    InputLimit::installNumberFilter(m_contime, 1);

    auto* interval = new QHBoxLayout;
    interval->addWidget(AnimateWidgets::buddyLabel(tr("相隔时间："), m_xtime, this));
    interval->addWidget(m_xtime);
    interval->addWidget(m_xunits);
    interval->addStretch();

    auto* targets = new QHBoxLayout;
    targets->addWidget(new QLabel(tr("应用于："), this));
    targets->addWidget(m_torandomvalue);
    targets->addWidget(m_torandrecord);
    targets->addStretch();

    auto* group = new QGroupBox(tr("开始与停止"), this);
    auto* groupLayout = new QGridLayout(group);
    // Both radio buttons span three columns. The count label and field sit in columns 1 and 2 of
    // row 2, and the minimum width of column 0 indents them under the second choice.
    groupLayout->addWidget(m_startendform1, 0, 0, 1, 3);
    groupLayout->addWidget(m_startendform2, 1, 0, 1, 3);
    groupLayout->addWidget(AnimateWidgets::buddyLabel(tr("连续次数："), m_contime, group), 2, 1);
    groupLayout->addWidget(m_contime, 2, 2);
    groupLayout->setColumnMinimumWidth(0, 16);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_useanimate);
    layout->addLayout(interval);
    layout->addLayout(targets);
    layout->addWidget(group);
    layout->addLayout(AnimateWidgets::okCancelRow(this, [this] { okClick(); }));

    // Enabled states follow the check box and the second radio button. load also calls
    // updateEnabled so a freshly loaded section starts consistent.
    connect(m_useanimate, &QCheckBox::toggled, this, &ProcessAnimationDialog::updateEnabled);
    connect(m_startendform2, &QRadioButton::toggled, this, &ProcessAnimationDialog::updateEnabled);
    // When the user picks another unit, the typed number is converted.
    connect(m_xunits, &QComboBox::currentIndexChanged, this, &ProcessAnimationDialog::unitChanged);
    load(MakingAnimation());
}

// m_kind is set before loading because okClick writes to the section of m_kind. Each showing
// rereads the file, so unsaved edits from an earlier showing are lost.
void ProcessAnimationDialog::showFor(MakingAnimation::Kind kind) {
    m_kind = kind;
    const bool inMaking = kind == MakingAnimation::Kind::InMaking;
    setWindowTitle(inMaking ? tr("生成过程动画设置") : tr("自动生成随机数动画设置"));
    m_useanimate->setText(inMaking ? tr("设置生成过程动画") : tr("设置自动生成随机数动画"));
    m_useanimate->setMinimumWidth(inMaking ? 122 : 160);
    load(MakingAnimation::read(AnimateFile::read(), kind));
    show();
    raise();
    activateWindow();
    m_useanimate->setFocus();
}

void ProcessAnimationDialog::load(const MakingAnimation& settings) {
    m_useanimate->setChecked(settings.Use);
    // The unit first: its change handler converts the field, which is then set.
    m_milliseconds = settings.Time.milliseconds;
    {
        // Index 1 means milliseconds and index 0 the other unit, matching the index == 1 test in
        // unitChanged.
        const QSignalBlocker block(m_xunits);
        m_xunits->setCurrentIndex(m_milliseconds ? 1 : 0);
    }
    m_xtime->setText(settings.Time.fieldText());
    m_torandomvalue->setChecked(settings.toRandomValue);
    m_torandrecord->setChecked(settings.toRandRecord);
    (settings.StartEndForm == 2 ? m_startendform2 : m_startendform1)->setChecked(true);
    m_contime->setText(settings.ConTime);
    updateEnabled();
}

// The interval is kept as the field's raw text, without validation, and m_milliseconds records its
// unit.
MakingAnimation ProcessAnimationDialog::settings() const {
    MakingAnimation settings;
    settings.Use = m_useanimate->isChecked();
    settings.Time.number = m_xtime->text();
    settings.Time.milliseconds = m_milliseconds;
    settings.toRandomValue = m_torandomvalue->isChecked();
    settings.toRandRecord = m_torandrecord->isChecked();
    // Only 1 or 2 is ever written back.
    settings.StartEndForm = m_startendform2->isChecked() ? 2 : 1;
    settings.ConTime = m_contime->text();
    return settings;
}

void ProcessAnimationDialog::updateEnabled() {
    const bool on = m_useanimate->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{m_xtime, m_xunits, m_torandomvalue, m_torandrecord,
                                                          m_startendform1, m_startendform2})
        input->setEnabled(on);
    // The count field is enabled only when the animation is on and the fixed-count choice is
    // selected.
    m_contime->setEnabled(on && m_startendform2->isChecked());
}

// For example, going from index 0 to 1 converts the text with milliseconds = true and then records
// the new unit. Reselecting the current unit returns early, so the text is never converted twice.
void ProcessAnimationDialog::unitChanged(int index) {
    const bool milliseconds = index == 1;
    if (milliseconds == m_milliseconds)
        return;
    m_xtime->setText(IntervalUnits::convert(m_xtime->text(), milliseconds));
    m_milliseconds = milliseconds;
}

void ProcessAnimationDialog::okClick() {
    const MakingAnimation chosen = settings();
    const MakingAnimation::Kind kind = m_kind;
    // AnimateFile::update returns an error text, and an empty text means the section was written.
    const QString error = AnimateFile::update([&](IniDocument& ini) { return chosen.write(ini, kind); });
    // On failure the window stays open with the user's values, so they can try again or cancel.
    if (!error.isEmpty()) {
        AnimateWidgets::saveFailed(m_dialogs, this, error);
        return;
    }
    hide();
}
