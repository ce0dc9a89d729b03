// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QRadioButton;
class QPushButton;

// The sort dialog "随机数排序": order and key. The order keeps its last state.
class SortDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SortDialog(QWidget* parent = nullptr);

    QRadioButton* sortform1() const { return m_sortform1; }  // 升序
    QRadioButton* sortform2() const { return m_sortform2; }  // 降序
    QRadioButton* sortway1() const { return m_sortway1; }    // 按数值排序
    QRadioButton* sortway2() const { return m_sortway2; }    // 按字符排序
    QPushButton* sortButton() const { return m_sort; }

Q_SIGNALS:
    void sortRequested();

private:
    QRadioButton* m_sortform1;
    QRadioButton* m_sortform2;
    QRadioButton* m_sortway1;
    QRadioButton* m_sortway2;
    QPushButton* m_sort;
};
