// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "processing/ProcessingJob.h"

class QPushButton;
class QRadioButton;
class RecordEditor;

// The newline conversion tool "换行转换工具": joins the lines of the content memo into one line of
// items separated by one or two spaces and shows it in the result memo. The memos are the record box's
// editor, so a pasted text of tens of megabytes stays responsive; the conversion runs on a worker.
class NewLineTool final : public QWidget {
    Q_OBJECT
public:
    explicit NewLineTool(QWidget* parent = nullptr);

    // "转换": converts the content into the result (ignored while a conversion runs).
    void convert();
    // "清除": empties the content memo; the result stays.
    void clearContent();
    bool isConverting() const { return m_job.isRunning(); }

Q_SIGNALS:
    // A conversion ended and its result is shown.
    void converted();

protected:
    // Closing empties both memos and drops a conversion still running.
    void closeEvent(QCloseEvent* event) override;

private:
    RecordEditor* m_convertcontent;
    RecordEditor* m_convertresult;
    QRadioButton* m_oneblank;
    QRadioButton* m_twoblank;
    QPushButton* m_goconvert;
    QPushButton* m_clear;
    ProcessingJob m_job;
};
