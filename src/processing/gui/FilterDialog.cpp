// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "ConditionField.h"
#include "widgets/InputLimit.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

using DataCondition::FilterKind;

// The window flags give a fixed-size dialog with only a title and a close button. The
// ConditionField takes over the condition edit's prompt and key filtering.
FilterDialog::FilterDialog(DialogService& dialogs, IHelp& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_help(help),
      m_filtertab(new QTabBar(this)),
      m_label(new QLabel(this)),
      m_filterway(new QComboBox(this)),
      m_filterinfo(new TextField(this)),
      m_start(new QPushButton(this)) {
    setObjectName(QStringLiteral("TFDataFilter"));
    RecordLook::applyWindowBackground(this);
    m_filtertab->setObjectName(QStringLiteral("filtertab"));
    m_filtertab->addTab(tr("筛选"));
    m_filtertab->addTab(tr("筛除"));
    m_filtertab->setAccessibleName(tr("筛选或筛除"));
    m_filterway->setObjectName(QStringLiteral("filterway"));
    m_filterway->setEditable(false);
    // One combo entry is added per FilterKind in enum order, so combo index i is kind i. kind()
    // relies on this when it casts the index back.
    for (int i = 0; i < DataCondition::kFilterKinds; ++i)
        m_filterway->addItem(
            DataCondition::shownCaption(DataCondition::filterChoice(static_cast<FilterKind>(i))));
    m_filterinfo->setObjectName(QStringLiteral("filterinfo"));
    m_filterinfo->setMinimumWidth(340);
    // The ConditionField is parented to the edit, so the dialog needs no separate ownership of it.
    m_condition = new ConditionField(m_filterinfo);
    m_label->setBuddy(m_filterway);
    m_start->setObjectName(QStringLiteral("filterbutton"));
    m_start->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancelbutton"));

    auto* row = new QHBoxLayout;
    row->addWidget(m_label);
    row->addWidget(m_filterway);
    row->addWidget(m_filterinfo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filtertab);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(m_filtertab, &QTabBar::currentChanged, this, &FilterDialog::tabChanged);
    connect(m_filterway, &QComboBox::currentIndexChanged, this, &FilterDialog::chooseKind);
    connect(m_start, &QPushButton::clicked, this, &FilterDialog::filterClick);
    connect(cancel, &QPushButton::clicked, this, &FilterDialog::hide);
    // Both handlers are called once here because the tabs and items were added before the
    // connections. The first tab's texts and the first kind's prompt would otherwise never be set.
    tabChanged();
    chooseKind();
    // The size is fixed once, from the layout measured with the first tab's texts.
    setFixedSize(sizeHint());
}

bool FilterDialog::removing() const {
    // Tab 1 is "筛除", so true means the matches are removed.
    return m_filtertab->currentIndex() == 1;
}

FilterKind FilterDialog::kind() const {
    // currentIndex is -1 when the combo has no current item. std::max maps that to kind 0 instead
    // of casting -1.
    return static_cast<FilterKind>(std::max(0, m_filterway->currentIndex()));
}

void FilterDialog::tabChanged() {
    // Keeping and removing name the dialog and its fields each in its own words.
    const bool remove = removing();
    setWindowTitle(remove ? tr("筛除随机数") : tr("筛选随机数"));
    m_label->setText(remove ? tr("筛除条件：") : tr("筛选条件："));
    // The start button takes the current tab's own text, so it reads "筛选" or "筛除".
    m_start->setText(m_filtertab->tabText(m_filtertab->currentIndex()));
    m_filterway->setAccessibleName(remove ? tr("筛除条件") : tr("筛选条件"));
    m_filterinfo->setAccessibleName(remove ? tr("筛除条件内容") : tr("筛选条件内容"));
}

void FilterDialog::chooseKind() {
    // Changing the kind resets the field to that kind's prompt and key rule, discarding what was
    // typed.
    m_condition->setChoice(DataCondition::filterChoice(kind()));
}

void FilterDialog::showFor(bool remove) {
    // tabChanged runs only if the index actually changes; otherwise the texts already match the
    // tab.
    m_filtertab->setCurrentIndex(remove ? 1 : 0);
    show();
    raise();
    activateWindow();
    // The focus goes to the combo, so the condition field keeps showing its prompt until the user
    // enters it.
    m_filterway->setFocus();
}

void FilterDialog::filterClick() {
    // A field still showing its prompt reads as empty here.
    const QString condition = m_condition->text();
    const QString alert = DataCondition::filterInputAlert(condition);
    // A non-empty alert means the condition is refused. The dialog stays open with the condition
    // intact.
    if (!alert.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, alert, this);
        return;
    }
    hide();
    // The request is built from the tab and combo as they stand at the click, after the dialog is
    // hidden.
    Q_EMIT jobRequested({kind(), condition, removing()});
}
