// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Tells once when a widget is shown for the first time, for start-up steps that need the window on
// screen; then stops watching.
class FirstShowWatch final : public QObject {
    Q_OBJECT
public:
    // Watches `widget`, which owns this object.
    explicit FirstShowWatch(QWidget* widget);

Q_SIGNALS:
    void firstShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
