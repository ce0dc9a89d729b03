// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include "PartDetailTarget.h"

class DialogService;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class MultiRowPopup;
struct IHelp;

// The detail dialog of the multi-dimension and combination grids: four groups, one per drawn type,
// exactly one of them visible. It does not block its owner: each OK writes into the current row of the
// showing window's grid at that moment. Its list group uses the multi-row popup's second memo.
class PartDetailDialog final : public QDialog {
    Q_OBJECT
public:
    PartDetailDialog(DialogService& dialogs, IHelp& help, MultiRowPopup& popup, QWidget* parent = nullptr);
    ~PartDetailDialog() override;

    void addTarget(PartDetailTarget* target);

    // Opens the group of `type` ("范围类型", "列举类型", "密码类型", "编号") with its inputs filled from
    // `detail` as the cell holds it (an empty cell leaves them as they are). False for other types.
    bool openFor(const QString& type, const QString& detail);

    // The four OK buttons and the list group's import.
    void fwokClick();
    void ljokClick();
    void pwokClick();
    void idokClick();
    void importItems();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* createRangeGroup();
    QGroupBox* createListGroup();
    QGroupBox* createPasswordGroup();
    QGroupBox* createNumberingGroup();
    void showGroup(QGroupBox* group, const QString& caption);
    void setCaptions(const QString& unit);
    // The first showing target; nullptr when neither window shows.
    PartDetailTarget* target() const;
    // Shows the message through the alert when `message` is set; writes `detail` otherwise.
    bool finish(const QString& message, const QString& detail);
    void setMultiRow(bool on);
    void userowsClick();
    void randomitemClick();
    void hidePopup();
    void chooseNumbering(bool custom);

    DialogService& m_dialogs;
    IHelp& m_help;
    MultiRowPopup& m_popup;
    QList<PartDetailTarget*> m_targets;
    bool m_clickOdd = false;  // the click parity of the list group's randomitem

    QGroupBox* m_fwinfo = nullptr;
    QLineEdit* m_smallvalue = nullptr;
    QLineEdit* m_bigvalue = nullptr;
    QComboBox* m_precisiont = nullptr;
    QPushButton* m_fwok = nullptr;

    QGroupBox* m_ljinfo = nullptr;
    QLineEdit* m_randomitem = nullptr;
    QCheckBox* m_userows = nullptr;
    QPushButton* m_ljlead = nullptr;
    QPushButton* m_ljok = nullptr;

    QGroupBox* m_pwinfo = nullptr;
    QLineEdit* m_randomlength = nullptr;
    QCheckBox* m_optionlower = nullptr;
    QCheckBox* m_optionupper = nullptr;
    QCheckBox* m_optionnumber = nullptr;
    QCheckBox* m_optionsign = nullptr;
    QPushButton* m_pwok = nullptr;

    QGroupBox* m_idinfo = nullptr;
    QRadioButton* m_idtype1 = nullptr;
    QRadioButton* m_idtype2 = nullptr;
    QLabel* m_xiditem = nullptr;
    QComboBox* m_iditem = nullptr;
    QPushButton* m_idok = nullptr;
};
