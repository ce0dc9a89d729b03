// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewLineDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/MessageText.h"
#include "platform/gui/DialogService.h"
#include "processing/NewLineFile.h"
#include "processing/RecordRewrite.h"
#include "widgets/InputLimit.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

// The field starts as "1" until the saved settings replace it at the end of the constructor.
NewLineDialog::NewLineDialog(DialogService& dialogs, IHelp& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_help(help),
      m_linerecord(new TextField(QStringLiteral("1"), this)),
      m_lineauto(new QCheckBox(tr("每次生成随机数后自动批量换行"), this)),
      m_line(new QPushButton(tr("换行"), this)),
      m_cancel(new QPushButton(tr("取消"), this)) {
    setObjectName(QStringLiteral("TFRecordNewLine"));
    setWindowTitle(tr("随机数批量换行"));
    RecordLook::applyWindowBackground(this);
    m_linerecord->setObjectName(QStringLiteral("linerecord"));
    m_linerecord->setAccessibleName(tr("每隔几个随机数记录换一行"));
    m_linerecord->setMaximumWidth(80);
    m_lineauto->setObjectName(QStringLiteral("lineauto"));
    m_line->setObjectName(QStringLiteral("linebutton"));
    m_line->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancelbutton"));
    InputLimit::installNumberFilter(m_linerecord, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("每隔"), this));
    row->addWidget(m_linerecord);
    row->addWidget(new QLabel(tr("个随机数记录换一行"), this));
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_line);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_lineauto);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 120)));

    // The saved settings are read once. The count is kept as the field's text, and the conversion
    // to a number happens only when it is needed.
    const NewLineSettings settings = NewLineFile::read();
    m_auto = settings.autoNewline;
    m_count = settings.count;
    // The widgets are filled from the saved values, so the first showing matches newline.dat.
    restoreSaved();

    connect(m_line, &QPushButton::clicked, this, &NewLineDialog::lineClick);
    connect(m_cancel, &QPushButton::clicked, this, &NewLineDialog::reject);
}

// The number is derived from the saved text with the same conversion that lineClick uses for the
// job.
std::uint64_t NewLineDialog::savedCount() const {
    return RecordRewrite::newLineCount(m_count);
}

void NewLineDialog::showDialog() {
    show();
    raise();
    activateWindow();
    m_linerecord->setFocus();
}

// The count is checked first, and an alert keeps the dialog open. After that, the job starts with
// the count before the new values are stored and written. A failed write therefore does not stop
// the newline, and the values stay in effect for this run.
void NewLineDialog::lineClick() {
    const QString field = m_linerecord->text();
    const QString alert = RecordRewrite::newLineCountAlert(field);
    if (!alert.isEmpty()) {
        InputLimit::alert(m_help, m_dialogs, alert, this);
        return;
    }
    hide();
    Q_EMIT jobRequested(RecordRewrite::newLineCount(field));
    // The stored values change only on a confirmed click. Closing or cancelling restores the last
    // confirmed values, not the edited ones.
    m_count = field;
    m_auto = m_lineauto->isChecked();
    Q_EMIT settingsChanged();
    const QString error = NewLineFile::write(m_auto, field);
    if (!error.isEmpty())
        m_dialogs.error(parentWidget(), tr("保存出错"),
                        tr("无法保存newline.dat：%1！").arg(MessageText::withoutEndMark(error)));
}

// Puts the last confirmed count and switch back into the widgets, discarding unconfirmed edits.
void NewLineDialog::restoreSaved() {
    m_linerecord->setText(m_count);
    m_lineauto->setChecked(m_auto);
}

// Closing from the title bar discards unconfirmed edits, just as Cancel does.
void NewLineDialog::closeEvent(QCloseEvent* event) {
    restoreSaved();
    QDialog::closeEvent(event);
}

// Escape and Cancel both come here. The dialog is only hidden, after its fields are restored,
// instead of being closed through QDialog::reject.
void NewLineDialog::reject() {
    restoreSaved();
    hide();
}
