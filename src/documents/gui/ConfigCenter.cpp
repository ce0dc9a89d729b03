// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfigCenter.h"

#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "documents/ConfigDetails.h"
#include "documents/ConfigFile.h"
#include "documents/ConfigMapping.h"
#include "forms/ConfigModes.h"
#include "modes/gui/ModeWindow.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "widgets/GridSet.h"
#include "widgets/InputDialog.h"
#include "widgets/ModeLook.h"
#include "widgets/RecordLook.h"

namespace {
// The window's starting size; placeControls lays out the children from it.
constexpr int kWidth = 640;
constexpr int kHeight = 400;
}  // namespace

// The steps run in this order: the controls exist before the menu adds actions to the grid and
// before signals are connected. The window is sized before placeControls reads width() and
// height(), and fillGrid comes last to show the document held at construction.
ConfigCenter::ConfigCenter(DialogService& dialogs, InputDialog& input, IHelp& help, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_dialogs(dialogs),
      m_input(input),
      m_help(help),
      m_listGroup(new QGroupBox(tr("配置列表"), this)),
      m_configitem(new QTableWidget(1, 3, m_listGroup)),
      m_infoGroup(new QGroupBox(tr("相关属性"), this)),
      m_infobrowser(new QPlainTextEdit(m_infoGroup)),
      m_configuse(new QPushButton(tr("应用"), this)),
      m_configclear(new QPushButton(tr("清除"), this)),
      m_configsave(new QPushButton(tr("保存"), this)),
      m_configselect(new QPushButton(QStringLiteral("select"), this)),
      m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("TFConfig"));
    setWindowTitle(tr("配置中心"));
    RecordLook::applyWindowBackground(this);
    setUpControls();
    createMenu();
    connectControls();

    resize(kWidth, kHeight);
    placeControls();
    fillGrid();
}

void ConfigCenter::setUpControls() {
    m_listGroup->setObjectName(QStringLiteral("configlist"));
    m_infoGroup->setObjectName(QStringLiteral("configinfo"));
    m_configitem->setObjectName(QStringLiteral("configitem"));
    m_configitem->setAccessibleName(tr("配置列表"));
    // Column 0 has an empty header caption but an accessible text, so screen readers still name
    // the number column.
    m_configitem->setHorizontalHeaderLabels({QString(), tr("配置名称"), tr("生成模式")});
    m_configitem->horizontalHeaderItem(0)->setData(Qt::AccessibleTextRole, tr("配置编号"));
    m_configitem->verticalHeader()->hide();
    // The three widths add up to 255, inside the grid's 265.
    m_configitem->setColumnWidth(0, 30);
    m_configitem->setColumnWidth(1, 135);
    m_configitem->setColumnWidth(2, 90);
    m_configitem->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_configitem->setSelectionMode(QAbstractItemView::SingleSelection);
    m_configitem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_configitem->setContextMenuPolicy(Qt::CustomContextMenu);
    m_infobrowser->setObjectName(QStringLiteral("infobrowser"));
    m_infobrowser->setAccessibleName(tr("相关属性"));
    m_infobrowser->setReadOnly(true);
    m_configuse->setObjectName(QStringLiteral("configuse"));
    m_configclear->setObjectName(QStringLiteral("configclear"));
    m_configsave->setObjectName(QStringLiteral("configsave"));
    m_configselect->setObjectName(QStringLiteral("configselect"));
    m_configselect->hide();
    ModeLook::setButtonImage(m_configuse, QStringLiteral("adding.bmp"));
    ModeLook::setButtonImage(m_configclear, QStringLiteral("clear.bmp"));
    ModeLook::setButtonImage(m_configsave, QStringLiteral("save.bmp"));
    // Each button's accessible name is taken from its text at this point.
    for (QPushButton* button : {m_configuse, m_configclear, m_configsave})
        button->setAccessibleName(button->text());
}

// The grid's context menu; F2 and Delete work in the grid itself, Enter applies.
void ConfigCenter::createMenu() {
    // Adds a named action to the context menu and connects it to a member slot. The action is
    // returned so shortcuts can be set on it.
    const auto item = [this](const QString& name, const QString& caption, auto slot) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction* rename =
        item(QStringLiteral("configrename"), tr("更改配置名称(&N)"), &ConfigCenter::renameCurrent);
    item(QStringLiteral("configapply"), tr("应用配置(&U)"), &ConfigCenter::applyCurrent);
    QAction* remove = item(QStringLiteral("configdelete"), tr("删除配置(&D)"), &ConfigCenter::deleteCurrent);
    // Keys for the list as users know them from file lists: F2 renames, Delete deletes, Enter applies.
    rename->setShortcut(Qt::Key_F2);
    remove->setShortcut(QKeySequence::Delete);
    // Because the two actions are also added to the grid, their shortcuts work while the menu is
    // closed; WidgetShortcut limits them to when the grid has focus.
    for (QAction* action : {rename, remove}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_configitem->addAction(action);
    }
    // Enter on a row, and a click or double-click as the platform decides, applies the
    // configuration.
    connect(m_configitem, &QTableWidget::activated, this, &ConfigCenter::applyCurrent);
    item(QStringLiteral("configclearall"), tr("清除所有配置(&C)"), &ConfigCenter::clearAll);
    item(QStringLiteral("configsaving"), tr("保存配置(&S)"), &ConfigCenter::save);
}

