// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "widgets/InputLimit.h"
#include "widgets/RecordLook.h"
#include "widgets/TextField.h"

namespace {
// The group box is created without a parent. The grid layout reparents it when it is added.
QGroupBox* pair(const QString& title, QRadioButton* first, QRadioButton* second) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

// The width a line edit needs to show `text` whole: the text, the edit's inner margins (2 pixels each
// side, as QLineEdit draws), its text margins, the cursor, and the frame the style adds.
int widthFor(const QLineEdit* edit, const QString& text) {
    // The contents width adds the text's advance, 2 × 2 pixels of inner margin, the text margins
    // and 1 pixel of cursor. For a 200-pixel prompt with zero text margins this is 205, before the
    // style adds its frame.
    const QMargins margins = edit->textMargins();
    const QFontMetrics metrics = edit->fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right() + 1,
                         metrics.height());
    // The style option is filled in the way QLineEdit fills its own. This way the style sizes the
    // contents as it does for the real edit.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

QRadioButton* radio(const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}
}  // namespace

// The widgets are created without parents and reparented when the layouts are set on the group box
// and the dialog.
SearchDialog::SearchDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFDataSearch"));
    setWindowTitle(tr("查找随机数"));
    RecordLook::applyWindowBackground(this);

    auto* group = new QGroupBox(tr("查找随机数"), this);
    auto* label = new QLabel(tr("查找随机数："));
    m_searchinginfo = new TextField;
    m_searchinginfo->setObjectName(QStringLiteral("searchinginfo"));
    m_searchinginfo->setAccessibleName(tr("查找随机数："));
    label->setBuddy(m_searchinginfo);
    // Items never hold a space: the space key is not taken.
    m_searchinginfo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]*")), m_searchinginfo));
    // The same prompt() text is what RecordSearchCommands::find treats as an empty field.
    InputLimit::installPrompt(m_searchinginfo, prompt());
    // Wide enough for the whole prompt: a narrower field would show only its end.
    m_searchinginfo->setMinimumWidth(widthFor(m_searchinginfo, prompt()));

    m_xupperlower = new QCheckBox(tr("区分大小写"));
    m_xupperlower->setObjectName(QStringLiteral("xupperlower"));
    m_searchingdown = radio(QStringLiteral("searchingdown"), tr("向后"));
    m_searchingup = radio(QStringLiteral("searchingup"), tr("向前"));
    m_fromfront = radio(QStringLiteral("fromfront"), tr("开头"));
    m_fromcursor = radio(QStringLiteral("fromcursor"), tr("光标处"));
    // The dialog starts searching downward from the start of the record.
    m_searchingdown->setChecked(true);
    m_fromfront->setChecked(true);

    m_find = new QPushButton(tr("查找"));
    m_find->setObjectName(QStringLiteral("findbotton"));
    // As the default button, "查找" is pressed by Enter in the text field.
    m_find->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"));
    cancel->setObjectName(QStringLiteral("cancelbotton"));

    auto* fields = new QGridLayout(group);
    fields->addWidget(label, 0, 0);
    fields->addWidget(m_searchinginfo, 0, 1, 1, 2);
    fields->addWidget(m_xupperlower, 1, 0);
    fields->addWidget(pair(tr("方向"), m_searchingdown, m_searchingup), 2, 0);
    fields->addWidget(pair(tr("开始"), m_fromfront, m_fromcursor), 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_find);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // The click is forwarded as findRequested without checks. The input is validated by
    // RecordSearchCommands::find.
    connect(m_find, &QPushButton::clicked, this, &SearchDialog::findRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// The prompt is static so that RecordSearchCommands can compare the field against it without a
// dialog instance.
QString SearchDialog::prompt() {
    return tr("在这里输入要查找的随机数");
}

void SearchDialog::showForSearch() {
    show();
    raise();
    activateWindow();
    m_xupperlower->setFocus();
}
