// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "processing/RecordSearch.h"

class DialogService;
class ProcessingJob;
class QAction;
class RecordEditor;
class SearchDialog;
struct IHelp;

// "查找(&S)" and "查找下一个(&N)" (F4) of the record window: the search dialog, the remembered search,
// and the record box's selection. The search runs on the record's text model on the UI thread.
class RecordSearchCommands final : public QObject {
    Q_OBJECT
public:
    RecordSearchCommands(QWidget* window, RecordEditor* record, DialogService& dialogs, IHelp& help,
                         QAction* search, QAction* searchNext);
    ~RecordSearchCommands() override;

    SearchDialog& dialog() { return *m_dialog; }
    // "查找" of the dialog, and F4.
    void find();
    void findNext();
    // A search of a big record runs on a worker thread.
    bool isSearching() const;

private:
    void show(const RecordData::RememberedSearch::Outcome& outcome);

    QWidget* m_window;
    RecordEditor* m_record;
    DialogService& m_dialogs;
    IHelp& m_help;
    SearchDialog* m_dialog;
    RecordData::RememberedSearch m_search;
    ProcessingJob* m_job;
};
