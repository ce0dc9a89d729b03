// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include "tools/TimePass.h"

class ConfigDocument;
class DialogService;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StyleDocument;
struct IHelp;

// The settings dialog: the job time-out (timepass.dat), the mode window shown at start-up, the default
// configuration and the two default styles (softquery.ini). It is shown for one purpose at a time.
class SettingsDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Timeout, DefaultMode, DefaultConfig, DefaultStyle };

    // The default configuration and styles are chosen from `configs` and `styles`, the documents in
    // memory (unsaved entries included); both outlive the dialog.
    SettingsDialog(DialogService& dialogs, IHelp& help, const ConfigDocument& configs,
                   const StyleDocument& styles, QWidget* parent = nullptr);

    // The caption of a purpose: "超时设置", "设置默认生成模式", "设置默认配置", "设置默认样式".
    static QString caption(Purpose purpose);
    void showFor(Purpose purpose);
    Purpose purpose() const { return m_purpose; }

    // OK stores the purpose's setting and hides the dialog; a setting that cannot be written is
    // reported and the dialog stays.
    void okClick();
    void cancelClick();

    // The time-out as stored (read from timepass.dat when the dialog is made).
    TimePass::Setting timeout() const { return m_stored; }

Q_SIGNALS:
    // The new time-out in milliseconds, stored on OK (the record window's timer takes it at once).
    void timeoutChanged(int milliseconds);

private:
    void showTimeout();
    void showDefaultMode();
    void showDefaultConfig();
    void showDefaultStyle();
    void fillTimeout(const TimePass::Shown& shown);
    void timeoutChecked(bool on);
    void unitChanged();
    // The parts of the constructor, one per page of the dialog.
    void setUpTimeoutPage();
    void setUpModeGroup();
    void setUpConfigPage();
    void setUpStylePage();
    bool storeTimeout();
    bool writeSetting(const QString& section, const QString& key, const QString& value);

    DialogService& m_dialogs;
    IHelp& m_help;
    const ConfigDocument& m_configs;
    const StyleDocument& m_styles;
    Purpose m_purpose = Purpose::Timeout;
    TimePass::Setting m_stored;
    QString m_unit;  // the unit the edit shows: "s", "ms" or empty
    bool m_filling = false;

    QWidget* m_timeoutPage;
    QCheckBox* m_usetimepassing;
    QGroupBox* m_timepassingset;
    QLabel* m_xpasstime;
    QLineEdit* m_xtime;
    QComboBox* m_xunits;

    QGroupBox* m_defaultmodeset;
    QList<QRadioButton*> m_modes;

    QWidget* m_configPage;
    QCheckBox* m_usedefaultconfigset;
    QGroupBox* m_defaultconfigset;
    QComboBox* m_defaultconfig;

    QWidget* m_stylePage;
    QCheckBox* m_usedefaultstyleset;
    QGroupBox* m_defaultstyleset;
    QComboBox* m_defaultrstyle;
    QComboBox* m_defaultmstyle;

    QPushButton* m_ok;
    QPushButton* m_cancel;
};
