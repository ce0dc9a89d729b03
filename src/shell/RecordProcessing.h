// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ProcessingDriver;
class TFDataFilter;
class TFDataReplace;
class TFRecord;
class TFRecordMD5;
class TFRecordNewLine;

// The record window's "记录(&R)" and "数据(&D)" commands: the record and data jobs, their dialogs and
// the automatic batch newline after every generation.
class RecordProcessing final : public QObject {
    Q_OBJECT
public:
    explicit RecordProcessing(TFRecord& window);
    ~RecordProcessing() override;

    ProcessingDriver& driver() { return *m_driver; }
    TFRecordNewLine& newLineDialog() { return *m_newLine; }
    TFRecordMD5& md5Dialog() { return *m_md5; }
    TFDataReplace& replaceDialog() { return *m_replace; }
    TFDataFilter& filterDialog() { return *m_filter; }

Q_SIGNALS:
    // While a record or data job runs the tab strip and the range, list and multi-dimension mode
    // windows are disabled.
    void processingWindowsEnabled(bool enabled);

private:
    void connectMenus();
    void applyNewLineSettings();

    TFRecord& m_window;
    ProcessingDriver* m_driver;
    TFRecordNewLine* m_newLine;
    TFRecordMD5* m_md5;
    TFDataReplace* m_replace;
    TFDataFilter* m_filter;
    bool m_newLinePending = false;
};
