// SPDX-License-Identifier: GPL-3.0-or-later
#include "SortDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/RecordLook.h"

namespace {
// Creates an unparented radio button. The object name lets it be found with findChild. The dialog
// takes ownership once the layout holding it is installed on the dialog.
QRadioButton* radio(const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}
}  // namespace

SortDialog::SortDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFDataSort"));
    setWindowTitle(tr("随机数排序"));
    RecordLook::applyWindowBackground(this);
    m_sortform1 = radio(QStringLiteral("sortform1"), tr("升序"));
    m_sortform2 = radio(QStringLiteral("sortform2"), tr("降序"));
    m_sortway1 = radio(QStringLiteral("sortway1"), tr("按数值排序"));
    m_sortway2 = radio(QStringLiteral("sortway2"), tr("按字符排序"));
    // The defaults are set only here. Cancel just hides the dialog, so showing the same object
    // again keeps whatever was chosen last.
    m_sortform1->setChecked(true);
    m_sortway1->setChecked(true);
    // Two separate choices: each pair is its own group.
    auto* order = new QButtonGroup(this);
    order->addButton(m_sortform1);
    order->addButton(m_sortform2);
    auto* key = new QButtonGroup(this);
    key->addButton(m_sortway1);
    key->addButton(m_sortway2);

    m_sort = new QPushButton(tr("排序"));
    m_sort->setObjectName(QStringLiteral("sortbotton"));
    // As the default button, Sort is clicked when Enter is pressed anywhere in the dialog.
    m_sort->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"));
    cancel->setObjectName(QStringLiteral("cancelbotton"));

    auto* grid = new QGridLayout;
    // Row 0 holds the order pair and row 1 the key pair, each with its label in column 0.
    grid->addWidget(new QLabel(tr("排序顺序：")), 0, 0);
    grid->addWidget(m_sortform1, 0, 1);
    grid->addWidget(m_sortform2, 0, 2);
    grid->addWidget(new QLabel(tr("排序方式：")), 1, 0);
    grid->addWidget(m_sortway1, 1, 1);
    grid->addWidget(m_sortway2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sort);
    buttons->addWidget(cancel);
    // Constructing the layout on `this` installs it and reparents every widget in the grid and
    // button row to the dialog, which then owns all the raw `new`s above.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The dialog neither sorts nor closes on Sort; listeners of sortRequested read the radio
    // buttons through the accessors.
    connect(m_sort, &QPushButton::clicked, this, &SortDialog::sortRequested);
    // Cancel hides the dialog without calling reject(), so no rejected() signal is emitted.
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}
