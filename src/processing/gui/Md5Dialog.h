// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "processing/RecordRewrite.h"

class QRadioButton;

// "随机数转MD5码": digest length and letter case of the conversion.
class Md5Dialog final : public QDialog {
    Q_OBJECT
public:
    explicit Md5Dialog(QWidget* parent = nullptr);

    RecordRewrite::Md5Options options() const;
    void showDialog();
    void convertClick();

Q_SIGNALS:
    // Starts the "converttomd5" job.
    void jobRequested(RecordRewrite::Md5Options options);

private:
    QRadioButton* m_md5num16;
    QRadioButton* m_md5num32;
    QRadioButton* m_md5ul1;
    QRadioButton* m_md5ul2;
};
