// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class DialogService;
class FilterDialog;
class GenerationDriver;
class JobSignalling;
class Md5Dialog;
class NewLineDialog;
class ProcessingDriver;
class QAction;
class QWidget;
class RecordEditor;
class ReplaceDialog;
struct IHelp;

// The record window's "记录(&R)" and "数据(&D)" items that RecordProcessing answers.
struct ProcessingItems {
    QAction* delRepeat = nullptr;
    QAction* batchNewline = nullptr;
    QAction* delNewline = nullptr;
    QAction* md5 = nullptr;
    QAction* replace = nullptr;
    QAction* filter = nullptr;
    QAction* delFilter = nullptr;
};

// The record window's "记录(&R)" and "数据(&D)" commands: the record and data jobs over the record box
// `record`, their dialogs (parented to `owner`) and the automatic batch newline after every generation.
class RecordProcessing final : public QObject {
    Q_OBJECT
public:
    RecordProcessing(QWidget* owner, RecordEditor* record, GenerationDriver& generation,
                     JobSignalling& signalling, DialogService& dialogs, IHelp& help,
                     const ProcessingItems& items);
    ~RecordProcessing() override;

    ProcessingDriver& driver() { return *m_driver; }
    NewLineDialog& newLineDialog() { return *m_newLine; }
    Md5Dialog& md5Dialog() { return *m_md5; }
    ReplaceDialog& replaceDialog() { return *m_replace; }
    FilterDialog& filterDialog() { return *m_filter; }

private:
    void connectMenus(const ProcessingItems& items);
    void applyNewLineSettings();

    GenerationDriver& m_generation;
    ProcessingDriver* m_driver;
    NewLineDialog* m_newLine;
    Md5Dialog* m_md5;
    ReplaceDialog* m_replace;
    FilterDialog* m_filter;
    bool m_newLinePending = false;
};