void ConfigCenter::connectControls() {
    // Every action, clear-all and save included, is enabled only while the grid has a current row.
    // The blank row of an empty list can be current, so the slots check currentNumber()
    // themselves.
    connect(m_configitem, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const bool current = m_configitem->currentRow() >= 0;
        for (QAction* action : m_menu->actions())
            action->setEnabled(current);
        m_menu->popup(m_configitem->viewport()->mapToGlobal(at));
    });
    // Row is -1 when the grid loses its current cell; that, and a change of column only, leaves
    // the details as they are. The grid's rows are 0-based and the document's numbers 1-based.
    connect(m_configitem, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous && row >= 0)
            showDetails(row + 1);
    });
    connect(m_configuse, &QPushButton::clicked, this, &ConfigCenter::applyCurrent);
    connect(m_configclear, &QPushButton::clicked, this, &ConfigCenter::clearAll);
    connect(m_configsave, &QPushButton::clicked, this, &ConfigCenter::save);
}

// Keeps the path for save(), takes the document and its base from the file, and hands back the
// message for the caller to show. The details pane is not cleared here.
QString ConfigCenter::open(const QString& path) {
    m_path = path;
    ConfigFile::Opened opened = ConfigFile::open(path);
    m_document = std::move(opened.document);
    m_base = std::move(opened.base);
    fillGrid();
    return opened.message;
}

// The base comes from the given version, so a later save merges against the file as it was at that
// version.
void ConfigCenter::replaceDocument(ConfigDocument document, const SafeFile::Version& version) {
    m_document = std::move(document);
    m_base = ConfigFile::baseOf(m_document, version);
    fillGrid();
    m_infobrowser->clear();
    Q_EMIT listChanged();
}

