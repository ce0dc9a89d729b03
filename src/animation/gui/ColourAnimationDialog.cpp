// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourAnimationDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AnimateWidgets.h"
#include "animation/AnimateFile.h"
#include "forms/IntervalUnits.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/IHelp.h"
#include "widgets/GridSet.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

namespace {
// A text target shows the colour as text on white; a background target shows black text on the
// colour. For example, red gives "background: #ffffff; color: #ff0000" for text and "background:
// #ff0000; color: #000000" for background.
QString colourText(const QColor& colour, bool text) {
    const QColor background = text ? QColor(Qt::white) : colour;
    const QColor foreground = text ? colour : QColor(Qt::black);
    return QStringLiteral("QPushButton#showcolor { background: %1; color: %2; border: 1px solid gray; }")
        .arg(background.name(), foreground.name());
}
}  // namespace

// The grid starts with one row and four columns. Loading default settings at the end puts every
// control in a known state before the first `showFor`.
ColourAnimationDialog::ColourAnimationDialog(DialogService& dialogs, IHelp& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_help(help),
      m_usecolor(new QCheckBox(this)),
      m_xtime(new TextField(this)),
      m_xunits(AnimateWidgets::unitList(this)),
      m_colorform1(new QRadioButton(this)),
      m_colorform2(new QRadioButton(this)),
      m_colorlist(new QTableWidget(1, 4, this)),
      m_showcolor(new QPushButton(tr("颜色预览"), this)),
      m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("TFAnimateColor"));
    RecordLook::applyWindowBackground(this);
    m_usecolor->setObjectName(QStringLiteral("usecolor"));
    AnimateWidgets::intervalField(m_xtime);
    m_colorform1->setObjectName(QStringLiteral("colorform1"));
    m_colorform2->setObjectName(QStringLiteral("colorform2"));

    // The menu's actions must exist before `connectControls` connects them and hands them to the
    // grid.
    setUpColourList();
    createMenu();
    layOutControls();
    connectControls();
    load(ColourAnimationSettings());
}

// The grid of colours and the preview button beside it.
void ColourAnimationDialog::setUpColourList() {
    m_colorlist->setObjectName(QStringLiteral("colorlist"));
    // Column 0 holds the row's number; columns 1 to 3 hold the red, green and blue values.
    m_colorlist->setHorizontalHeaderLabels(
        {tr("序号"), QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")});
    m_colorlist->verticalHeader()->hide();
    // Cells can't be edited in place; colours change only through the colour dialog.
    m_colorlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_colorlist->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_colorlist->setSelectionMode(QAbstractItemView::SingleSelection);
    m_colorlist->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int column = 0; column < 4; ++column)
        m_colorlist->setColumnWidth(column, 52);
    m_colorlist->setMinimumSize(230, 160);

    m_showcolor->setObjectName(QStringLiteral("showcolor"));
    m_showcolor->setAccessibleName(tr("颜色预览"));
    m_showcolor->setMinimumSize(110, 60);
}

void ColourAnimationDialog::createMenu() {
    m_change = m_menu->addAction(tr("更改颜色(&E)"));
    m_change->setObjectName(QStringLiteral("changecolor"));
    m_add = m_menu->addAction(tr("添加颜色(&A)"));
    m_add->setObjectName(QStringLiteral("addcolor"));
    m_delete = m_menu->addAction(tr("删除颜色(&D)"));
    m_delete->setObjectName(QStringLiteral("deletecolor"));
    m_clear = m_menu->addAction(tr("清除所有颜色(&C)"));
    m_clear->setObjectName(QStringLiteral("clearcolor"));
}

void ColourAnimationDialog::layOutControls() {
    auto* interval = new QHBoxLayout;
    interval->addWidget(AnimateWidgets::buddyLabel(tr("相隔时间："), m_xtime, this));
    interval->addWidget(m_xtime);
    interval->addWidget(m_xunits);
    interval->addStretch();

    auto* way = new QGroupBox(tr("动画方式"), this);
    auto* wayLayout = new QVBoxLayout(way);
    wayLayout->addWidget(m_colorform1);
    wayLayout->addWidget(m_colorform2);

    auto* listLabel = new QLabel(tr("颜色列表："), this);
    listLabel->setBuddy(m_colorlist);
    m_colorlist->setAccessibleName(tr("颜色列表"));
    auto* colours = new QHBoxLayout;
    colours->addWidget(m_colorlist, 1);
    colours->addWidget(m_showcolor, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_usecolor);
    layout->addLayout(interval);
    layout->addWidget(way);
    layout->addWidget(listLabel);
    layout->addLayout(colours);
    layout->addLayout(AnimateWidgets::okCancelRow(this, [this] { okClick(); }));
}

void ColourAnimationDialog::connectControls() {
    connect(m_usecolor, &QCheckBox::toggled, this, &ColourAnimationDialog::updateEnabled);
    // Index 1 is milliseconds. The field's text is converted to the new unit only when the unit
    // actually changes. `load` blocks this signal, so a loaded value is never converted.
    connect(m_xunits, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool milliseconds = index == 1;
        if (milliseconds == m_milliseconds)
            return;
        m_xtime->setText(IntervalUnits::convert(m_xtime->text(), milliseconds));
        m_milliseconds = milliseconds;
    });
    connect(m_colorlist, &QTableWidget::itemSelectionChanged, this, &ColourAnimationDialog::rowSelected);
    // The enabled state is refreshed first, so the menu matches the check box and the grid's rows.
    connect(m_colorlist, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        updateEnabled();
        m_menu->popup(m_colorlist->viewport()->mapToGlobal(at));
    });
    connect(m_change, &QAction::triggered, this, &ColourAnimationDialog::changeColour);
    connect(m_add, &QAction::triggered, this, &ColourAnimationDialog::addColour);
    connect(m_delete, &QAction::triggered, this, &ColourAnimationDialog::deleteColour);
    connect(m_clear, &QAction::triggered, this, &ColourAnimationDialog::clearColours);
    connect(m_showcolor, &QPushButton::clicked, this, &ColourAnimationDialog::changeColour);
    // The grid's commands also work from the keyboard while the grid has the focus.
    m_change->setShortcut(QKeySequence(Qt::Key_F2));
    m_add->setShortcut(QKeySequence(Qt::Key_Insert));
    m_delete->setShortcut(QKeySequence(Qt::Key_Delete));
    // With `WidgetShortcut`, the shortcuts act only while the grid has the focus. Adding the
    // actions to the grid is what makes them reachable there.
    for (QAction* action : m_menu->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_colorlist->addAction(action);
    }
}

