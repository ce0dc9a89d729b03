// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <functional>

#include "engine/GenerationRequest.h"
#include "platform/ThreadInbox.h"

class QLineEdit;
class QWidget;

// Shows on a mode window's count fields, as their tooltip and accessible description, what the
// current parameters allow: the number of different results, whether the count can be met without
// repeats, and for passwords the entropy. It follows every change of the window's inputs; the counting
// runs on a worker of its own, so a big list or grid never holds up typing.
class FeasibilityTip final : public QObject {
    Q_OBJECT
public:
    FeasibilityTip(QList<QLineEdit*> targets, std::function<GenerationRequest()> readRequest,
                   QObject* parent);
    ~FeasibilityTip() override;

    // Follows the changes of every input under `root` (line edits, check boxes, lists, grids).
    void watch(QWidget* root);
    // Counts again shortly (changes in a row are counted once).
    void refresh();
    // Counts now, on the calling thread.
    void refreshNow();

Q_SIGNALS:
    void updated(const QString& text);

private:
    void start();
    void apply(quint64 serial, const QString& text);

    QList<QPointer<QLineEdit>> m_targets;
    std::function<GenerationRequest()> m_readRequest;
    QTimer m_delay;
    ThreadInbox m_inbox;  // before the pool, whose counts post to it
    QThreadPool m_pool;
    quint64 m_serial = 0;
};
