// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "modes/ModeHigh.h"

class AdvancedTable;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct IHelp;
struct PlatformServices;

// The advanced parameters dialog: exclusion and zero padding of one advanced-parameter context at a
// time, stored in the shared table on "确定". Shown without blocking the mode window.
class AdvancedDialog final : public QDialog {
    Q_OBJECT
public:
    AdvancedDialog(AdvancedTable& table, PlatformServices& services, IHelp& help, QWidget* parent = nullptr);

    // Loads the entry of `context` (1 … 6) and shows the dialog.
    void showFor(int context);
    int context() const { return m_context; }
    // What the controls show, as values.
    HighForm form() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // The parts of createControls: the exclusion switches and input, the zero padding, 确定 and 取消.
    void createExclusionControls();
    void createZeroControls();
    void createButtons();
    void layOutControls();
    void connectControls();
    void render(const HighForm& form);
    void refreshFromControls();
    void alert(const QString& text);
    void okClick();

    AdvancedTable& m_table;
    PlatformServices& m_services;
    IHelp& m_help;
    int m_context = AdvancedContext::RangeNumbers;
    HighForm m_form;

    QGroupBox* m_highquery = nullptr;
    QCheckBox* m_randomremove = nullptr;
    QLabel* m_removeformx = nullptr;
    QButtonGroup* m_forms = nullptr;
    QRadioButton* m_removeform[3] = {};
    QLabel* m_xremoveinf = nullptr;
    QLineEdit* m_xremoveinfo = nullptr;
    QCheckBox* m_addafterrandom = nullptr;
    QWidget* m_zerogroup = nullptr;
    QCheckBox* m_randomaddzero = nullptr;
    QLabel* m_azfrontx = nullptr;
    QLineEdit* m_azfront = nullptr;
    QLabel* m_azbehindx = nullptr;
    QLineEdit* m_azbehind = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
