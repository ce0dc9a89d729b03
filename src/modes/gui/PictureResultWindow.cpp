// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureResultWindow.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "PictureView.h"

PictureResultWindow::PictureResultWindow(QWidget* parent) : ResultWindow(tr("图片模式"), parent) {
    setObjectName(QStringLiteral("TFImgResult"));
    m_imgname = new QLabel(tr("图片将显示在这里"), this);
    m_imgname->setObjectName(QStringLiteral("imgname"));
    m_imgname->setAlignment(Qt::AlignCenter);
    m_imgname->setWordWrap(true);
    QFont large = m_imgname->font();
    large.setPointSize(16);
    large.setBold(true);
    m_imgname->setFont(large);
    // Its text (the picture's name) is what it says; what it is, is its description.
    m_imgname->setAccessibleDescription(tr("图片名称"));

    m_imgshow = new PictureView(this);

    m_looptime = new QTimer(this);
    m_looptime->setObjectName(QStringLiteral("looptime"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_imgname);
    layout->addWidget(m_imgshow, 1);
    // Sizeable; starts at a size that shows a picture well.
    resize(560, 420);
}
