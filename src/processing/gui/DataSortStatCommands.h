// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DialogService;
class ProcessingDriver;
class QAction;
class RecordEditor;
class SortDialog;
class StatisticsDialog;
class TextViewer;
struct IHelp;

// "排序(&O)" and "统计(&T)" of the record window: their dialogs, the "DataSet" job that sorts or counts
// on a worker thread, and the viewer that shows the statistics lines.
class DataSortStatCommands final : public QObject {
    Q_OBJECT
public:
    DataSortStatCommands(QWidget* window, RecordEditor* record, ProcessingDriver& driver,
                         DialogService& dialogs, QAction* sort, QAction* stat);
    ~DataSortStatCommands() override;

    // The mode tag of the showing mode window ("fwmode", "ljmode", "dwmode", or another), which picks
    // the sort preset and the statistics section; the program keeps it up to date. Empty at first.
    void setShowingModeTag(const QString& tag) { m_showingModeTag = tag; }

    SortDialog& sortDialog() { return *m_sort; }
    StatisticsDialog& statDialog() { return *m_stat; }
    TextViewer& reader() { return *m_reader; }

    void showSort();
    void showStat();
    void sortClick();
    void statClick();

Q_SIGNALS:
    // A sort or statistics job's result has been applied to the record box or the reader.
    void applied();

private:
    QString statSection() const;
    bool rangeShowing() const;
    // Runs `work` on the DataSet job's worker and `apply` with its result on the UI thread, unless
    // the job is abandoned.
    void run(const QString& operationTag, std::function<QStringList(const QString& record)> work,
             std::function<void(const QStringList&)> apply);

    QWidget* m_window;
    RecordEditor* m_record;
    ProcessingDriver& m_driver;
    DialogService& m_dialogs;
    SortDialog* m_sort;
    StatisticsDialog* m_stat;
    TextViewer* m_reader;
    QString m_showingModeTag;
};
