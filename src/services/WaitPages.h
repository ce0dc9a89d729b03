// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// A borderless, topmost wait page centred on the desktop, with a text and a "取消" link.
class WaitPage : public QWidget {
    Q_OBJECT
public:
    WaitPage(const QString& objectName, QSize size, const QString& title, const QString& text);

    void setTexts(const QString& title, const QString& text);
    QString text() const;
    void showCentred();

Q_SIGNALS:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitText();

    QSize m_size;  // the page's own size, kept unless a longer text needs more width
    QLabel* m_text;
    QLabel* m_cancel;
};

// The generation wait page.
class TFMakeLoad final : public WaitPage {
    Q_OBJECT
public:
    TFMakeLoad();
};

// The processing wait page; the job sets title and text for its operation.
class TFDealLoad final : public WaitPage {
    Q_OBJECT
public:
    TFDealLoad();
};
