// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyleCenter.h"

#include <QAction>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "BoxLook.h"
#include "StyleSet.h"
#include "documents/StyleFile.h"
#include "modes/gui/ModeWindow.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "widgets/InputDialog.h"
#include "widgets/ModeLook.h"
#include "widgets/RecordLook.h"

namespace {
constexpr int kWidth = 470;
constexpr int kHeight = 340;
constexpr int kListWidth = 160;
// Seven labels at y = 20 + 20·i, so the last one ends at 160, where the note starts.
constexpr int kLabelsBottom = 20 + 20 * 7;  // below the seven detail labels of the info group
// The info group's floor height; with an empty note it is used as is, since 196 > 160.
constexpr int kInfoMinHeight = 196;
constexpr int kExampleMinHeight = 82;  // the example group as designed
constexpr int kButtonsBand = 40;       // the buttons below the groups
// Same order as m_labels and StyleText::bareLabels(); index i of each gives the label's object
// name, its text and its place.
const char* const kLabelNames[] = {"fontname",    "fontform",   "fontcolor",   "fontsize",
                                   "fontcharset", "fonteffect", "stylebgcolor"};
}  // namespace

// Qt::Window makes the center a top-level window even though it has a parent. The title at first
// follows the default frame, Generation.
StyleCenter::StyleCenter(DialogService& dialogs, InputDialog& input, IHelp& help, QWidget* generationBox,
                         QWidget* recordBox, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_dialogs(dialogs),
      m_input(input),
      m_help(help),
      m_generationBox(generationBox),
      m_recordBox(recordBox),
      m_listGroup(new QGroupBox(tr("样式"), this)),
      m_stylelist(new QListWidget(m_listGroup)),
      m_infoGroup(new QGroupBox(tr("详细信息"), this)),
      m_note(new QLabel(m_infoGroup)),
      m_exampleGroup(new QGroupBox(tr("示例"), this)),
      m_styleexample(new QLabel(QStringLiteral("AaBbYyZz"), m_exampleGroup)),
      m_styleuse(new QPushButton(tr("应用"), this)),
      m_styleclear(new QPushButton(tr("清除"), this)),
      m_stylesave(new QPushButton(tr("保存"), this)),
      m_editfont(new QPushButton(tr("编辑字体"), this)),
      m_editbgcolor(new QPushButton(tr("编辑背景颜色"), this)),
      m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("TFStyle"));
    setWindowTitle(StyleText::centerCaption(m_frame));
    RecordLook::applyWindowBackground(this);
    setUpControls();
    createMenu();
    connectControls();

    setTabOrder(m_stylelist, m_editfont);
    setTabOrder(m_editfont, m_editbgcolor);
    setTabOrder(m_editbgcolor, m_styleuse);
    setTabOrder(m_styleuse, m_styleclear);
    setTabOrder(m_styleclear, m_stylesave);

    // The fixed size comes first so that placeControls lays out against 470×340; resetDetails then
    // puts the bare labels and the default example in place.
    resize(kWidth, kHeight);
    placeControls();
    resetDetails();
}

