// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "processing/RecordStat.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

// The statistics dialog "随机数统计设置": the way and the six lines. "以字符统计" disables average and sum.
class StatisticsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsDialog(QWidget* parent = nullptr);

    QRadioButton* statway1() const { return m_statway1; }
    QRadioButton* statway2() const { return m_statway2; }
    QCheckBox* box(const char* name) const;
    QPushButton* statButton() const { return m_stat; }

    // The six check box states into and out of the dialog, and the whole request.
    void setChoices(const StatInfo& info);
    StatInfo choices() const;
    // Chooses the way and enables or disables average and sum accordingly.
    void chooseWay(int way);

Q_SIGNALS:
    void statRequested();

private:
    QRadioButton* m_statway1;
    QRadioButton* m_statway2;
    QCheckBox* m_boxes[6];
    QPushButton* m_stat;
};
