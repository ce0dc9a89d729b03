// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

#include "platform/CompanionGestures.h"

class QTimer;

// The helper companion's window: a small frameless card that stays on top and draws the companion in
// the pose of the gesture it acts out, with the gesture's caption in a speech bubble. Left-drag moves it.
class CompanionWindow final : public QWidget {
    Q_OBJECT
public:
    explicit CompanionWindow(QWidget* parent = nullptr);

    // Starts acting out `script` from its first frame; the companion rests when it is over.
    void act(const CompanionGestures::Script& script);
    // Ends the gesture at once: the resting pose, no caption.
    void rest();
    // Shows one moment of `script` and holds it (pictures of the gestures).
    void holdAt(const CompanionGestures::Script& script, int elapsedMs);

    bool acting() const;
    const CompanionGestures::Pose& pose() const { return m_pose; }
    const QString& caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void tick();
    void setPose(const CompanionGestures::Pose& pose, const QString& caption);

    QTimer* m_timer;
    QElapsedTimer m_clock;
    const CompanionGestures::Script* m_script = nullptr;
    CompanionGestures::Pose m_pose;
    QString m_caption;
    QPoint m_dragOffset;
};
