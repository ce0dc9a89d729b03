// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "FeasibilityTip.h"
#include "ModeMenus.h"
#include "ModeWidgets.h"
#include "common/RandomSource.h"
#include "common/Tags.h"
#include "engine/AdvancedParams.h"
#include "modes/PairPlacement.h"
#include "platform/gui/AccessibleFactory.h"
#include "platform/gui/PlatformServices.h"
#include "services/GenerationStarter.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"

ModeWindow::ModeWindow(ModeEnvironment& environment, const ModeInfo& info, QWidget* parent)
    : QMainWindow(parent), m_environment(environment), m_info(info) {
    // Installed before any control of the window is built, so it is in place for every widget the
    // constructor and setContent() create.
    AccessibleFactory::install();
    setWindowTitle(info.shownCaption());
    setObjectName(info.menuName);
    ModeLook::applyBackground(this);
    // The menus are built before the central widget, so the menu bar's size hint read below
    // already covers all of its items.
    m_menus = new ModeMenus(this, info);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(ModeLook::banner(central));
    // The body holds the mode's content at index 0 and, when setContent() adds one, a centred
    // button row after it.
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(10, 8, 10, 10);
    outer->addLayout(m_body);
    setCentralWidget(central);
    // Wide enough that every menu of the bar shows.
    central->setMinimumWidth(menuBar()->sizeHint().width());

    // The button starts as a child of the central widget. A subclass may move it into its own
    // controls; setContent() checks that before adding a row for it.
    m_randombotton = new QPushButton(ModeInfo::shown(info.generateCaption), central);
    m_randombotton->setObjectName(QStringLiteral("randombotton"));
    m_randombotton->setAccessibleName(m_randombotton->text());
    m_randombotton->hide();  // until setContent places it
    ModeLook::setButtonImage(m_randombotton, QStringLiteral("preducing.bmp"));
    // A click always goes through generate(), so the button, the key below and
    // ModeWindows::pressGenerate() share the same checks.
    connect(m_randombotton, &QPushButton::clicked, this, [this] { generate(); });

    // The generate key works from every control of the window.
    auto* key = new QShortcut(QKeySequence(info.generateKey()), this);
    // WindowShortcut makes the key fire whichever control of this window has focus.
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        // A disabled button ignores the key, and so does a window disabled by
        // setWindowEnabled(false), because its children are disabled too.
        if (m_randombotton->isEnabled())
            m_randombotton->click();
    });

    // One fixed size from the content; the combination window alone can be resized.
    if (info.kind != ModeKind::Combination)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

ModeWindow::~ModeWindow() = default;

// Replacing content removes the old widget from the layout at once and deletes it later, so events
// already queued for it can still be delivered.
void ModeWindow::setContent(QWidget* content) {
    if (m_content) {
        m_body->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    m_body->insertWidget(0, content);
    // The button is left alone when the new content already holds it. Otherwise it is placed
    // between two stretches, which centres it under the content.
    if (!content->isAncestorOf(m_randombotton)) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_randombotton);
        row->addStretch();
        m_body->addLayout(row);
    }
    m_randombotton->show();
    ModeWidgets::nameInnerGroups(content);
    watchFeasibility(content);
}

// Only the seven drawing tags get a tip; other windows keep a null tip. Counts are the line edits
// named "randomcount", "charrandomcount" or "testcount".
void ModeWindow::watchFeasibility(QWidget* content) {
    const QStringList drawing = {ModeTag::range(),          ModeTag::list(),        ModeTag::password(),
                                 ModeTag::multiDimension(), ModeTag::combination(), ModeTag::arithmetic(),
                                 ModeTag::equations()};
    if (!drawing.contains(m_info.tag))
        return;
    QList<QLineEdit*> counts;
    for (QLineEdit* edit : content->findChildren<QLineEdit*>()) {
        const QString name = edit->objectName();
        if (name == u"randomcount" || name == u"charrandomcount" || name == u"testcount")
            counts.append(edit);
    }
    // An earlier tip is deleted first, so calling setContent() again leaves one tip watching the
    // new content.
    delete m_feasibility;
    // The tip reads the request through a lambda, so each refresh sees the controls' current
    // values rather than a copy.
    m_feasibility = new FeasibilityTip(
        counts, [this] { return readRequest(); }, this);
    m_feasibility->watch(content);
    // The first refresh makes the tip right before any edit.
    m_feasibility->refresh();
}

