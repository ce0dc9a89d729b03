// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartDetailDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ModeWidgets.h"
#include "ModeWindow.h"
#include "MultiRowPopup.h"
#include "common/MessageText.h"
#include "forms/ListForm.h"
#include "forms/PartDetailForm.h"
#include "modes/ListWindowLogic.h"
#include "modes/RangeKeys.h"
#include "platform/TextCodec.h"
#include "platform/gui/DialogService.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

namespace {

// Each prompt text is used both to install the prompt and to read the field back. The two uses
// must match for a prompt to be read as empty.
QString smallValuePrompt() {
    return PartDetailDialog::tr("在这里输入最小值");
}
QString bigValuePrompt() {
    return PartDetailDialog::tr("在这里输入最大值");
}
QString precisionPrompt() {
    return PartDetailDialog::tr("请输入精确度");
}
QString lengthPrompt() {
    return PartDetailDialog::tr("请输入密码长度");
}
QString idItemPrompt() {
    return PartDetailDialog::tr("在这里输入编号集合，各个编号之间用空格隔开");
}

// Labels go in column 0 and inputs in column 1, which takes all the spare width.
QGridLayout* groupGrid(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    return grid;
}

// Turning off autoDefault keeps the button from becoming the dialog's default button, which
// pressing Return would click.
QPushButton* okButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(PartDetailDialog::tr("确定"), parent);
    button->setObjectName(name);
    button->setAccessibleName(PartDetailDialog::tr("确定"));
    button->setAutoDefault(false);
    ModeLook::setButtonImage(button, QStringLiteral("ok.bmp"));
    return button;
}

void setTextColour(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

// The list hands its palette down to its edit, so the colour is set on both.
void setComboText(QComboBox* combo, const QString& text, bool prompt = false) {
    // Prompt text is grey (128,128,128) and real text is black. The caller says which one this is.
    combo->lineEdit()->setText(text);
    for (QWidget* widget : {static_cast<QWidget*>(combo), static_cast<QWidget*>(combo->lineEdit())}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, prompt ? QColor(128, 128, 128) : QColor(Qt::black));
        widget->setPalette(palette);
    }
}

// Reads the combo's edit, returning an empty string while it shows the prompt.
QString comboTextOrEmpty(const QComboBox* combo, const QString& prompt) {
    return InputLimit::textOrEmpty(combo->lineEdit(), prompt);
}

}  // namespace

// The four detail groups share one dialog, and only one is visible at a time. showGroup swaps
// them. Starting with the range group and the dimension wording gives the dialog a defined state
// before the first openFor.
PartDetailDialog::PartDetailDialog(DialogService& dialogs, IHelp& help, MultiRowPopup& popup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_help(help),
      m_popup(popup) {
    setObjectName(QStringLiteral("TFDwQuery"));
    ModeLook::applyBackground(this);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog follow the size hint of whichever group is shown, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_fwinfo = createRangeGroup();
    m_ljinfo = createListGroup();
    m_pwinfo = createPasswordGroup();
    m_idinfo = createNumberingGroup();
    for (QGroupBox* group : {m_fwinfo, m_ljinfo, m_pwinfo, m_idinfo}) {
        layout->addWidget(group);
        group->hide();
    }
    // This runs after all four groups exist, so each of them is named.
    ModeWidgets::nameInnerGroups(this);
    setCaptions(QStringLiteral("维"));
    m_fwinfo->show();
    setWindowTitle(tr("范围类型的详细参数"));
}

PartDetailDialog::~PartDetailDialog() = default;

QGroupBox* PartDetailDialog::createRangeGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("fwinfo"));
    QGridLayout* grid = groupGrid(group);
    m_smallvalue = ModeWidgets::labelledEdit(grid, 0, tr("最小值："), QStringLiteral("smallvalue"));
    m_bigvalue = ModeWidgets::labelledEdit(grid, 1, tr("最大值："), QStringLiteral("bigvalue"));
    m_precisiont = new QComboBox(group);
    m_precisiont->setObjectName(QStringLiteral("precisiont"));
    // Because of NoInsert, text typed into the editable combo never becomes a new preset entry.
    TextField::makeEditable(m_precisiont);
    m_precisiont->setInsertPolicy(QComboBox::NoInsert);
    m_precisiont->addItems(PartDetailForm::precisionPresets());
    ModeWidgets::withoutCompletion(m_precisiont);
    ModeWidgets::inputMethodOff(m_precisiont);
    ModeWidgets::inputMethodOff(m_precisiont->lineEdit());
    ModeWidgets::addLabelled(grid, 2, tr("精确度："), m_precisiont);
    ModeWidgets::installComboPrompt(m_precisiont, precisionPrompt());
    // Keys typed in both the combo and its line edit pass through RangeKeys::precisionKey.
    ModeWidgets::installKeyFilter(m_precisiont, m_precisiont->lineEdit(), &RangeKeys::precisionKey);
    InputLimit::installNumberFilter(m_smallvalue, 0);
    InputLimit::installNumberFilter(m_bigvalue, 0);
    InputLimit::installPrompt(m_smallvalue, smallValuePrompt());
    InputLimit::installPrompt(m_bigvalue, bigValuePrompt());
    m_smallvalue->setMinimumWidth(260);
    m_fwok = okButton(group, QStringLiteral("fwok"));
    grid->addWidget(m_fwok, 3, 1, Qt::AlignRight);
    connect(m_fwok, &QPushButton::clicked, this, &PartDetailDialog::fwokClick);
    return group;
}

