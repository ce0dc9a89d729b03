// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QGroupBox;
class QPlainTextEdit;

// The small text viewer: a group holding a read-only memo. Its caption and group caption are "XX查看器"
// until its user sets them; closing it empties the memo.
class TFReader final : public QWidget {
    Q_OBJECT
public:
    explicit TFReader(QWidget* parent = nullptr);

    QGroupBox* infogroup() const { return m_infogroup; }
    QPlainTextEdit* infobrowser() const { return m_infobrowser; }
    void setCaptions(const QString& title, const QString& groupCaption);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QGroupBox* m_infogroup;
    QPlainTextEdit* m_infobrowser;
};