// The request includes the advanced entry, which can change while another window is active.
// Refreshing on activation picks that up, because the tip only watches the content's own controls.
bool ModeWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && m_feasibility)
        m_feasibility->refresh();
    return QMainWindow::event(event);
}

void ModeWindow::openAdvanced() {
    Q_EMIT advancedRequested(advancedContext());
}

void ModeWindow::alert(const QString& info) {
    InputLimit::alert(m_environment.help, *m_environment.services.dialogs, info, this);
}

bool ModeWindow::validate() {
    const ModeCheck outcome = check();
    // The count is set to "1" even when the outcome failed, so the corrected value is already
    // shown when the alert appears.
    if (QLineEdit* count = countInput(); outcome.countSetToOne && count != nullptr) {
        count->setText(QStringLiteral("1"));
        InputLimit::setPromptColour(count, false);
    }
    if (!outcome.ok()) {
        alert(outcome.error);
        return false;
    }
    return true;
}

AdvancedEntry ModeWindow::advancedEntry() const {
    return m_environment.advanced.entry(advancedContext());
}

// Returns false before validating when the mode starts no job or the window is disabled, for
// example while a record or data job has disabled it.
bool ModeWindow::generate() {
    if (!m_info.startsJob() || !isEnabled())
        return false;
    if (!validate())
        return false;
    // Only the five windows with generation animations ask for them; the check itself does nothing
    // while an animation sequence is in progress.
    const bool animated = m_info.kind <= ModeKind::Combination;
    // The signal is emitted before startFor(), so its receivers run before the job starts.
    if (animated)
        Q_EMIT aboutToGenerate(this);
    return m_environment.generation.startFor(*this);
}

void ModeWindow::setWindowEnabled(bool enabled) {
    setEnabled(enabled);
}

// Contexts outside 1 … Count, including 0 for "none", are ignored. The values are appended to the
// shared store's RemoveContent, so the next advancedEntry() for that context includes them.
void ModeWindow::addToExclusion(int context, const QString& values) {
    if (context < 1 || context > AdvancedContext::Count)
        return;
    AdvancedEntry& entry = m_environment.advanced.entry(context);
    entry.RemoveContent = appendToRemoveContent(entry.RemoveContent, values);
}

QWidget* ModeWindow::companion() const {
    return &m_environment.record.window;
}

// Only animated kinds move focus to "randomnewline"; it is skipped when no such child exists.
void ModeWindow::showPlaced() {
    if (m_info.kind <= ModeKind::Combination) {
        if (auto* newline = findChild<QWidget*>(QStringLiteral("randomnewline")))
            newline->setFocus();
    }
    QWidget* partner = companion();
    QWidget* record = &m_environment.record.window;
    // When the record window is the partner, it is shown before placement, so both frames have
    // real sizes when placePair() measures them.
    if (partner == record)
        record->show();
    show();
    const QScreen* where = screen();
    // Without a screen, an empty rectangle is passed to placePair().
    const QRect area = where ? where->geometry() : QRect();
    const PairPlacement placement = placePair(area, frameGeometry().size(), partner->frameGeometry().size());
    move(placement.mode);
    partner->move(placement.companion);
    // A subclass's own companion is shown after it has been moved, and the record window is then
    // hidden, so only one window sits below the mode window.
    if (partner != record) {
        partner->show();
        if (record->isVisible())
            record->hide();
    }
    raise();
    activateWindow();
}

// The close is always accepted. ModeWindows turns closeRequested into quitRequested, so closing
// any mode window ends the program.
void ModeWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closeRequested();
}