QGroupBox* PartDetailDialog::createListGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("ljinfo"));
    m_randomitem = new TextField(group);
    m_randomitem->setObjectName(QStringLiteral("randomitem"));
    m_randomitem->setMinimumWidth(330);
    InputLimit::installPrompt(m_randomitem, ListForm::itemPrompt());
    // The dialog filters the set input's events. eventFilter below turns left-clicks into popup
    // toggles and hides the popup when focus leaves.
    m_randomitem->installEventFilter(this);
    auto* label = new QLabel(tr("随机数集合："), group);
    label->setBuddy(m_randomitem);
    m_randomitem->setAccessibleName(tr("随机数集合："));
    // "多行" switches the set between this single-line input and the multi-row memo in the shared
    // popup.
    m_userows = ModeWidgets::checkBox(group, QStringLiteral("userows"), tr("多行"), false);
    m_ljlead = new QPushButton(tr("导入"), group);
    m_ljlead->setObjectName(QStringLiteral("ljlead"));
    m_ljlead->setAccessibleName(tr("导入"));
    m_ljlead->setAutoDefault(false);
    ModeLook::setButtonImage(m_ljlead, QStringLiteral("add.bmp"));
    m_ljok = okButton(group, QStringLiteral("ljok"));

    // The multi-row popup opens right under the input, as wide as it: nothing of the dialog sits
    // there, so "多行", "导入" and "确定" stay in reach while it shows. The two that belong to the
    // input stand beside it, "确定" at the bottom right as in the other groups.
    auto* grid = new QGridLayout(group);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_randomitem, 0, 1);
    grid->addWidget(m_userows, 0, 2);
    grid->addWidget(m_ljlead, 0, 3);
    grid->addWidget(m_ljok, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // clicked is used rather than toggled, so the setChecked calls in openFor do not reach
    // userowsClick. openFor calls setMultiRow itself.
    connect(m_userows, &QCheckBox::clicked, this, &PartDetailDialog::userowsClick);
    connect(m_ljlead, &QPushButton::clicked, this, &PartDetailDialog::importItems);
    connect(m_ljok, &QPushButton::clicked, this, &PartDetailDialog::ljokClick);
    return group;
}