void StyleCenter::setUpControls() {
    m_stylelist->setObjectName(QStringLiteral("stylelist"));
    m_stylelist->setAccessibleName(tr("样式"));
    m_stylelist->setContextMenuPolicy(Qt::CustomContextMenu);
    const QStringList bare = StyleText::bareLabels();
    // bare.at(i) needs bareLabels() to hold at least seven captions.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(bare.at(i), m_infoGroup);
        label->setObjectName(QString::fromLatin1(kLabelNames[i]));
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        m_labels.append(label);
    }
    m_note->setObjectName(QStringLiteral("stylenote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_styleexample->setObjectName(QStringLiteral("styleexample"));
    m_styleexample->setAccessibleName(tr("示例"));
    m_styleexample->setAlignment(Qt::AlignCenter);
    m_styleexample->setAutoFillBackground(true);
    m_styleexample->setFrameShape(QFrame::Panel);
    m_styleexample->setFrameShadow(QFrame::Sunken);
    m_styleuse->setObjectName(QStringLiteral("styleuse"));
    m_styleclear->setObjectName(QStringLiteral("styleclear"));
    m_stylesave->setObjectName(QStringLiteral("stylesave"));
    m_editfont->setObjectName(QStringLiteral("editfont"));
    m_editbgcolor->setObjectName(QStringLiteral("editbgcolor"));
    ModeLook::setButtonImage(m_styleuse, QStringLiteral("adding.bmp"));
    ModeLook::setButtonImage(m_styleclear, QStringLiteral("clear.bmp"));
    ModeLook::setButtonImage(m_stylesave, QStringLiteral("save.bmp"));
    for (QPushButton* button : {m_styleuse, m_styleclear, m_stylesave, m_editfont, m_editbgcolor})
        button->setAccessibleName(button->text());
    // The edit buttons stay hidden until setEditing(true) shows them.
    m_editfont->hide();
    m_editbgcolor->hide();
}

// The list's context menu; F2 and Delete work in the list itself.
void StyleCenter::createMenu() {
    // Adds an action to the context menu, names it and sends its triggered signal to the given
    // member slot.
    const auto item = [this](const QString& name, const QString& caption, auto slot) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_editItem = m_menu->addAction(tr("编辑样式(&E)"));
    m_editItem->setObjectName(QStringLiteral("styleedit"));
    m_editItem->setCheckable(true);
    // setEditing checks the item again when it is toggled; that checks an already checked item, so
    // no second toggle is emitted.
    connect(m_editItem, &QAction::toggled, this, &StyleCenter::setEditing);
    QAction* rename =
        item(QStringLiteral("stylerename"), tr("更改样式名称(&N)"), &StyleCenter::renameCurrent);
    QAction* apply = item(QStringLiteral("styleapply"), tr("应用样式(&U)"), &StyleCenter::applyCurrent);
    QAction* remove = item(QStringLiteral("styledelete"), tr("删除样式(&D)"), &StyleCenter::deleteCurrent);
    item(QStringLiteral("styleclearall"), tr("清除所有样式(&C)"), &StyleCenter::clearAll);
    item(QStringLiteral("stylesaving"), tr("保存样式(&S)"), &StyleCenter::save);
    // Only these four depend on a selection and are enabled or disabled before each popup; clear
    // all and save are always enabled.
    m_selectionItems = {m_editItem, rename, apply, remove};
    // Keys for the list as users know them from file lists: F2 renames, Delete deletes, Enter applies.
    rename->setShortcut(Qt::Key_F2);
    remove->setShortcut(QKeySequence::Delete);
    // With WidgetShortcut and the action added to the list, F2 and Delete fire only while the list
    // has focus. Enter reaches applyCurrent through the activated signal.
    for (QAction* action : {rename, remove}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_stylelist->addAction(action);
    }
}

void StyleCenter::connectControls() {
    connect(m_stylelist, &QListWidget::activated, this, &StyleCenter::applyCurrent);
    // The position comes in the list viewport's coordinates, so it is mapped from the viewport to
    // place the popup.
    connect(m_stylelist, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const bool selected = currentNumber() > 0;
        for (QAction* action : m_selectionItems)
            action->setEnabled(selected);
        m_menu->popup(m_stylelist->viewport()->mapToGlobal(at));
    });
    // Clearing the list reports row -1, which shows no details.
    connect(m_stylelist, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showDetails(row + 1);
    });
    connect(m_styleuse, &QPushButton::clicked, this, &StyleCenter::applyCurrent);
    connect(m_styleclear, &QPushButton::clicked, this, &StyleCenter::clearAll);
    connect(m_stylesave, &QPushButton::clicked, this, &StyleCenter::save);
    connect(m_editfont, &QPushButton::clicked, this, &StyleCenter::editFont);
    connect(m_editbgcolor, &QPushButton::clicked, this, &StyleCenter::editBackground);
}

// The list is not filled here; showFor fills it when the center is shown.
QString StyleCenter::open(const QString& path) {
    m_path = path;
    StyleFile::Opened opened = StyleFile::open(path);
    m_document = std::move(opened.document);
    m_base = std::move(opened.base);
    return opened.message;
}

void StyleCenter::replaceDocument(StyleDocument document, const SafeFile::Version& version) {
    m_document = std::move(document);
    // The base is taken from the restored bytes, so the next save merges against what the file
    // holds now.
    m_base = StyleFile::baseOf(m_document, version);
    // A hidden center keeps an empty list (see hideEvent), and showFor fills it when shown.
    if (isVisible())
        fillList();
    resetDetails();
    Q_EMIT listChanged();
}

