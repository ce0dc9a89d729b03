// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "processing/DataCondition.h"

class ConditionField;
class DialogService;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
struct IHelp;

// "筛选随机数" / "筛除随机数": the tab chooses between keeping and removing what matches, and renames
// the title, the label and the start button.
class FilterDialog final : public QDialog {
    Q_OBJECT
public:
    FilterDialog(DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    struct Request {
        DataCondition::FilterKind kind;
        QString condition;
        bool remove;
    };
    // Selects the tab "筛选" (remove false) or "筛除" and shows the dialog.
    void showFor(bool remove);
    bool removing() const;
    DataCondition::FilterKind kind() const;
    void filterClick();

Q_SIGNALS:
    // Starts the "filter" or "delfilter" job.
    void jobRequested(const FilterDialog::Request& request);

private:
    void tabChanged();
    void chooseKind();

    DialogService& m_dialogs;
    IHelp& m_help;
    QTabBar* m_filtertab;
    QLabel* m_label;
    QComboBox* m_filterway;
    QLineEdit* m_filterinfo;
    QPushButton* m_start;
    ConditionField* m_condition;
};
