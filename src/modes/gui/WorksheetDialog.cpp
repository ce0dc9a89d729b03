// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ModeWidgets.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"
#include "worksheet/Worksheet.h"

// The flags give a fixed-size dialog with only a title bar and a close button. The two fields are
// created here with the dialog as their parent.
WorksheetDialog::WorksheetDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_title(new TextField(this)),
      m_columns(new QSpinBox(this)) {
    setObjectName(QStringLiteral("worksheetdialog"));
    setWindowTitle(tr("导出练习卷"));
    RecordLook::applyWindowBackground(this);
    m_title->setObjectName(QStringLiteral("worksheettitle"));
    // Typing stops at 100 characters; a longer title handed over by the program is kept whole.
    m_title->setTypingLimit(kTitleTypingLimit);
    m_columns->setObjectName(QStringLiteral("worksheetcolumns"));
    // The spin box is held to the Worksheet column limits, so chosen() can only carry a column
    // count in that range.
    m_columns->setRange(Worksheet::kMinColumns, Worksheet::kMaxColumns);
    m_columns->setValue(Worksheet::kDefaultColumns);

    // The &T and &C labels are buddies of the fields, so their mnemonics move the focus to the
    // title and the column count.
    auto* titleLabel = new QLabel(tr("标题(&T)："), this);
    titleLabel->setBuddy(m_title);
    auto* columnsLabel = new QLabel(tr("列数(&C)："), this);
    columnsLabel->setBuddy(m_columns);
    // The accessible labels are given without the mnemonic ampersand.
    ModeWidgets::setAccessibleLabel(m_title, tr("标题："));
    ModeWidgets::setAccessibleLabel(m_columns, tr("列数："));
    auto* form = new QFormLayout;
    form->addRow(titleLabel, m_title);
    form->addRow(columnsLabel, m_columns);
    auto* note = new QLabel(tr("题目按列编号排列并留出作答空间，答案另起一页。"), this);
    note->setWordWrap(true);

    auto* exportButton = new QPushButton(tr("导出(&E)…"), this);
    exportButton->setObjectName(QStringLiteral("exportbutton"));
    // As the default button, export is pressed by Enter in the title field.
    exportButton->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancelbutton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    m_title->setMinimumWidth(220);

    connect(exportButton, &QPushButton::clicked, this, &WorksheetDialog::exportClick);
    // Cancel rejects the dialog without emitting chosen, so WorksheetExport keeps its previous
    // title and columns.
    connect(cancel, &QPushButton::clicked, this, &WorksheetDialog::reject);
}

// The given title becomes the fallback for a blank field. setPresetText, not typing, fills the
// field, so a title over the 100-character typing limit stays whole. The title is selected so that
// typing replaces it. The dialog is shown without exec(); raise and activateWindow bring it to the
// front if it is already open.
void WorksheetDialog::showDialog(const QString& title, int columns) {
    m_defaultTitle = title;
    m_title->setPresetText(title);
    m_title->selectAll();
    m_columns->setValue(columns);
    m_title->setFocus();
    show();
    raise();
    activateWindow();
}

// The title is trimmed, so one of only spaces falls back to the title the dialog was shown with.
// The dialog is hidden before chosen is emitted, so it is gone while the receiver asks for the
// file.
void WorksheetDialog::exportClick() {
    const QString title = m_title->text().trimmed();
    hide();
    Q_EMIT chosen(title.isEmpty() ? m_defaultTitle : title, m_columns->value());
}
