// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListWindow.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FeasibilityTip.h"
#include "ModeWidgets.h"
#include "MultiRowPopup.h"
#include "common/MessageText.h"
#include "engine/AdvancedParams.h"
#include "platform/TextCodec.h"
#include "platform/gui/PlatformServices.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

namespace {

// The label's text also becomes the buddy edit's accessible name, so a screen reader announces the
// caption when focus enters the edit.
QLabel* buddyLabel(const QString& text, QLineEdit* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

// Only the Text role of the edit's own palette changes; its other colours stay as they are.
void setTextColour(QLineEdit* edit, const QColor& colour) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

}  // namespace

ListWindow::ListWindow(ModeEnvironment& environment, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::List), parent),
      m_query(std::make_unique<MultiRowPopup>()) {
    setContent(createContent());
    // The multi-row items are typed in the popup.
    feasibilityTip()->watch(m_query.get());
}

// Defaulted in this file, where MultiRowPopup.h is included, so the unique_ptr can delete the
// popup.
ListWindow::~ListWindow() = default;

QWidget* ListWindow::createContent() {
    auto* content = new QWidget(this);
    auto* info = new QGroupBox(tr("请设置随机数集合和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));

    m_randomitem = new TextField(info);
    m_randomitem->setObjectName(QStringLiteral("randomitem"));
    m_randomitem->setMinimumWidth(330);
    InputLimit::installPrompt(m_randomitem, ListForm::itemPrompt());
    // The window filters the edit's events: a left click shows or hides the popup, and losing
    // focus hides it.
    m_randomitem->installEventFilter(this);

    m_userows = new QCheckBox(tr("多行"), info);
    m_userows->setObjectName(QStringLiteral("userows"));
    m_randomlead = new QPushButton(tr("导入"), info);
    m_randomlead->setObjectName(QStringLiteral("randomlead"));
    m_randomlead->setAutoDefault(false);
    ModeLook::setButtonImage(m_randomlead, QStringLiteral("add.bmp"));

    m_randomcount = new TextField(info);
    m_randomcount->setObjectName(QStringLiteral("randomcount"));
    m_randomcount->setFixedWidth(180);
    // The count takes digits only, so the input method is turned off for it.
    m_randomcount->setAttribute(Qt::WA_InputMethodEnabled, false);
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomcount, ListForm::countPrompt());

    auto* grid = new QGridLayout(info);
    grid->addWidget(buddyLabel(tr("随机数集合："), m_randomitem, info), 0, 0);
    grid->addWidget(m_randomitem, 0, 1);
    grid->addWidget(m_userows, 0, 2);
    grid->addWidget(m_randomlead, 0, 3);
    grid->addWidget(buddyLabel(tr("随机数数量："), m_randomcount, info), 1, 0);
    grid->addWidget(m_randomcount, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    m_randomrepeat = new QCheckBox(tr("是否允许重复？"), content);
    m_randomrepeat->setObjectName(QStringLiteral("randomrepeat"));
    // Repeats start allowed; newline recording starts as a new check box leaves it.
    m_randomrepeat->setChecked(true);
    m_randomnewline = new QCheckBox(tr("是否换行记录？"), content);
    m_randomnewline->setObjectName(QStringLiteral("randomnewline"));
    m_randomhigh = ModeWidgets::advancedLink(content, [this] { openAdvanced(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(randombotton());
    bottom->addSpacing(16);
    bottom->addWidget(m_randomrepeat);
    bottom->addWidget(m_randomnewline);
    bottom->addStretch();
    bottom->addWidget(m_randomhigh);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(info);
    layout->addLayout(bottom);

    connect(m_userows, &QCheckBox::clicked, this, &ListWindow::userowsClick);
    connect(m_randomlead, &QPushButton::clicked, this, &ListWindow::importSet);
    return content;
}

ListForm::Inputs ListWindow::inputs() const {
    ListForm::Inputs inputs;
    inputs.useRows = m_userows->isChecked();
    inputs.randomItem = m_randomitem->text();
    inputs.rowsItem = ListWindowLogic::toCrLf(m_query->rowsitem()->toPlainText());
    // The count's prompt is read as an empty count.
    inputs.count = InputLimit::textOrEmpty(m_randomcount, ListForm::countPrompt());
    inputs.allowRepeat = m_randomrepeat->isChecked();
    inputs.newlineRecord = m_randomnewline->isChecked();
    return inputs;
}

GenerationRequest ListWindow::readRequest() {
    return ListForm::request(inputs(), advancedEntry());
}

std::optional<ConfigSnapshot> ListWindow::readConfig() {
    // The count is stored as typed, while the request passes through
    // ListForm::configurationRequest before it is kept.
    ConfigSnapshot snapshot = ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    snapshot.request = ListForm::configurationRequest(std::move(snapshot.request));
    return snapshot;
}

void ListWindow::writeRequest(const GenerationRequest& request) {
    // setChecked does not emit clicked, so userowsClick is called by hand, and only when the
    // switch really changes, because it clears the input that is being switched away from.
    if (m_userows->isChecked() != request.useRows) {
        m_userows->setChecked(request.useRows);
        userowsClick();
    }
    if (request.useRows) {
        m_query->rowsitem()->setPlainText(ListWindowLogic::toMemoText(request.rowsItem));
    } else {
        m_randomitem->setText(request.randomItem);
        // Stored text replaces the prompt, so the edit's colour is reset through InputLimit as
        // well.
        InputLimit::setPromptColour(m_randomitem, false);
    }
    // The count edit gets the same colour reset after its text is written.
    m_randomcount->setText(request.count);
    InputLimit::setPromptColour(m_randomcount, false);
    m_randomrepeat->setChecked(request.allowRepeat);
    m_randomnewline->setChecked(request.newlineRecord);
}

void ListWindow::userowsClick() {
    // When checked, the item edit shows the multi-row mark in blue, becomes read-only and behaves
    // as a button that opens the popup; when unchecked, the edit is restored and the memo emptied,
    // so old rows do not outlive the switch.
    if (m_userows->isChecked()) {
        m_randomitem->setText(ListWindowLogic::multiRowMark());
        setTextColour(m_randomitem, Qt::blue);
        m_randomitem->setReadOnly(true);
        m_randomitem->setCursor(Qt::PointingHandCursor);
        m_query->useMemo(1);
    } else {
        m_randomitem->clear();
        setTextColour(m_randomitem, Qt::black);
        m_randomitem->setReadOnly(false);
        m_randomitem->setCursor(Qt::IBeamCursor);
        m_query->rowsitem()->clear();
    }
}

void ListWindow::randomitemClick() {
    // ListWindowLogic::click decides from the stored parity and the switch whether this click
    // shows the popup, hides it or does nothing; the new parity is kept for the next click.
    const ListWindowLogic::ClickOutcome outcome = ListWindowLogic::click(m_clickOdd, m_userows->isChecked());
    m_clickOdd = outcome.odd;
    if (outcome.popup == ListWindowLogic::PopupStep::Show) {
        // The edit's rectangle is taken in global coordinates because the popup is a top-level
        // window; popupGeometry places the popup against it at its current height.
        const QRect input(m_randomitem->mapToGlobal(QPoint(0, 0)), m_randomitem->size());
        m_query->setGeometry(ListWindowLogic::popupGeometry(input, m_query->height()));
        m_query->show();
        m_query->raise();
    } else if (outcome.popup == ListWindowLogic::PopupStep::Hide) {
        hidePopup();
    }
}

void ListWindow::hidePopup() {
    // Calls hide only while the popup is shown, which hidePopup's callers leave, hideEvent and the
    // focus filter rely on.
    if (m_query->isVisible())
        m_query->hide();
}

void ListWindow::importSet() {
    FileDialogRequest request;
    request.filters = {tr("文本文件 (*.txt)")};
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = environment().services.dialogs->openFileName(this, request);
    // An empty path means the dialog was cancelled; nothing changes.
    if (path.isEmpty())
        return;
    const TextCodec::FileText file = TextCodec::readFile(path);
    if (!file.ok) {
        environment().services.dialogs->error(
            this, tr("导入"),
            tr("无法读取文件“%1”：%2！").arg(path, MessageText::withoutEndMark(file.error)));
        return;
    }
    const ListWindowLogic::ImportOutcome outcome =
        ListWindowLogic::importText(m_userows->isChecked(), file.text);
    // A nonzero lineTooLong is the first line's length when the single-row input could not take
    // it; the warning quotes that length and kLongestImportedLine, and nothing is imported.
    if (outcome.lineTooLong > 0) {
        environment().services.dialogs->warning(this, tr("导入"),
                                                tr("文件“%1”的第一行有%2个字符，单行的随机数集合最多导入%"
                                                   "3个字符，未导入。请把各个随机数分行写入文件，"
                                                   "勾选“多行”后再导入。")
                                                    .arg(path)
                                                    .arg(outcome.lineTooLong)
                                                    .arg(ListWindowLogic::kLongestImportedLine));
        return;
    }
    // When the import brings nothing new, neither input is touched.
    if (!outcome.changes)
        return;
    // The result goes to the same input, memo or single line, that importText was told about
    // through the switch.
    if (m_userows->isChecked()) {
        m_query->rowsitem()->setPlainText(ListWindowLogic::toMemoText(outcome.rowsItem));
    } else {
        m_randomitem->setText(outcome.randomItem);
        InputLimit::setPromptColour(m_randomitem, false);
    }
}

void ListWindow::leaving() {
    hidePopup();
}

void ListWindow::hideEvent(QHideEvent* event) {
    // The popup is a separate window, so it is hidden together with the mode window instead of
    // staying on screen.
    hidePopup();
    ModeWindow::hideEvent(event);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_randomitem) {
        // Only a left-button release on an enabled edit counts as a click; a read-only edit still
        // gets these events.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_randomitem->isEnabled()) {
            randomitemClick();
        } else if (event->type() == QEvent::FocusOut && m_userows->isChecked()) {
            // Moving to another window (the popup itself, to type into it) is no leaving of the input.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Other reasons, such as Tab or a click on another input of this window, hide the
            // popup.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                hidePopup();
        }
    }
    // Events are always passed on to ModeWindow; this filter never swallows one.
    return ModeWindow::eventFilter(watched, event);
}
