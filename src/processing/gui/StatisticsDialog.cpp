// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/RecordLook.h"

namespace {
// QT_TRANSLATE_NOOP only marks the caption for extraction; the constructor's tr() translates it at
// run time in the StatisticsDialog context.
struct BoxInfo {
    const char* name;
    const char* caption;
};
// The array order fixes each box's index: 0 count, 1 rows, 2 min, 3 max, 4 average, 5 sum.
// setChoices, choices and chooseWay all rely on these indexes, with 4 and 5 tied to the way.
constexpr BoxInfo kBoxes[6] = {{"statrecordcount", QT_TRANSLATE_NOOP("StatisticsDialog", "总数量")},
                               {"statrowcount", QT_TRANSLATE_NOOP("StatisticsDialog", "总行数")},
                               {"statminvalue", QT_TRANSLATE_NOOP("StatisticsDialog", "最小值")},
                               {"statmaxvalue", QT_TRANSLATE_NOOP("StatisticsDialog", "最大值")},
                               {"stataverage", QT_TRANSLATE_NOOP("StatisticsDialog", "平均数")},
                               {"statsum", QT_TRANSLATE_NOOP("StatisticsDialog", "总和")}};
}  // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFDataStat"));
    setWindowTitle(tr("随机数统计设置"));
    RecordLook::applyWindowBackground(this);
    auto* group = new QGroupBox(tr("统计设置"), this);
    m_statway1 = new QRadioButton(tr("以数值统计"));
    m_statway1->setObjectName(QStringLiteral("statway1"));
    m_statway2 = new QRadioButton(tr("以字符统计"));
    m_statway2->setObjectName(QStringLiteral("statway2"));
    // There is no QButtonGroup here. Both radios become children of the group box once its grid is
    // built, so Qt's auto-exclusivity among siblings keeps exactly one of them checked.
    m_statway1->setChecked(true);

    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("统计方式：")), 0, 0);
    grid->addWidget(m_statway1, 0, 1);
    grid->addWidget(m_statway2, 0, 2);
    // The prompt spans all three columns of row 1.
    grid->addWidget(new QLabel(tr("请选择需要统计的信息：")), 1, 0, 1, 3);
    for (int i = 0; i < 6; ++i) {
        m_boxes[i] = new QCheckBox(tr(kBoxes[i].caption));
        m_boxes[i]->setObjectName(QString::fromLatin1(kBoxes[i].name));
        // The boxes fill two rows of three. For example, i = 4 lands at row 2 + 4/3 = 3, column 4
        // % 3 = 1.
        grid->addWidget(m_boxes[i], 2 + i / 3, i % 3);
    }

    m_stat = new QPushButton(tr("统计"));
    m_stat->setObjectName(QStringLiteral("statbotton"));
    m_stat->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"));
    cancel->setObjectName(QStringLiteral("cancelbotton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stat);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Only clicked, a user action, triggers chooseWay. chooseWay's own setChecked emits toggled,
    // not clicked, so it does not loop. At start, way 1 is checked and all boxes are enabled,
    // which matches chooseWay(1).
    connect(m_statway1, &QRadioButton::clicked, this, [this] { chooseWay(1); });
    connect(m_statway2, &QRadioButton::clicked, this, [this] { chooseWay(2); });
    connect(m_stat, &QPushButton::clicked, this, &StatisticsDialog::statRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// A linear search by object name over the six boxes. For example, box("statsum") returns
// m_boxes[5], and an unknown name gives nullptr.
QCheckBox* StatisticsDialog::box(const char* name) const {
    for (QCheckBox* b : m_boxes) {
        if (b->objectName() == QLatin1String(name))
            return b;
    }
    return nullptr;
}

// Only the six check states are set, in kBoxes order. The way and the enabled state are left
// alone, so a disabled average or sum box can still end up checked.
void StatisticsDialog::setChoices(const StatInfo& info) {
    const bool states[6] = {info.RecordCount, info.RowCount, info.MinValue,
                            info.MaxValue,    info.Average,  info.Sum};
    for (int i = 0; i < 6; ++i)
        m_boxes[i]->setChecked(states[i]);
}

StatInfo StatisticsDialog::choices() const {
    StatInfo info;
    // Any state in which statway1 is unchecked is reported as way 2.
    info.Way = m_statway1->isChecked() ? 1 : 2;
    // Disabled boxes are read as they are, so average and sum can come back true together with way
    // 2.
    info.RecordCount = m_boxes[0]->isChecked();
    info.RowCount = m_boxes[1]->isChecked();
    info.MinValue = m_boxes[2]->isChecked();
    info.MaxValue = m_boxes[3]->isChecked();
    info.Average = m_boxes[4]->isChecked();
    info.Sum = m_boxes[5]->isChecked();
    return info;
}

// Any value other than 1 selects statway2 and disables the average and sum boxes.
void StatisticsDialog::chooseWay(int way) {
    (way == 1 ? m_statway1 : m_statway2)->setChecked(true);
    m_boxes[4]->setEnabled(way == 1);
    m_boxes[5]->setEnabled(way == 1);
}
