// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>

class DialogService;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct IHelp;

// "随机数批量换行": the count of results per line and the switch that applies the batch newline after
// every generation. Its settings live in newline.dat.
class NewLineDialog final : public QDialog {
    Q_OBJECT
public:
    NewLineDialog(DialogService& dialogs, IHelp& help, QWidget* parent = nullptr);

    bool autoNewline() const { return m_auto; }
    std::uint64_t savedCount() const;

    // Shows the dialog with the field focused.
    void showDialog();
    void lineClick();

    QLineEdit* linerecord() const { return m_linerecord; }
    QCheckBox* lineauto() const { return m_lineauto; }

Q_SIGNALS:
    // Starts the "addnewline" job with the confirmed count.
    void jobRequested(std::uint64_t count);
    // The program's values changed (after a confirmed "换行").
    void settingsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void restoreSaved();

    DialogService& m_dialogs;
    IHelp& m_help;
    QLineEdit* m_linerecord;
    QCheckBox* m_lineauto;
    QPushButton* m_line;
    QPushButton* m_cancel;
    bool m_auto = false;
    QString m_count;
};
