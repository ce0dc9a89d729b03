// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeasibilityTip.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "engine/Feasibility.h"
#include "platform/PoolTask.h"

namespace {
// Counts longer than this are shown as "约 m×10^e（n 位数）" in a tooltip.
constexpr int kShownDigits = 40;
// Each call of refresh restarts this single-shot timer, so a burst of changes less than 150 ms
// apart starts one count, after the last change.
constexpr int kDelayMs = 150;
}  // namespace

FeasibilityTip::FeasibilityTip(QList<QLineEdit*> targets, std::function<GenerationRequest()> readRequest,
                               QObject* parent)
    : QObject(parent), m_readRequest(std::move(readRequest)) {
    for (QLineEdit* target : targets)
        m_targets.append(target);
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &FeasibilityTip::start);
    // With one thread the counts run strictly one after another; a queued count waits for the
    // running one instead of running beside it.
    m_pool.setMaxThreadCount(1);
}

FeasibilityTip::~FeasibilityTip() {
    // A count still running refers to this object: let it end first.
    m_pool.clear();
    m_pool.waitForDone();
}

void FeasibilityTip::watch(QWidget* root) {
    // Only the children present when watch runs are connected; inputs created under `root` later
    // are not followed unless watch is called again.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &FeasibilityTip::refresh);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &FeasibilityTip::refresh);
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &FeasibilityTip::refresh);
    for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>())
        connect(memo, &QPlainTextEdit::textChanged, this, &FeasibilityTip::refresh);
    // Grid edits change the model rather than emitting a widget signal, so the model's signals are
    // watched; a view without a model is skipped.
    for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model)
            continue;
        connect(model, &QAbstractItemModel::dataChanged, this, &FeasibilityTip::refresh);
        connect(model, &QAbstractItemModel::rowsInserted, this, &FeasibilityTip::refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FeasibilityTip::refresh);
        connect(model, &QAbstractItemModel::modelReset, this, &FeasibilityTip::refresh);
    }
}

void FeasibilityTip::refresh() {
    m_delay.start();
}

void FeasibilityTip::refreshNow() {
    m_delay.stop();
    // Taking a new serial here makes any count still running on the worker stale, so its later
    // result is dropped by apply instead of overwriting this one.
    const quint64 serial = ++m_serial;
    apply(serial,
          FeasibilityCheck::lines(FeasibilityCheck::assess(m_readRequest()), kShownDigits).join(u'\n'));
}

void FeasibilityTip::start() {
    const quint64 serial = ++m_serial;
    // The request is read here on the calling thread and moved into the task, so the worker only
    // works on its own copy and never reads the widgets.
    GenerationRequest request = m_readRequest();
    startPoolTask(m_pool, [this, serial, request = std::move(request)] {
        const QString text =
            FeasibilityCheck::lines(FeasibilityCheck::assess(request), kShownDigits).join(u'\n');
        // The result is posted to m_inbox rather than applied on the worker thread, since apply
        // sets tooltips and emits `updated`.
        m_inbox.post([this, serial, text] { apply(serial, text); });
    });
}

void FeasibilityTip::apply(quint64 serial, const QString& text) {
    // Example: start takes serial 3, the user types again and start takes serial 4; when count 3
    // finishes, 3 != 4 and its text is discarded, leaving the tooltips to count 4.
    if (serial != m_serial)
        return;  // a newer count is on its way
    for (const QPointer<QLineEdit>& target : m_targets) {
        // Targets are held as QPointer, so a line edit deleted since construction reads as null
        // and is skipped.
        if (!target)
            continue;
        target->setToolTip(text);
        target->setAccessibleDescription(text);
    }
    Q_EMIT updated(text);
}