// Any value outside the four targets gives an empty title.
QString ColourAnimationDialog::titleFor(ColourAnimationSettings::Target target) {
    switch (target) {
        case ColourAnimationSettings::Target::GenerationText:
            return tr("生成框字体颜色动画");
        case ColourAnimationSettings::Target::GenerationBackground:
            return tr("生成框背景颜色动画");
        case ColourAnimationSettings::Target::RecordText:
            return tr("记录框字体颜色动画");
        case ColourAnimationSettings::Target::RecordBackground:
            return tr("记录框背景颜色动画");
    }
    return {};
}

// Each call reads animate.ini again for the target, so edits that were never saved are dropped.
void ColourAnimationDialog::showFor(ColourAnimationSettings::Target target) {
    m_target = target;
    const QString title = titleFor(target);
    setWindowTitle(title);
    m_usecolor->setText(tr("启用%1").arg(title));
    const bool text = ColourAnimationSettings::isText(target);
    m_colorform1->setText(text ? tr("按顺序改变字体颜色") : tr("按顺序改变背景颜色"));
    m_colorform2->setText(text ? tr("随机改变字体颜色") : tr("随机改变背景颜色"));
    load(ColourAnimationSettings::read(AnimateFile::read(), target));
    show();
    raise();
    activateWindow();
    m_usecolor->setFocus();
}

// The unit list is set with its signals blocked so that the loaded interval is not converted. The
// grid keeps at least one row, blank when the list is empty, and is renumbered only when it has
// colours. Clearing the selection and the current cell makes `selectedRow()` give -1 until the
// user picks a row.
void ColourAnimationDialog::load(const ColourAnimationSettings& settings) {
    // The preview starts as black text on white.
    showPreview(ColourAnimationSettings::isText(m_target) ? QColor(Qt::black) : QColor(Qt::white));
    m_usecolor->setChecked(settings.Use);
    m_milliseconds = settings.Time.milliseconds;
    {
        const QSignalBlocker block(m_xunits);
        m_xunits->setCurrentIndex(m_milliseconds ? 1 : 0);
    }
    m_xtime->setText(settings.Time.fieldText());
    (settings.Form == 2 ? m_colorform2 : m_colorform1)->setChecked(true);

    const QSignalBlocker block(m_colorlist);
    GridSet::clearRows(m_colorlist);
    m_colorlist->setRowCount(std::max<int>(1, int(settings.ColorList.size())));
    for (int row = 0; row < settings.ColorList.size(); ++row) {
        const AnimateRgb& colour = settings.ColorList.at(row);
        GridSet::setCellText(m_colorlist, row, 1, QString::number(colour.red));
        GridSet::setCellText(m_colorlist, row, 2, QString::number(colour.green));
        GridSet::setCellText(m_colorlist, row, 3, QString::number(colour.blue));
    }
    if (!settings.ColorList.isEmpty())
        GridSet::renumber(m_colorlist);
    m_colorlist->clearSelection();
    m_colorlist->setCurrentCell(-1, -1);
    updateEnabled();
}

// Changing, deleting and previewing need both the check box and at least one filled row; adding
// and clearing need only the check box.
void ColourAnimationDialog::updateEnabled() {
    const bool on = m_usecolor->isChecked();
    const bool rows = !GridSet::isEmpty(m_colorlist);
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_xtime, m_xunits, m_colorform1, m_colorform2, m_colorlist})
        input->setEnabled(on);
    m_showcolor->setEnabled(on && rows);
    m_change->setEnabled(on && rows);
    m_delete->setEnabled(on && rows);
    m_add->setEnabled(on);
    m_clear->setEnabled(on);
}

