// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewLineTool.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "processing/gui/RecordEditor.h"
#include "tools/NewLineJoin.h"
#include "widgets/ModeLook.h"
#include "widgets/RecordLook.h"

namespace {

// Both memos get this fixed size, which with the fixed-size layout fixes the window's size.
constexpr QSize kMemoSize(420, 150);

// Makes the label the buddy's mnemonic label and gives the buddy the label text as its accessible
// name without a final colon: "转换内容：" becomes "转换内容".
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    // The label's text without its closing colon, Chinese or English.
    QString name = text;
    if (name.endsWith(u'：') || name.endsWith(u':'))
        name.chop(1);
    buddy->setAccessibleName(name);
    return label;
}

}  // namespace

// Only the listed title-bar hints apply because of CustomizeWindowHint, so the window has a
// minimize and a close button but no maximize button.
NewLineTool::NewLineTool(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_convertcontent(new RecordEditor(this)),
      m_convertresult(new RecordEditor(this)),
      m_oneblank(new QRadioButton(tr("单空格"), this)),
      m_twoblank(new QRadioButton(tr("双空格"), this)),
      m_goconvert(ModeLook::imageButton(this, QStringLiteral("goconvert"), tr("转换"),
                                        QStringLiteral("convert.bmp"))),
      m_clear(ModeLook::imageButton(this, QStringLiteral("clear"), tr("清除"), QStringLiteral("clear.bmp"))) {
    setObjectName(QStringLiteral("TFConvertNewLine"));
    setWindowTitle(tr("换行转换工具"));
    RecordLook::applyWindowBackground(this);

    m_convertcontent->setObjectName(QStringLiteral("convertcontent"));
    m_convertresult->setObjectName(QStringLiteral("convertresult"));
    // The result can only be written by a finished conversion.
    m_convertresult->setReadOnly(true);
    for (RecordEditor* memo : {m_convertcontent, m_convertresult}) {
        memo->setFixedSize(kMemoSize);
        memo->setFont(RecordLook::defaultBoxFont());
    }
    m_oneblank->setObjectName(QStringLiteral("oneblank"));
    m_twoblank->setObjectName(QStringLiteral("twoblank"));
    // The radio buttons share this parent and are auto-exclusive, so exactly one way is checked
    // from the start.
    m_oneblank->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(tr("转换内容："), m_convertcontent, this));
    layout->addWidget(m_convertcontent);
    layout->addWidget(labelFor(tr("转换结果："), m_convertresult, this));
    layout->addWidget(m_convertresult);
    auto* row = new QHBoxLayout;
    auto* way = new QLabel(tr("转换方式："), this);
    // The "转换方式：" label is the buddy of the single-space button only, since a label takes one
    // buddy.
    way->setBuddy(m_oneblank);
    row->addWidget(way);
    row->addWidget(m_oneblank);
    row->addWidget(m_twoblank);
    row->addStretch();
    row->addWidget(m_goconvert);
    row->addWidget(m_clear);
    layout->addLayout(row);
    // Fixed size: the layout's own size, never resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_goconvert, &QPushButton::clicked, this, &NewLineTool::convert);
    connect(m_clear, &QPushButton::clicked, this, &NewLineTool::clearContent);
}

void NewLineTool::convert() {
    // The choice is read at the click, so changing it while a conversion runs affects only the
    // next one.
    const NewLineJoin::Blank blank =
        m_twoblank->isChecked() ? NewLineJoin::Blank::Two : NewLineJoin::Blank::One;
    // The worker reads its own shared copy of the text: editing the memo meanwhile copies, never races.
    const QString content = m_convertcontent->text();
    // A click while a conversion runs is ignored: one job at a time.
    m_job.start([this, content, blank](std::stop_token) -> ProcessingJob::Apply {
        // The join runs in the worker and ignores the stop token, so a started join always runs to
        // its end.
        QString joined = NewLineJoin::join(content, blank);
        // The result memo and the converted signal are touched only in the returned callable,
        // after the join has produced the whole text.
        return [this, joined = std::move(joined)] {
            m_convertresult->setText(joined);
            Q_EMIT converted();
        };
    });
}

void NewLineTool::clearContent() {
    // The result memo is left unchanged, so the last result can still be copied.
    m_convertcontent->clear();
}

void NewLineTool::closeEvent(QCloseEvent* event) {
    // The stop request comes before the memos are cleared, so the result of a conversion still
    // running is not shown in the emptied window.
    m_job.requestStop();
    m_convertcontent->clear();
    m_convertresult->clear();
    event->accept();
}