void ConfigCenter::fillGrid() {
    const int count = m_document.count();
    // The grid never has fewer than one row, and setRowCount also drops the rows left over from a
    // longer list. With an empty document the one row is blanked.
    m_configitem->setRowCount(std::max(count, 1));
    if (count == 0) {
        for (int c = 0; c < 3; ++c)
            GridSet::setCellText(m_configitem, 0, c, QString());
    }
    // One pass over the document's index; the few mode names are translated once each.
    QHash<QString, QString> shownModes;
    // Three configurations, for example, give rows numbered 1, 2 and 3, each with its name and the
    // shown name of its mode.
    for (int n = 1; n <= count; ++n) {
        const QString mode = m_document.mode(n);
        auto shown = shownModes.constFind(mode);
        if (shown == shownModes.cend())
            shown = shownModes.insert(mode, ConfigModes::shownName(mode));
        GridSet::setCellText(m_configitem, n - 1, 0, QString::number(n));
        GridSet::setCellText(m_configitem, n - 1, 1, m_document.name(n));
        GridSet::setCellText(m_configitem, n - 1, 2, *shown);
        m_configitem->item(n - 1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// 0 stands for nothing to act on: an empty list, no current row, or a row past the document's
// count. Row 2 gives number 3.
int ConfigCenter::currentNumber() const {
    if (m_document.count() == 0)
        return 0;
    const int row = m_configitem->currentRow();
    return row >= 0 && row < m_document.count() ? row + 1 : 0;
}

void ConfigCenter::showDetails(int n) {
    // The empty row of an empty list leaves the details as they are.
    if (n < 1 || n > m_document.count())
        return;
    m_infobrowser->setPlainText(ConfigDetails::lines(m_document.config(n), n).join(u'\n'));
}

// Checked against the grid's rows, not the document; showDetails checks the document's count
// again. The cell in the name column becomes current.
void ConfigCenter::selectRow(int n) {
    if (n < 1 || n > m_configitem->rowCount())
        return;
    m_configitem->setCurrentCell(n - 1, 1);
    showDetails(n);
}

void ConfigCenter::addCurrent(const ConfigSnapshot& snapshot) {
    // The number that add returns is selected, the list is announced as changed, and the window is
    // brought to the front.
    const int n = m_document.add(snapshot);
    fillGrid();
    selectRow(n);
    Q_EMIT listChanged();
    show();
    raise();
    activateWindow();
}

void ConfigCenter::applyCurrent() {
    const int n = currentNumber();
    if (n == 0)
        return;  // an empty list: nothing happens, the center stays
    // When the element gives no snapshot nothing is applied, but the window still hides.
    const std::optional<ConfigSnapshot> snapshot = ConfigMapping::fromElement(m_document.config(n));
    if (snapshot)
        Q_EMIT applyRequested(*snapshot);
    hide();
}

void ConfigCenter::selectAndApply(int n) {
    // Only the numbers of existing configurations are selected and applied.
    if (n < 1 || n > m_document.count())
        return;
    selectRow(n);
    applyCurrent();
}

void ConfigCenter::renameCurrent() {
    const int n = currentNumber();
    if (n == 0)
        return;
    // The answer comes later through the callback, which holds the number asked about. A false
    // rename leaves the grid, the details and the listeners untouched, and a true one rewrites
    // only the name cell, not the whole grid.
    m_input.ask(tr("更改的配置名称"), tr("配置的名称可以为任意字符，作为配置的标识。"), m_document.name(n),
                [this, n](const QString& name) {
                    if (!m_document.rename(n, name))
                        return;
                    GridSet::setCellText(m_configitem, n - 1, 1, name);
                    showDetails(n);
                    Q_EMIT listChanged();
                });
}

void ConfigCenter::deleteCurrent() {
    const int n = currentNumber();
    if (n == 0)
        return;
    // After the delete the same number is selected, or the last one when the deleted configuration
    // was last: of three, deleting 3 selects 2, and deleting 2 selects the new 2.
    m_document.remove(n);
    fillGrid();
    if (m_document.count() == 0)
        m_infobrowser->clear();
    else
        selectRow(std::min(n, m_document.count()));
    Q_EMIT listChanged();
}

void ConfigCenter::clearAll() {
    // Clears every configuration and the details at once, without asking the user first.
    m_document.clear();
    fillGrid();
    m_infobrowser->clear();
    Q_EMIT listChanged();
}

void ConfigCenter::save() {
    using Outcome = DocumentMerge::Saved::Outcome;
    QString error;
    // The first try never overwrites a file another program changed beyond reading. Only after the
    // user agrees is the save repeated with overwrite set.
    Outcome outcome = ConfigFile::saveMerging(m_path, m_document, m_base, false, &error);
    if (outcome == Outcome::Unreadable) {
        // Nothing of the other program's can be kept: the user decides whether this list replaces it.
        if (!m_dialogs.askYesNo(this, tr("配置文件已被修改"),
                                tr("配置文件“%1”在读取之后已被其他程序修改，现在无法读取：%2。\r"
                                   "是否用本窗口中的配置列表覆盖它？选择“否”则不保存。")
                                    .arg(m_path, error)))
            return;  // nothing saved; the changes stay in memory
        outcome = ConfigFile::saveMerging(m_path, m_document, m_base, true, &error);
    }
    // An Unreadable outcome from the second try is handled like Failed.
    if (outcome == Outcome::Failed || outcome == Outcome::Unreadable) {
        // The old file stays whole; the changes stay in memory for another try.
        Helper::gesture(m_help, QStringLiteral("Sad"));
        m_dialogs.error(this, tr("保存失败"), tr("配置无法保存到“%1”：%2！").arg(m_path, error));
        return;
    }
    // Merged means the document now also holds the other program's configurations, so the grid is
    // refilled and the details cleared.
    if (outcome == Outcome::Merged) {
        fillGrid();
        m_infobrowser->clear();
        Q_EMIT listChanged();
    }
    hide();
    Helper::gesture(m_help, QStringLiteral("Congratulate"));
    m_dialogs.information(
        this, tr("保存成功"),
        outcome == Outcome::Merged
            ? tr("配置保存成功！\r配置文件在读取之后已被其他程序修改，其中的配置已一并保留，"
                 "配置列表已更新。")
            : tr("配置保存成功！"));
}

// The controls follow the window's size: the list keeps its width, the details take the rest.
void ConfigCenter::placeControls() {
    // At the starting 640 × 400, the list group is 281 × 313 at (8, 8) and the grid 265 × 286. The
    // details group is 329 × 313 at x 297 and its text 311 × 286, and the three buttons start at x
    // 410, 482 and 554 at y 346.
    const int w = width();
    const int h = height();
    m_listGroup->setGeometry(8, 8, 281, h - 97 + 10);
    m_configitem->setGeometry(8, 20, 265, h - 124 + 10);
    m_infoGroup->setGeometry(297, 8, w - 341 + 30, h - 97 + 10);
    m_infobrowser->setGeometry(8, 20, w - 359 + 30, h - 124 + 10);
    m_configuse->setGeometry(w - 230, h - 74 + 20, 64, 28);
    m_configclear->setGeometry(w - 158, h - 74 + 20, 64, 28);
    m_configsave->setGeometry(w - 86, h - 74 + 20, 64, 28);
}

void ConfigCenter::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; the children are then placed for the new width() and height().
    QWidget::resizeEvent(event);
    placeControls();
}