QWidget* StyleCenter::box(StyleFrame frame) const {
    // Any frame other than Generation gives the record box.
    return frame == StyleFrame::Generation ? m_generationBox : m_recordBox;
}

void StyleCenter::fillList() {
    m_stylelist->clear();
    StyleSet::fillList(StyleText::frameCaption(m_frame), m_stylelist, m_document);
}

void StyleCenter::showFor(StyleFrame frame, bool add) {
    // The list is refilled only when the center is hidden or shows another box, so an open list
    // for the same box keeps its rows and selection.
    if (!isVisible() || frame != m_frame) {
        m_frame = frame;
        setWindowTitle(StyleText::centerCaption(frame));
        fillList();
        resetDetails();
    }
    if (add) {
        // The box's look as it stands, added once per request.
        const int n = m_document.add(frame, StyleText::entry(QString(), BoxLook::read(box(frame))));
        m_stylelist->addItem(m_document.entry(frame, n).name);
        selectStyle(n);
        Q_EMIT listChanged();
    }
    show();
    raise();
    activateWindow();
}

void StyleCenter::selectAndApply(StyleFrame frame, int n) {
    // Checked against the document, so a stale menu number such as 5 in a list of 4 does nothing.
    if (n < 1 || n > m_document.count(frame))
        return;
    // As the user would do it: the center shows the box's styles, the style is selected with its details
    // and example, and applying it hides the center again. A style that cannot be applied leaves the
    // center open on it, with its warning.
    showFor(frame, false);
    selectStyle(n);
    applyCurrent();
}

int StyleCenter::currentNumber() const {
    const int row = m_stylelist->currentRow();
    // A current row that is not selected counts as no selection, so commands act only on a row the
    // user can see selected.
    return row >= 0 && row < m_stylelist->count() && m_stylelist->currentItem()->isSelected() ? row + 1 : 0;
}

void StyleCenter::selectStyle(int n) {
    // The list must already hold row n, so a style is selected only in a filled list.
    if (n < 1 || n > m_stylelist->count())
        return;
    m_stylelist->setCurrentRow(n - 1);
    showDetails(n);
}

bool StyleCenter::editing() const {
    return m_editItem->isChecked();
}

void StyleCenter::setEditing(bool on) {
    m_editItem->setChecked(on);
    m_editfont->setVisible(on);
    m_editbgcolor->setVisible(on);
}

void StyleCenter::setLabels(const QStringList& texts) {
    // texts must hold at least as many entries as m_labels (seven).
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(texts.at(i));
}

void StyleCenter::setExample(const StyleLook& look) {
    // m_example is the look that applyCurrent applies and that the edit dialogs start from, so it
    // must change together with the painted example.
    m_example = look;
    m_styleexample->setFont(BoxLook::font(look));
    QPalette palette = m_styleexample->palette();
    palette.setColor(QPalette::Window, BoxLook::background(look));
    palette.setColor(QPalette::WindowText, BoxLook::fontColour(look));
    m_styleexample->setPalette(palette);
}

void StyleCenter::showDetails(int n) {
    if (n < 1 || n > m_document.count(m_frame))
        return;
    // The entry is read from the document for the current frame, so this works only while the list
    // rows match the document's order.
    const StyleEntry entry = m_document.entry(m_frame, n);
    QStringList labels = StyleText::detailLabels(entry);
    const Checked<StyleLook> look = StyleText::look(entry);
    // A non-empty error blocks applyCurrent; the example then shows the default look, and the note
    // shows why.
    m_exampleProblem = look.error;
    if (look.ok()) {
        // A family this machine does not have is drawn with another one: the label says which.
        const QString used = BoxLook::fallbackFamily(look.value);
        if (!used.isEmpty())
            labels[0] += tr("（本机无此字体，以%1显示）").arg(used);
        setExample(look.value);
    } else {
        setExample(BoxLook::defaultLook());
    }
    setLabels(labels);
    m_note->setText(look.error);
    // A long error can make the window taller so that the note and the example both keep their
    // room.
    fitNote();
}

void StyleCenter::resetDetails() {
    setLabels(StyleText::bareLabels());
    setExample(BoxLook::defaultLook());
    // Clearing the problem and the note here, then laying out again, shrinks the info group back
    // to its 196 floor.
    m_exampleProblem.clear();
    m_note->clear();
    placeControls();
}

