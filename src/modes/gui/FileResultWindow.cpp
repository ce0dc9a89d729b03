// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileResultWindow.h"
#include "widgets/TextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

FileResultWindow::FileResultWindow(QWidget* parent) : ResultWindow(tr("文件模式"), parent) {
    setObjectName(QStringLiteral("TFFlResult"));
    auto* caption = new QLabel(tr("已打开文件列表："), this);
    // The starting text is the same as the one showOpened sets for an empty list.
    m_openstate = new TextField(tr("未打开文件"), this);
    m_openstate->setObjectName(QStringLiteral("openstate"));
    m_openstate->setReadOnly(true);
    m_openstate->setAccessibleName(tr("打开状态"));
    // The state reads as part of the window, not as an input.
    QPalette look = m_openstate->palette();
    look.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_openstate->setPalette(look);
    m_openstate->setFrame(false);

    m_filelist = new QListWidget(this);
    m_filelist->setObjectName(QStringLiteral("filelist"));
    m_filelist->setAccessibleName(tr("已打开文件列表："));
    caption->setBuddy(m_filelist);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(m_openstate, 1);
    layout->addLayout(top);
    layout->addWidget(m_filelist);
    // The window has a fixed size; a long list scrolls inside m_filelist.
    setFixedSize(520, 200);
}

void FileResultWindow::showOpened(const QStringList& lines) {
    // Clearing first makes each call replace the list instead of appending to the previous run.
    m_filelist->clear();
    m_filelist->addItems(lines);
    // Example: showOpened({}) leaves an empty list and "未打开文件"; two lines give two items and
    // "已打开文件".
    m_openstate->setText(lines.isEmpty() ? tr("未打开文件") : tr("已打开文件"));
}

QStringList FileResultWindow::lines() const {
    // Reads the items back from the list widget, so it returns what the last showOpened put there.
    QStringList all;
    for (int row = 0; row < m_filelist->count(); ++row)
        all.append(m_filelist->item(row)->text());
    return all;
}