QGroupBox* PartDetailDialog::createPasswordGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("pwinfo"));
    QGridLayout* grid = groupGrid(group);
    m_randomlength = ModeWidgets::labelledEdit(grid, 0, tr("密码长度："), QStringLiteral("randomlength"));
    InputLimit::installNumberFilter(m_randomlength, 1);
    InputLimit::installPrompt(m_randomlength, lengthPrompt());
    auto* options = new QGroupBox(tr("密码选项"), group);
    options->setObjectName(QStringLiteral("randomoption"));
    m_optionlower = ModeWidgets::checkBox(options, QStringLiteral("optionlower"), tr("小写字母"), false);
    m_optionupper = ModeWidgets::checkBox(options, QStringLiteral("optionupper"), tr("大写字母"), false);
    m_optionnumber = ModeWidgets::checkBox(options, QStringLiteral("optionnumber"), tr("数字"), false);
    m_optionsign = ModeWidgets::checkBox(options, QStringLiteral("optionsign"), tr("特殊符号"), false);
    auto* row = new QHBoxLayout(options);
    for (QCheckBox* box : {m_optionlower, m_optionupper, m_optionnumber, m_optionsign})
        row->addWidget(box);
    row->addStretch();
    // The password options box spans both grid columns below the length row.
    grid->addWidget(options, 1, 0, 1, 2);
    m_pwok = okButton(group, QStringLiteral("pwok"));
    grid->addWidget(m_pwok, 2, 1, Qt::AlignRight);
    connect(m_pwok, &QPushButton::clicked, this, &PartDetailDialog::pwokClick);
    return group;
}

QGroupBox* PartDetailDialog::createNumberingGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("idinfo"));
    m_idtype1 = new QRadioButton(tr("数字编号"), group);
    m_idtype1->setObjectName(QStringLiteral("idtype1"));
    m_idtype2 = new QRadioButton(tr("自定义编号"), group);
    m_idtype2->setObjectName(QStringLiteral("idtype2"));
    m_idtype1->setChecked(true);
    m_iditem = new QComboBox(group);
    m_iditem->setObjectName(QStringLiteral("iditem"));
    TextField::makeEditable(m_iditem);
    m_iditem->setInsertPolicy(QComboBox::NoInsert);
    m_iditem->addItems(PartDetailForm::numberingPresets());
    ModeWidgets::withoutCompletion(m_iditem);
    m_iditem->setMinimumWidth(300);
    ModeWidgets::installComboPrompt(m_iditem, idItemPrompt());
    m_xiditem = new QLabel(tr("编号集合："), group);
    m_xiditem->setObjectName(QStringLiteral("xiditem"));
    m_xiditem->setBuddy(m_iditem);
    ModeWidgets::setAccessibleLabel(m_iditem, tr("编号集合："));
    m_idok = okButton(group, QStringLiteral("idok"));

    auto* grid = new QGridLayout(group);
    auto* types = new QHBoxLayout;
    types->addWidget(m_idtype1);
    types->addWidget(m_idtype2);
    types->addStretch();
    grid->addLayout(types, 0, 0, 1, 2);
    grid->addWidget(m_xiditem, 1, 0);
    grid->addWidget(m_iditem, 1, 1);
    grid->addWidget(m_idok, 2, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // Each radio passes a fixed flag, so the combo is enabled exactly while "自定义编号" is the clicked
    // choice.
    connect(m_idtype1, &QRadioButton::clicked, this, [this] { chooseNumbering(false); });
    connect(m_idtype2, &QRadioButton::clicked, this, [this] { chooseNumbering(true); });
    connect(m_idok, &QPushButton::clicked, this, &PartDetailDialog::idokClick);
    // This matches the initial check on idtype1, so the numbering combo starts disabled.
    chooseNumbering(false);
    return group;
}

// Targets are kept in registration order, which is the order target() searches.
void PartDetailDialog::addTarget(PartDetailTarget* target) {
    m_targets.append(target);
}

// Returns the first target that reports itself showing, or null when none does.
PartDetailTarget* PartDetailDialog::target() const {
    for (PartDetailTarget* target : m_targets) {
        if (target->detailTargetShowing())
            return target;
    }
    return nullptr;
}