void StyleCenter::applyCurrent() {
    if (currentNumber() == 0)
        return;  // nothing selected: the boxes stay as they are
    if (!m_exampleProblem.isEmpty()) {
        m_dialogs.warning(this, tr("样式无法应用"), m_exampleProblem);
        return;
    }
    // The example as it stands, so an edit not yet saved is applied too.
    QWidget* target = box(m_frame);
    // The look comes from m_example, not from the document, so it is applied exactly as the
    // example shows it.
    BoxLook::apply(target, m_example);
    Q_EMIT lookApplied(target);
    // Hiding is not spontaneous, so hideEvent empties the list.
    hide();
}

void StyleCenter::editFont() {
    const int n = currentNumber();
    if (n == 0 || !editing())
        return;
    const std::optional<FontChoice> chosen =
        m_dialogs.fontWithColour(this, {BoxLook::font(m_example), BoxLook::fontColour(m_example)});
    if (!chosen)
        return;
    const StyleEntry before = m_document.entry(m_frame, n);
    StyleEntry after = StyleText::entry(
        before.name, BoxLook::fromFont(chosen->font, chosen->colour, BoxLook::background(m_example)));
    // The stored background text is copied unchanged rather than rebuilt from the QColor.
    after.bgcolor = before.bgcolor;  // the background is edited on its own
    m_document.setLook(m_frame, n, after);
    showDetails(n);
}

void StyleCenter::editBackground() {
    const int n = currentNumber();
    if (n == 0 || !editing())
        return;
    const std::optional<QColor> chosen = m_dialogs.colour(this, BoxLook::background(m_example));
    if (!chosen)
        return;
    // toRgb turns a colour chosen in any colour spec into the red, green and blue parts that
    // colourText writes.
    const QColor c = chosen->toRgb();
    m_document.setBackground(m_frame, n, StyleText::colourText(c.red(), c.green(), c.blue()));
    showDetails(n);
}

void StyleCenter::renameCurrent() {
    const int n = currentNumber();
    if (n == 0)
        return;
    const StyleFrame frame = m_frame;
    // The answer arrives in the callback, and frame and n are captured at the time of asking. The
    // callback does nothing when the center has since switched to another box or when the document
    // rejects the rename.
    m_input.ask(tr("更改的样式名称"), tr("样式的名称可以为任意字符，作为样式的标识。"),
                m_document.entry(frame, n).name, [this, frame, n](const QString& name) {
                    if (frame != m_frame || !m_document.rename(frame, n, name))
                        return;
                    if (QListWidgetItem* item = m_stylelist->item(n - 1))
                        item->setText(name);
                    // The details go back to their bare captions until a style is chosen again.
                    resetDetails();
                    Q_EMIT listChanged();
                });
}

void StyleCenter::deleteCurrent() {
    const int n = currentNumber();
    if (n == 0)
        return;
    m_document.remove(m_frame, n);
    // The item is taken out of the list and then deleted here.
    delete m_stylelist->takeItem(n - 1);
    if (m_stylelist->count() == 0)
        resetDetails();
    else
        selectStyle(std::min(n, m_stylelist->count()));
    Q_EMIT listChanged();
}

void StyleCenter::clearAll() {
    m_stylelist->clear();
    resetDetails();
    // Only the current box's styles are cleared; the other frame's list in the document stays.
    m_document.clear(m_frame);
    Q_EMIT listChanged();
}

