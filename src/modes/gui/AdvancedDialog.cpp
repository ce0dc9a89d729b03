// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdvancedDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ModeWindow.h"
#include "engine/AdvancedParams.h"
#include "modes/ModeHighKeys.h"
#include "platform/gui/PlatformServices.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

namespace {

// The buddy lets the label's mnemonic move focus to the edit, and it receives the label text as
// its accessible name.
QLabel* buddyLabel(const QString& name, const QString& text, QLineEdit* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

}  // namespace

// The flags give the window a title bar, a system menu and a close button only. m_form starts from
// ModeHigh's initial form, and render() shows it once the controls exist.
AdvancedDialog::AdvancedDialog(AdvancedTable& table, PlatformServices& services, IHelp& help, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_table(table),
      m_services(services),
      m_help(help),
      m_form(ModeHigh::initialForm()) {
    setObjectName(QStringLiteral("TFModeHigh"));
    setWindowTitle(tr("配置高级参数"));
    // It is non-modal, so the mode window stays usable while the dialog is open.
    setModal(false);
    ModeLook::applyBackground(this);
    createControls();
    render(m_form);
}

void AdvancedDialog::createControls() {
    // The order matters: everything is created before layOutControls() places it, and the signals
    // are connected last so nothing fires during setup.
    createExclusionControls();
    createZeroControls();
    createButtons();
    layOutControls();
    connectControls();
}

void AdvancedDialog::createExclusionControls() {
    m_highquery = new QGroupBox(tr("配置高级参数"), this);
    m_highquery->setObjectName(QStringLiteral("highquery"));

    m_randomremove = new QCheckBox(tr("排除随机数"), m_highquery);
    m_randomremove->setObjectName(QStringLiteral("randomremove"));

    m_removeformx = new QLabel(tr("排除类型："), m_highquery);
    m_removeformx->setObjectName(QStringLiteral("removeformx"));
    m_forms = new QButtonGroup(this);
    const QString formCaptions[3] = {tr("指定随机数"), tr("指定范围内的随机数"), tr("列举范围内的随机数")};
    for (int i = 0; i < 3; ++i) {
        m_removeform[i] = new QRadioButton(formCaptions[i], m_highquery);
        m_removeform[i]->setObjectName(QStringLiteral("removeform") + QString::number(i + 1));
        // Button ids 1 to 3 are the values of HighForm::form. checkedId() gives -1 while none is
        // checked, which form() handles.
        m_forms->addButton(m_removeform[i], i + 1);
    }

    m_xremoveinfo = new TextField(m_highquery);
    m_xremoveinfo->setObjectName(QStringLiteral("xremoveinfo"));
    m_xremoveinfo->setMinimumWidth(400);
    // Focus changes and keystrokes of the content field are handled in eventFilter().
    m_xremoveinfo->installEventFilter(this);
    m_xremoveinf = buddyLabel(QStringLiteral("xremoveinf"), tr("排除内容："), m_xremoveinfo, m_highquery);

    m_addafterrandom = new QCheckBox(tr("每次生成随机数后自动排除已生成的随机数"), m_highquery);
    m_addafterrandom->setObjectName(QStringLiteral("addafterrandom"));
}

void AdvancedDialog::createZeroControls() {
    m_zerogroup = new QWidget(m_highquery);
    m_zerogroup->setObjectName(QStringLiteral("zerogroup"));
    m_randomaddzero = new QCheckBox(tr("随机数补零"), m_zerogroup);
    m_randomaddzero->setObjectName(QStringLiteral("randomaddzero"));
    m_azfront = new TextField(m_zerogroup);
    m_azfront->setObjectName(QStringLiteral("azfront"));
    m_azfrontx = buddyLabel(QStringLiteral("azfrontx"), tr("小数点前保留位数："), m_azfront, m_zerogroup);
    m_azbehind = new TextField(m_zerogroup);
    m_azbehind->setObjectName(QStringLiteral("azbehind"));
    m_azbehindx = buddyLabel(QStringLiteral("azbehindx"), tr("小数点后保留位数："), m_azbehind, m_zerogroup);
    for (QLineEdit* digits : {m_azfront, m_azbehind}) {
        digits->setFixedWidth(60);
        // Input methods are turned off so each character reaches the number filter as a single
        // keystroke.
        digits->setAttribute(Qt::WA_InputMethodEnabled, false);
        InputLimit::installNumberFilter(digits, 1);
    }
}

void AdvancedDialog::createButtons() {
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    ModeLook::setButtonImage(m_ok, QStringLiteral("ok.bmp"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    ModeLook::setButtonImage(m_cancel, QStringLiteral("cancel.bmp"));
    // With autoDefault off, neither button becomes the dialog's default, so Enter in a field does
    // not press OK or Cancel.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
}

// The switches each on their own row, the inputs beside their labels.
void AdvancedDialog::layOutControls() {
    auto* formRow = new QHBoxLayout;
    formRow->addWidget(m_removeformx);
    for (QRadioButton* radio : m_removeform)
        formRow->addWidget(radio);
    formRow->addStretch();
    auto* contentRow = new QHBoxLayout;
    contentRow->addWidget(m_xremoveinf);
    contentRow->addWidget(m_xremoveinfo, 1);

    auto* zeroLayout = new QGridLayout(m_zerogroup);
    zeroLayout->setContentsMargins(0, 0, 0, 0);
    // The switch spans the five columns. Row 1 holds label, field, a 24-pixel gap, label and
    // field, and column 5 takes the spare width so the fields stay left.
    zeroLayout->addWidget(m_randomaddzero, 0, 0, 1, 5);
    zeroLayout->addWidget(m_azfrontx, 1, 0);
    zeroLayout->addWidget(m_azfront, 1, 1);
    zeroLayout->setColumnMinimumWidth(2, 24);
    zeroLayout->addWidget(m_azbehindx, 1, 3);
    zeroLayout->addWidget(m_azbehind, 1, 4);
    zeroLayout->setColumnStretch(5, 1);

    auto* groupLayout = new QVBoxLayout(m_highquery);
    groupLayout->addWidget(m_randomremove);
    groupLayout->addLayout(formRow);
    groupLayout->addLayout(contentRow);
    groupLayout->addWidget(m_addafterrandom);
    groupLayout->addSpacing(6);
    groupLayout->addWidget(m_zerogroup);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_highquery);
    outer->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so it cannot be resized and shrinks
    // or grows with its contents.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

// A click on a switch reads the controls into the form first, then shows what the form says now.
void AdvancedDialog::connectControls() {
    // clicked is emitted only for user clicks and not for setChecked(), so render() cannot call
    // back into these handlers.
    connect(m_randomremove, &QCheckBox::clicked, this, [this] {
        refreshFromControls();
        render(m_form);
    });
    connect(m_forms, &QButtonGroup::idClicked, this, [this](int id) {
        refreshFromControls();
        // The radio's id, 1 to 3, is handed to ModeHigh::chooseForm(), and its result becomes the
        // new form.
        render(ModeHigh::chooseForm(m_form, id));
    });
    connect(m_addafterrandom, &QCheckBox::clicked, this, [this](bool checked) {
        refreshFromControls();
        // The result is rendered before the alert, so the controls already show the outcome when
        // the message appears.
        const ModeHigh::AddAfterOutcome outcome = ModeHigh::clickAddAfter(m_form, checked);
        render(outcome.form);
        if (!outcome.alert.isEmpty())
            alert(outcome.alert);
    });
    connect(m_randomaddzero, &QCheckBox::clicked, this, [this] {
        refreshFromControls();
        render(m_form);
    });
    connect(m_ok, &QPushButton::clicked, this, &AdvancedDialog::okClick);
    // Cancel only hides the dialog. What the controls still hold is read back at the next
    // showFor(), where ModeHigh::show() decides what is shown.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void AdvancedDialog::showFor(int context) {
    // The context is kept for okClick(), which checks against the same table entry.
    m_context = context;
    refreshFromControls();
    render(ModeHigh::show(m_form, m_table.entry(context), context));
    if (const QScreen* screen = this->screen()) {
        // adjustSize() runs first so rect() has the new size. Centre minus centre puts the dialog
        // in the middle of the screen's available area.
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
    // For a dialog that is already open, raise() and activateWindow() bring it to the front.
    show();
    raise();
    activateWindow();
}

HighForm AdvancedDialog::form() const {
    // It starts from m_form so fields without a control, such as contentGrey, carry over.
    HighForm form = m_form;
    form.removeUse = m_randomremove->isChecked();
    // While no radio is checked, checkedId() is -1 and the previous form number is kept.
    form.form = m_forms->checkedId() > 0 ? m_forms->checkedId() : m_form.form;
    form.content = m_xremoveinfo->text();
    form.addAfter = m_addafterrandom->isChecked();
    form.zeroUse = m_randomaddzero->isChecked();
    form.front = m_azfront->text();
    form.behind = m_azbehind->text();
    return form;
}

void AdvancedDialog::refreshFromControls() {
    m_form = form();
}

void AdvancedDialog::render(const HighForm& form) {
    // The three checkboxes are silenced while they are set. The radios and text fields are not,
    // since only clicked and idClicked are connected.
    m_form = form;
    const QSignalBlocker blockRemove(m_randomremove);
    const QSignalBlocker blockAddAfter(m_addafterrandom);
    const QSignalBlocker blockZero(m_randomaddzero);
    m_randomremove->setChecked(form.removeUse);
    // An out-of-range form number is clamped: 0 checks the first radio and 5 the third.
    m_removeform[qBound(1, form.form, 3) - 1]->setChecked(true);
    // setText() moves the caret to the end, so an unchanged text is left alone to keep the caret
    // and selection where they are.
    if (m_xremoveinfo->text() != form.content)
        m_xremoveinfo->setText(form.content);
    // Shows the content in the prompt colour when the form marks it grey.
    InputLimit::setPromptColour(m_xremoveinfo, form.contentGrey);
    m_addafterrandom->setChecked(form.addAfter);
    m_randomaddzero->setChecked(form.zeroUse);
    m_azfront->setText(form.front);
    m_azbehind->setText(form.behind);

    const HighEnabling on = ModeHigh::enabling(form);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_removeformx, m_removeform[0], m_removeform[1],
                                                           m_removeform[2], m_xremoveinf, m_xremoveinfo})
        widget->setEnabled(on.exclusion);
    m_addafterrandom->setEnabled(on.addAfter);
    // Disabling the group also disables every child, so the digit inputs stay off whenever the
    // switch is off.
    m_zerogroup->setEnabled(on.zeroSwitch);
    m_randomaddzero->setEnabled(on.zeroSwitch);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_azfrontx, m_azfront, m_azbehindx, m_azbehind})
        widget->setEnabled(on.zeroInputs);
}

void AdvancedDialog::alert(const QString& text) {
    InputLimit::alert(m_help, *m_services.dialogs, text, this);
}

void AdvancedDialog::okClick() {
    refreshFromControls();
    // Confirmation uses the table entry of the context given to showFor(). The returned form is
    // rendered even when a message follows, so any corrections show.
    const ModeHigh::ConfirmOutcome outcome = ModeHigh::confirm(m_form, m_table.entry(m_context));
    render(outcome.form);
    if (!outcome.message.isEmpty()) {
        alert(outcome.message);
        return;
    }
    // The dialog hides only when confirmation produced no message.
    hide();
}

bool AdvancedDialog::eventFilter(QObject* watched, QEvent* event) {
    // Events of every other watched object take the normal path.
    if (watched != m_xremoveinfo)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            refreshFromControls();
            // Entering and leaving the field let ModeHigh change the form, for example around its
            // grey prompt, and the form is read from the controls first.
            render(ModeHigh::enterContent(m_form));
            break;
        case QEvent::FocusOut:
            refreshFromControls();
            render(ModeHigh::leaveContent(m_form));
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            QChar typed;
            // Backspace and Enter map to ModeHighKeys' own characters. Any other key counts only
            // if it yields one character and is neither Delete nor a navigation key.
            if (key->key() == Qt::Key_Backspace)
                typed = ModeHighKeys::Backspace;
            else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = ModeHighKeys::Enter;
            else if (key->text().size() == 1 && key->key() != Qt::Key_Delete &&
                     !InputLimit::isNavigationKey(key))
                typed = key->text().at(0);
            if (typed.isNull())
                return false;  // caret movement, Delete and shortcuts pass unfiltered
            const bool selected = m_xremoveinfo->hasSelectedText();
            // With a selection, the filter sees its start and length; otherwise it sees the caret
            // and length 0.
            const int cursor = selected ? m_xremoveinfo->selectionStart() : m_xremoveinfo->cursorPosition();
            const int selection = selected ? int(m_xremoveinfo->selectedText().size()) : 0;
            // The filter decides by the current exclusion form. A null result drops the key, and a
            // different character replaces the typed one.
            const QChar allowed =
                ModeHighKeys::filter(m_form.form, m_xremoveinfo->text(), cursor, selection, typed);
            if (allowed.isNull())
                return true;
            // A replacement is applied by hand, either as a backspace or an insert, and the
            // original event is consumed.
            if (allowed != typed) {
                if (allowed == ModeHighKeys::Backspace)
                    m_xremoveinfo->backspace();
                else
                    m_xremoveinfo->insert(QString(allowed));
                return true;
            }
            // Returning false lets the line edit handle an accepted key itself.
            return false;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
