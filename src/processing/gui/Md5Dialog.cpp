// SPDX-License-Identifier: GPL-3.0-or-later
#include "Md5Dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/RecordLook.h"

// Like the other processing dialogs, it has a fixed size with only a title and a close button. It
// is hidden rather than destroyed, so the choices persist between showings.
Md5Dialog::Md5Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_md5num16(new QRadioButton(tr("16位"), this)),
      m_md5num32(new QRadioButton(tr("32位"), this)),
      m_md5ul1(new QRadioButton(tr("小写"), this)),
      m_md5ul2(new QRadioButton(tr("大写"), this)) {
    setObjectName(QStringLiteral("TFRecordMD5"));
    setWindowTitle(tr("随机数转MD5码"));
    RecordLook::applyWindowBackground(this);
    m_md5num16->setObjectName(QStringLiteral("md5num16"));
    m_md5num32->setObjectName(QStringLiteral("md5num32"));
    m_md5ul1->setObjectName(QStringLiteral("md5ul1"));
    m_md5ul2->setObjectName(QStringLiteral("md5ul2"));
    // Two independent choices.
    auto* digits = new QButtonGroup(this);
    digits->addButton(m_md5num16);
    digits->addButton(m_md5num32);
    auto* letterCase = new QButtonGroup(this);
    letterCase->addButton(m_md5ul1);
    letterCase->addButton(m_md5ul2);
    // The defaults are 16 digits and lowercase. Each group has its own exclusive pair, so exactly
    // one button per row is checked from here on.
    m_md5num16->setChecked(true);
    m_md5ul1->setChecked(true);

    auto* convert = new QPushButton(tr("转换"), this);
    convert->setObjectName(QStringLiteral("convertbutton"));
    convert->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancelbutton"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("位数："), this), 0, 0);
    grid->addWidget(m_md5num16, 0, 1);
    grid->addWidget(m_md5num32, 0, 2);
    grid->addWidget(new QLabel(tr("大小写："), this), 1, 0);
    grid->addWidget(m_md5ul1, 1, 1);
    grid->addWidget(m_md5ul2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(convert);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The size comes from the layout's hint, but is never smaller than 260 by 120.
    setFixedSize(sizeHint().expandedTo(QSize(260, 120)));

    connect(convert, &QPushButton::clicked, this, &Md5Dialog::convertClick);
    connect(cancel, &QPushButton::clicked, this, &Md5Dialog::hide);
}

RecordRewrite::Md5Options Md5Dialog::options() const {
    // The digit count is 32 only when "32位" is checked, otherwise 16. The bool is true for
    // uppercase. For example, 32位 with 大写 gives {32, true}.
    return {m_md5num32->isChecked() ? 32 : 16, m_md5ul2->isChecked()};
}

// Nothing is reset, so the dialog reopens with the last choices made.
void Md5Dialog::showDialog() {
    show();
    raise();
    activateWindow();
}

void Md5Dialog::convertClick() {
    // No check is needed, because each group always has one button checked. The dialog hides
    // before emitting, so the job runs with it closed.
    hide();
    Q_EMIT jobRequested(options());
}
