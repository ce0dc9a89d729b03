// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ProcessingDriver;
class FilterDialog;
class ReplaceDialog;
class RecordWindow;
class Md5Dialog;
class NewLineDialog;

// The record window's "记录(&R)" and "数据(&D)" commands: the record and data jobs, their dialogs and
// the automatic batch newline after every generation.
class RecordProcessing final : public QObject {
    Q_OBJECT
public:
    explicit RecordProcessing(RecordWindow& window);
    ~RecordProcessing() override;

    ProcessingDriver& driver() { return *m_driver; }
    NewLineDialog& newLineDialog() { return *m_newLine; }
    Md5Dialog& md5Dialog() { return *m_md5; }
    ReplaceDialog& replaceDialog() { return *m_replace; }
    FilterDialog& filterDialog() { return *m_filter; }

Q_SIGNALS:
    // While a record or data job runs the tab strip and the range, list and multi-dimension mode
    // windows are disabled.
    void processingWindowsEnabled(bool enabled);

private:
    void connectMenus();
    void applyNewLineSettings();

    RecordWindow& m_window;
    ProcessingDriver* m_driver;
    NewLineDialog* m_newLine;
    Md5Dialog* m_md5;
    ReplaceDialog* m_replace;
    FilterDialog* m_filter;
    bool m_newLinePending = false;
};
