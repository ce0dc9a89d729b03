// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "RecordLook.h"
#include "TextField.h"
#include "platform/gui/DialogService.h"

namespace InputCheck {

namespace {
// Configuration and style names, as their windows ask for them: in Chinese, or translated by those windows.
bool namesMenuEntry(const QString& purpose) {
    // A purpose counts as a menu name when it equals either Chinese source text, or that text's
    // translation in either window's context. The check therefore holds whatever language the
    // asking window used.
    static constexpr const char* kNames[] = {"更改的配置名称", "更改的样式名称"};
    static constexpr const char* kContexts[] = {"ConfigCenter", "StyleCenter"};
    for (const char* name : kNames) {
        if (purpose == QString::fromUtf8(name))
            return true;
        for (const char* context : kContexts) {
            if (purpose == QCoreApplication::translate(context, name))
                return true;
        }
    }
    return false;
}
}  // namespace

// Emptiness is checked first, for every purpose. The underscore rule applies only to the two name
// purposes: the text a_b is refused for 更改的配置名称 and accepted for any other purpose.
QString problem(const QString& purpose, const QString& text) {
    if (text.isEmpty())
        return QCoreApplication::translate("InputDialog", "%1不能为空！").arg(purpose);
    // Names shown in menus carry their number after an underscore, so a name holds none.
    if (namesMenuEntry(purpose) && text.contains(u'_'))
        return QCoreApplication::translate("InputDialog", "%1中不可出现下划线！").arg(purpose);
    return {};
}

}  // namespace InputCheck

// The flags give a fixed-size dialog with only a title and a close button. The dialog owns every
// child widget.
InputDialog::InputDialog(DialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_group(new QGroupBox(this)),
      m_information(new TextField(m_group)),
      m_notice(new QLabel(m_group)),
      m_ok(new QPushButton(tr("确定"), this)) {
    setObjectName(QStringLiteral("TFInput"));
    setWindowTitle(tr("请输入"));
    // Window-modal blocks input only to the parent's window, and ask() returns without waiting.
    setWindowModality(Qt::WindowModal);
    RecordLook::applyWindowBackground(this);
    m_group->setObjectName(QStringLiteral("InfoGroup"));
    m_information->setObjectName(QStringLiteral("information"));
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_ok->setObjectName(QStringLiteral("ok"));
    // OK is the default button, so Enter in the text box clicks it. With autoDefault off, focusing
    // another button does not move the default away.
    m_ok->setAutoDefault(false);
    m_ok->setDefault(true);

    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_information);
    groupLayout->addWidget(m_notice);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    setFixedSize(330, 150);
    connect(m_ok, &QPushButton::clicked, this, &InputDialog::okClick);
}

// Each call replaces the previous callbacks and clears m_accepted. A dialog reused for a new
// purpose therefore never runs the last caller's callbacks. The preset appears as editable text,
// and the box takes the focus.
void InputDialog::ask(const QString& purpose, const QString& notice, const QString& preset, Accept accept,
                      std::function<void()> cancelled) {
    m_purpose = purpose;
    m_accept = std::move(accept);
    m_cancelled = std::move(cancelled);
    m_accepted = false;
    setWindowTitle(tr("请输入%1").arg(purpose));
    m_group->setTitle(tr("在这里输入%1").arg(purpose));
    m_notice->setText(notice);
    m_information->setText(preset);
    show();
    raise();
    m_information->setFocus();
}

// A refused text keeps the dialog open with its text, behind the warning. An accepted one is
// copied into a local first, so accept still receives it after the box is cleared. m_accepted is
// set before hiding.
void InputDialog::okClick() {
    const QString text = m_information->text();
    const QString problem = InputCheck::problem(m_purpose, text);
    if (!problem.isEmpty()) {
        m_dialogs.warning(this, tr("警告"), problem);
        return;
    }
    m_accepted = true;
    hide();
    m_information->clear();
    if (m_accept)
        m_accept(text);
}

// Any close clears the text, including the title-bar button and Esc through reject().
// std::exchange empties m_cancelled before calling it, so it runs at most once even if it closes
// the dialog again.
void InputDialog::closeEvent(QCloseEvent* event) {
    m_information->clear();
    QDialog::closeEvent(event);
    if (!m_accepted && m_cancelled)
        std::exchange(m_cancelled, nullptr)();
}

// Esc goes through close(), so closeEvent's cancel handling runs instead of QDialog's plain
// rejection.
void InputDialog::reject() {
    close();
}
