// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class DialogService;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The check of one input for its purpose; an empty text when it is accepted.
namespace InputCheck {
QString problem(const QString& purpose, const QString& text);
}

// The small dialog that asks for one line of text. The caller names the purpose (it doubles as the
// noun of the captions and messages), the notice and the preset text, and what to do with the text.
class InputDialog final : public QDialog {
    Q_OBJECT
public:
    InputDialog(DialogService& dialogs, QWidget* parent = nullptr);

    using Accept = std::function<void(const QString&)>;
    // Shows the dialog (window-modal, without waiting): OK with an accepted text calls `accept`.
    // `cancelled` runs when it closes without an accepted input.
    void ask(const QString& purpose, const QString& notice, const QString& preset, Accept accept,
             std::function<void()> cancelled = {});

    QString purpose() const { return m_purpose; }

    void okClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    DialogService& m_dialogs;
    QGroupBox* m_group;
    QLineEdit* m_information;
    QLabel* m_notice;
    QPushButton* m_ok;
    QString m_purpose;
    Accept m_accept;
    std::function<void()> m_cancelled;
    bool m_accepted = false;
};
