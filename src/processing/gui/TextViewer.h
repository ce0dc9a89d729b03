// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class HistogramView;
class QGroupBox;
class QPlainTextEdit;
struct Histogram;

// The small text viewer: a group holding a read-only memo. Its caption and group caption are "XX查看器"
// until its user sets them; closing it empties the memo.
class TextViewer final : public QWidget {
    Q_OBJECT
public:
    explicit TextViewer(QWidget* parent = nullptr);

    QGroupBox* infogroup() const { return m_infogroup; }
    QPlainTextEdit* infobrowser() const { return m_infobrowser; }
    void setCaptions(const QString& title, const QString& groupCaption);
    // The bar chart beside the memo (the statistics); the window widens to hold it. Hidden until shown,
    // and again when the viewer is closed.
    HistogramView* histogram() const { return m_histogram; }
    void showHistogram(const Histogram& histogram);
    void hideHistogram();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutBoxes();

    QGroupBox* m_infogroup;
    QPlainTextEdit* m_infobrowser;
    HistogramView* m_histogram;
};