void StyleCenter::save() {
    using Outcome = DocumentMerge::Saved::Outcome;
    QString error;
    // The first try passes false, so a file that another program has made unreadable is not
    // overwritten; only the user's yes below repeats the save with true.
    Outcome outcome = StyleFile::saveMerging(m_path, m_document, m_base, false, &error);
    if (outcome == Outcome::Unreadable) {
        // Nothing of the other program's can be kept: the user decides whether these styles replace it.
        if (!m_dialogs.askYesNo(this, tr("样式文件已被修改"),
                                tr("样式文件“%1”在读取之后已被其他程序修改，现在无法读取：%2。\r"
                                   "是否用本窗口中的样式覆盖它？选择“否”则不保存。")
                                    .arg(m_path, error)))
            return;  // nothing saved; the changes stay in memory
        outcome = StyleFile::saveMerging(m_path, m_document, m_base, true, &error);
    }
    // Unreadable can come back from the forced try as well, and it is then reported like a
    // failure.
    if (outcome == Outcome::Failed || outcome == Outcome::Unreadable) {
        // The old file stays whole; the changes stay in memory for another try.
        Helper::gesture(m_help, QStringLiteral("Sad"));
        m_dialogs.error(this, tr("保存失败"), tr("样式无法保存到“%1”：%2！").arg(m_path, error));
        return;
    }
    if (outcome == Outcome::Merged)
        Q_EMIT listChanged();
    hide();
    Helper::gesture(m_help, QStringLiteral("Congratulate"));
    m_dialogs.information(
        this, tr("保存成功"),
        outcome == Outcome::Merged
            ? tr("样式保存成功！\r样式文件在读取之后已被其他程序修改，其中的样式已一并保留，"
                 "样式列表已更新。")
            : tr("样式保存成功！"));
}

void StyleCenter::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding from the constructor's own calls or from hide() empties the list, so the next showFor
    // sees the center hidden and refills it.
    if (event->spontaneous())
        return;  // minimised: the list stays
    m_stylelist->clear();
    resetDetails();
}

int StyleCenter::noteHeight(int infoWidth) const {
    // The note wraps: as many lines as its text needs at the group's width, all of them shown.
    return m_note->text().isEmpty() ? 0 : m_note->heightForWidth(infoWidth - 20);
}

int StyleCenter::infoHeight(int infoWidth) const {
    const int note = noteHeight(infoWidth);
    // A 30-pixel note gives max(196, 160 + 30 + 12) = 202; an empty note gives 196.
    return std::max(kInfoMinHeight, kLabelsBottom + (note > 0 ? note + 12 : 0));
}

void StyleCenter::placeControls() {
    // At 470×340: the buttons start at 300, infoWidth = 470 − 176 − 8 = 286, the info group is 196
    // tall, the example starts at 210 and its group is 300 − 8 − 210 = 82, which is
    // kExampleMinHeight.
    const int w = width();
    const int h = height();
    const int buttonsTop = h - kButtonsBand;
    m_listGroup->setGeometry(8, 8, kListWidth, buttonsTop - 16);
    m_stylelist->setGeometry(8, 20, kListWidth - 16, buttonsTop - 44);
    const int right = kListWidth + 16;
    const int infoWidth = w - right - 8;
    const int infoHeight = this->infoHeight(infoWidth);
    m_infoGroup->setGeometry(right, 8, infoWidth, infoHeight);
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setGeometry(10, 20 + 20 * i, infoWidth - 20, 18);
    // The note keeps at least 18 pixels of height even when it is empty.
    m_note->setGeometry(10, kLabelsBottom + 4, infoWidth - 20, std::max(noteHeight(infoWidth), 18));
    const int exampleTop = 8 + infoHeight + 6;
    m_exampleGroup->setGeometry(right, exampleTop, infoWidth, buttonsTop - 8 - exampleTop);
    m_styleexample->setGeometry(10, 20, infoWidth - 20, buttonsTop - 8 - exampleTop - 28);
    m_editfont->setGeometry(8, buttonsTop, 80, 28);
    m_editbgcolor->setGeometry(94, buttonsTop, 100, 28);
    // These three are placed from the right edge, so they follow the window's width; the edit
    // buttons stay at the left.
    m_styleuse->setGeometry(w - 230, buttonsTop, 70, 28);
    m_styleclear->setGeometry(w - 155, buttonsTop, 70, 28);
    m_stylesave->setGeometry(w - 80, buttonsTop, 70, 28);
}

void StyleCenter::fitNote() {
    // A long note (a style that cannot be applied) makes the window taller rather than cut the note
    // or squeeze the example away.
    const int infoWidth = width() - kListWidth - 16 - 8;
    // With an empty note: 8 + 196 + 6 + 82 + 8 + 40 = 340, which is kHeight, so the designed size
    // is exactly enough. The window only ever grows here and never shrinks.
    const int needed = 8 + infoHeight(infoWidth) + 6 + kExampleMinHeight + 8 + kButtonsBand;
    if (height() < needed)
        resize(width(), needed);
    placeControls();
}

void StyleCenter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every size change lays the controls out again, including the one fitNote makes.
    placeControls();
}