// Any unit other than "维" gets the "组" wording.
void PartDetailDialog::setCaptions(const QString& unit) {
    // Whole sentences for each unit, so that a translation need not join fragments.
    const bool dimension = unit == u"维";
    m_fwinfo->setTitle(dimension ? tr("设置详细参数：当前维的最小值、最大值、精确度")
                                 : tr("设置详细参数：当前组的最小值、最大值、精确度"));
    m_ljinfo->setTitle(dimension ? tr("设置详细参数：当前维的随机数集合")
                                 : tr("设置详细参数：当前组的随机数集合"));
    m_pwinfo->setTitle(dimension ? tr("设置详细参数：当前维的密码长度和密码选项")
                                 : tr("设置详细参数：当前组的密码长度和密码选项"));
    m_idinfo->setTitle(dimension ? tr("设置详细参数：当前维的编号选项")
                                 : tr("设置详细参数：当前组的编号选项"));
}

// All other groups are hidden and the popup is closed unless the list group is shown, since the
// popup belongs to that group's input. The dialog is centred only when it was hidden, so switching
// groups in a dialog that is already open keeps its place.
void PartDetailDialog::showGroup(QGroupBox* group, const QString& title) {
    for (QGroupBox* each : {m_fwinfo, m_ljinfo, m_pwinfo, m_idinfo}) {
        if (each != group)
            each->hide();
    }
    group->show();
    if (group != m_ljinfo)
        hidePopup();
    setWindowTitle(title);
    const bool wasHidden = !isVisible();
    show();
    raise();
    activateWindow();
    if (wasHidden) {
        // Centred on the desktop whenever it comes up.
        adjustSize();
        if (const QScreen* where = screen()) {
            const QRect area = where->availableGeometry();
            // For example, an available area centred at (960,520) and a 400×200 frame give a
            // top-left corner of (760,420).
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
}

// The type text selects the group. When a reader returns no value, the fields keep their previous
// contents but the group still shows. An unknown type shows nothing and returns false.
bool PartDetailDialog::openFor(const QString& type, const QString& detail) {
    if (type == u"范围类型") {
        if (const auto fields = PartDetailForm::readRange(detail)) {
            for (auto [edit, text] :
                 {std::pair{m_smallvalue, fields->minimum}, std::pair{m_bigvalue, fields->maximum}}) {
                edit->setText(text);
                InputLimit::setPromptColour(edit, false);
            }
            setComboText(m_precisiont, fields->precision);
        }
        showGroup(m_fwinfo, tr("范围类型的详细参数"));
        return true;
    }
    if (type == u"列举类型") {
        if (const auto fields = PartDetailForm::readList(detail)) {
            // The checkbox's clicked signal does not fire on setChecked, so the input and popup
            // are switched here. This must happen before the memo or input text is set, because
            // setMultiRow clears or overwrites them.
            m_userows->setChecked(fields->multiRow);
            setMultiRow(fields->multiRow);
            if (fields->multiRow) {
                m_popup.rowsitem2()->setPlainText(fields->rows);
            } else {
                m_randomitem->setText(fields->item);
                setTextColour(m_randomitem, Qt::black);
            }
        } else if (!m_userows->isChecked()) {
            // An empty cell: the set input starts empty; a multi-row form keeps its memo.
            m_randomitem->clear();
            setTextColour(m_randomitem, Qt::black);
        }
        showGroup(m_ljinfo, tr("列举类型的详细参数"));
        return true;
    }
    if (type == u"密码类型") {
        if (const auto fields = PartDetailForm::readPassword(detail)) {
            m_randomlength->setText(fields->length);
            InputLimit::setPromptColour(m_randomlength, false);
            m_optionlower->setChecked(fields->lower);
            m_optionupper->setChecked(fields->upper);
            m_optionnumber->setChecked(fields->number);
            m_optionsign->setChecked(fields->sign);
        }
        showGroup(m_pwinfo, tr("密码类型的详细参数"));
        return true;
    }
    if (type == u"编号") {
        // If the detail cannot be read, numeric numbering is chosen. The combo text is replaced
        // only for custom numbering.
        const auto fields = PartDetailForm::readNumbering(detail);
        const bool custom = fields && fields->custom;
        (custom ? m_idtype2 : m_idtype1)->setChecked(true);
        chooseNumbering(custom);
        if (custom)
            setComboText(m_iditem, fields->items);
        showGroup(m_idinfo, tr("编号的详细参数"));
        return true;
    }
    return false;
}

// A non-empty message is shown and false is returned, so the caller keeps the inputs and the
// dialog stays open. On success the detail goes to the showing target. If no target is showing,
// nothing is written but true is still returned.
bool PartDetailDialog::finish(const QString& message, const QString& detail) {
    if (!message.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, message, this);
        return false;
    }
    if (PartDetailTarget* grid = target())
        grid->writeDetail(detail);
    return true;
}

void PartDetailDialog::fwokClick() {
    // Each field is read with its prompt as empty, so an untouched field reaches
    // PartDetailForm::range as "".
    const PartDetailForm::RangeInputs inputs{InputLimit::textOrEmpty(m_smallvalue, smallValuePrompt()),
                                             InputLimit::textOrEmpty(m_bigvalue, bigValuePrompt()),
                                             comboTextOrEmpty(m_precisiont, precisionPrompt())};
    const PartDetailForm::Outcome outcome = PartDetailForm::range(inputs);
    if (!finish(outcome.error, outcome.value))
        return;
    // Ready for the next dimension: the minimum empty with the focus, the others showing their prompts.
    m_smallvalue->clear();
    InputLimit::setPromptColour(m_smallvalue, false);
    m_bigvalue->clear();
    InputLimit::restorePrompt(m_bigvalue, bigValuePrompt());
    setComboText(m_precisiont, precisionPrompt(), true);
    m_smallvalue->setFocus();
    hide();
}

// Both the single-line text and the memo are passed, together with the multi-row flag. After
// success only the single-line input is cleared, so a multi-row set keeps its mark and memo for
// the next cell.
void PartDetailDialog::ljokClick() {
    const PartDetailForm::ListInputs inputs{m_userows->isChecked(),
                                            InputLimit::textOrEmpty(m_randomitem, ListForm::itemPrompt()),
                                            m_popup.rowsitem2()->toPlainText()};
    const PartDetailForm::Outcome outcome = PartDetailForm::list(inputs);
    if (!finish(outcome.error, outcome.value))
        return;
    if (!m_userows->isChecked())
        m_randomitem->clear();
    m_randomitem->setFocus();
    hide();
}

// After success, the length is cleared and all four options are unchecked, so the next cell starts
// blank.
void PartDetailDialog::pwokClick() {
    const PartDetailForm::PasswordInputs inputs{InputLimit::textOrEmpty(m_randomlength, lengthPrompt()),
                                                m_optionlower->isChecked(), m_optionupper->isChecked(),
                                                m_optionnumber->isChecked(), m_optionsign->isChecked()};
    const PartDetailForm::Outcome outcome = PartDetailForm::password(inputs);
    if (!finish(outcome.error, outcome.value))
        return;
    m_randomlength->clear();
    m_randomlength->setFocus();
    for (QCheckBox* box : {m_optionlower, m_optionupper, m_optionnumber, m_optionsign})
        box->setChecked(false);
    hide();
}

void PartDetailDialog::idokClick() {
    const PartDetailForm::NumberingInputs inputs{m_idtype2->isChecked(),
                                                 comboTextOrEmpty(m_iditem, idItemPrompt())};
    const PartDetailForm::Outcome outcome = PartDetailForm::numbering(inputs);
    if (!finish(outcome.error, outcome.value))
        return;
    // The numbering text is cleared and focused only in custom mode, because the combo is disabled
    // otherwise.
    if (m_iditem->isEnabled()) {
        m_iditem->lineEdit()->clear();
        m_iditem->setFocus();
    }
    hide();
}

// The label and combo are enabled and disabled together with the custom choice.
void PartDetailDialog::chooseNumbering(bool custom) {
    m_xiditem->setEnabled(custom);
    m_iditem->setEnabled(custom);
}

// When on, the input shows the multi-row mark in blue. It becomes read-only with a hand cursor, so
// a click opens the memo instead of editing. When off, both the input and memo 2 are emptied, so
// unchecking discards the rows that were entered.
void PartDetailDialog::setMultiRow(bool on) {
    if (on) {
        m_randomitem->setText(ListWindowLogic::multiRowMark());
        setTextColour(m_randomitem, Qt::blue);
        m_randomitem->setReadOnly(true);
        m_randomitem->setCursor(Qt::PointingHandCursor);
        m_popup.useMemo(2);
    } else {
        m_randomitem->clear();
        setTextColour(m_randomitem, Qt::black);
        m_randomitem->setReadOnly(false);
        m_randomitem->setCursor(Qt::IBeamCursor);
        m_popup.rowsitem2()->clear();
    }
}

void PartDetailDialog::userowsClick() {
    setMultiRow(m_userows->isChecked());
}

// ListWindowLogic::click takes the stored odd/even click state and the multi-row flag. It returns
// the next state and whether the popup should show, hide or stay as it is.
void PartDetailDialog::randomitemClick() {
    const ListWindowLogic::ClickOutcome outcome = ListWindowLogic::click(m_clickOdd, m_userows->isChecked());
    m_clickOdd = outcome.odd;
    if (outcome.popup == ListWindowLogic::PopupStep::Show) {
        m_popup.useMemo(2);
        // The popup is a separate top-level tool window, so the input's rectangle is taken in
        // global coordinates. The popup's current height is kept when placing it under the input.
        const QRect input(m_randomitem->mapToGlobal(QPoint(0, 0)), m_randomitem->size());
        m_popup.setGeometry(ListWindowLogic::popupGeometry(input, m_popup.height()));
        m_popup.show();
        m_popup.raise();
    } else if (outcome.popup == ListWindowLogic::PopupStep::Hide) {
        hidePopup();
    }
}

void PartDetailDialog::hidePopup() {
    // The popup is shared with the list window: only this dialog's memo is hidden from here.
    if (m_popup.isVisible() && m_popup.rowsitem2()->isVisible())
        m_popup.hide();
}

// An empty path means the file dialog was cancelled. A read failure reports the path and the error
// text. The imported text goes to memo 2 or to the single-line input, whichever the multi-row flag
// selects. When the import reports no changes, nothing is touched.
void PartDetailDialog::importItems() {
    FileDialogRequest request;
    request.filters = {tr("文本文件 (*.txt)")};
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = m_dialogs.openFileName(this, request);
    if (path.isEmpty())
        return;
    const TextCodec::FileText file = TextCodec::readFile(path);
    if (!file.ok) {
        m_dialogs.error(this, tr("导入"),
                        tr("无法读取文件“%1”：%2！").arg(path, MessageText::withoutEndMark(file.error)));
        return;
    }
    const ListWindowLogic::ImportOutcome outcome =
        ListWindowLogic::importText(m_userows->isChecked(), file.text);
    if (!outcome.changes)
        return;
    if (m_userows->isChecked()) {
        m_popup.rowsitem2()->setPlainText(ListWindowLogic::toMemoText(outcome.rowsItem));
    } else {
        m_randomitem->setText(outcome.randomItem);
        InputLimit::setPromptColour(m_randomitem, false);
    }
}

// If no target is showing, the captions keep the wording they had.
void PartDetailDialog::showEvent(QShowEvent* event) {
    // The captions name the showing window's rows each time the dialog comes up.
    if (const PartDetailTarget* grid = target())
        setCaptions(grid->detailUnit());
    QDialog::showEvent(event);
}

// Hiding the dialog also hides its memo in the popup, so the popup does not stay on screen without
// the dialog.
void PartDetailDialog::hideEvent(QHideEvent* event) {
    hidePopup();
    QDialog::hideEvent(event);
}

// A left-button release on the enabled input counts as a click. Focus leaving the input in
// multi-row mode hides the popup. Every event is still passed on to QDialog::eventFilter.
bool PartDetailDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_randomitem) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_randomitem->isEnabled()) {
            randomitemClick();
        } else if (event->type() == QEvent::FocusOut && m_userows->isChecked()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost because another window became active, such as a click into the popup's
            // memo, or because a popup opened, leaves the popup showing.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                hidePopup();
        }
    }
    return QDialog::eventFilter(watched, event);
}