// The top row of the first selection comes first, then the current row; -1 when there is neither.
int ColourAnimationDialog::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = m_colorlist->selectedRanges();
    if (!ranges.isEmpty())
        return ranges.constFirst().topRow();
    return m_colorlist->currentRow();
}

// All three cells must parse as integers, and the colour must be valid. An out-of-range value such
// as 300 gives an invalid `QColor`, so the row yields no colour.
bool ColourAnimationDialog::rowColour(int row, QColor& colour) const {
    bool red = false, green = false, blue = false;
    const int r = GridSet::cellText(m_colorlist, row, 1).toInt(&red);
    const int g = GridSet::cellText(m_colorlist, row, 2).toInt(&green);
    const int b = GridSet::cellText(m_colorlist, row, 3).toInt(&blue);
    if (!red || !green || !blue)
        return false;
    colour = QColor(r, g, b);
    return colour.isValid();
}

void ColourAnimationDialog::showPreview(const QColor& colour) {
    m_preview = colour;
    m_showcolor->setStyleSheet(colourText(colour, ColourAnimationSettings::isText(m_target)));
}

void ColourAnimationDialog::rowSelected() {
    QColor colour;
    const int row = selectedRow();
    // A row without a usable colour previews black for text targets and white for backgrounds, as
    // `load` does.
    if (row < 0 || !rowColour(row, colour))
        colour = ColourAnimationSettings::isText(m_target) ? QColor(Qt::black) : QColor(Qt::white);
    showPreview(colour);
}

// With no selection the first row is changed. The colour dialog opens on the current preview, and
// cancelling leaves both the row and the preview as they were.
void ColourAnimationDialog::changeColour() {
    if (GridSet::isEmpty(m_colorlist) || !m_usecolor->isChecked())
        return;
    int row = selectedRow();
    if (row < 0)
        row = 0;
    const std::optional<QColor> chosen = m_dialogs.colour(this, m_preview);
    if (!chosen)
        return;
    showPreview(*chosen);
    GridSet::setCellText(m_colorlist, row, 1, QString::number(chosen->red()));
    GridSet::setCellText(m_colorlist, row, 2, QString::number(chosen->green()));
    GridSet::setCellText(m_colorlist, row, 3, QString::number(chosen->blue()));
    m_colorlist->selectRow(row);
}

// A new row is inserted above the selected one, or at the top when nothing is selected. An empty
// grid reuses its blank row 0 instead of inserting.
void ColourAnimationDialog::addColour() {
    int row = 0;
    if (!GridSet::isEmpty(m_colorlist)) {
        row = std::max(0, selectedRow());
        m_colorlist->insertRow(row);
    }
    GridSet::renumber(m_colorlist);
    m_colorlist->selectRow(row);
    updateEnabled();
}

void ColourAnimationDialog::deleteColour() {
    const int row = selectedRow();
    if (row < 0 || GridSet::isEmpty(m_colorlist))
        return;
    if (m_colorlist->rowCount() == 1) {
        // The only row goes, colour or not: the grid is then empty.
        GridSet::clearRows(m_colorlist);
    } else {
        m_colorlist->removeRow(row);
        GridSet::renumber(m_colorlist);
    }
    rowSelected();
    updateEnabled();
}

void ColourAnimationDialog::clearColours() {
    GridSet::clearRows(m_colorlist);
    rowSelected();
    updateEnabled();
}

// Rows whose cells don't give a valid colour are left out, so the blank row of an empty grid is
// never saved.
QList<AnimateRgb> ColourAnimationDialog::colours() const {
    QList<AnimateRgb> list;
    if (GridSet::isEmpty(m_colorlist))
        return list;
    for (int row = 0; row < m_colorlist->rowCount(); ++row) {
        QColor colour;
        if (rowColour(row, colour))
            list.append({colour.red(), colour.green(), colour.blue()});
    }
    return list;
}

// The form is 2 when the second radio button is checked, else 1. If the file can't be written, the
// dialog stays open with the user's edits. On success it hides, and the message names the target
// through the window title.
void ColourAnimationDialog::okClick() {
    ColourAnimationSettings settings;
    settings.Use = m_usecolor->isChecked();
    settings.Time.number = m_xtime->text();
    settings.Time.milliseconds = m_milliseconds;
    settings.Form = m_colorform2->isChecked() ? 2 : 1;
    settings.ColorList = colours();
    const ColourAnimationSettings::Target target = m_target;
    // The target is copied before the lambda runs.
    const QString error = AnimateFile::update([&](IniDocument& ini) { return settings.write(ini, target); });
    if (!error.isEmpty()) {
        AnimateWidgets::saveFailed(m_dialogs, this, error);
        return;
    }
    hide();
    Helper::gesture(m_help, QStringLiteral("Congratulate"));
    const QString title = windowTitle();
    m_dialogs.information(parentWidget(), tr("动画设置成功"),
                          tr("%1动画设置成功，重启软件后生效").arg(title));
}
