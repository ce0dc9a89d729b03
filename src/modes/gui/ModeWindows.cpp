// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeWindows.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "ModeMenus.h"
#include "ModeWindow.h"
#include "common/ProductInfo.h"
#include "modes/PairPlacement.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/DialogService.h"
#include "platform/gui/PlatformServices.h"
#include "services/CompanionSwitches.h"
#include "services/JobSignalling.h"
#include "services/SoftInfo.h"

namespace {
// Items whose commands live in other windows of the program; each is passed on under its own name.
const QStringList& forwardedItems() {
    // Built once on first use. wire() skips any name the window's menus do not have and forwards
    // the others under their own names.
    static const QStringList items = {
        QStringLiteral("configmanaging"),  QStringLiteral("configadding"),
        QStringLiteral("inmakinganimate"), QStringLiteral("autorandanimate"),
        QStringLiteral("soundanimate"),    QStringLiteral("configbackuping"),
        QStringLiteral("configrestoring"), QStringLiteral("stylebackuping"),
        QStringLiteral("stylerestoring"),  QStringLiteral("randversionx"),
        QStringLiteral("configupgrading"), QStringLiteral("newlineconverting"),
        QStringLiteral("passtimesetting"), QStringLiteral("defaultmode"),
        QStringLiteral("defaultconfig"),   QStringLiteral("defaultstyle"),
    };
    return items;
}
// These items are forwarded as "colourAnimation", with ModeMenus::colourSetting(item) as the
// argument instead of the item's name.
const QStringList& colourItems() {
    static const QStringList items = {
        QStringLiteral("pertimesetsfontcolor"), QStringLiteral("pertimesetsbgcolor"),
        QStringLiteral("pertimesetrfontcolor"), QStringLiteral("pertimesetrbgcolor")};
    return items;
}
}  // namespace

// One null slot per known mode. add() fills the slot at the window's ModeKind value, so kinds must
// stay below ModeInfos::all().size().
ModeWindows::ModeWindows(ModeEnvironment& environment, QObject* parent)
    : QObject(parent),
      m_environment(environment),
      m_record(environment.record.window),
      m_services(environment.services),
      m_windows(int(ModeInfos::all().size()), nullptr) {
    // The addresses are copied into public fields, so they can be replaced after construction. The
    // web items read them at click time.
    microblogAddress = ProductInfo::microblogAddress();
    blogAddress = ProductInfo::blogAddress();
    videoAddress = ProductInfo::videoAddress();
    // Helper and float states are read once here. After that, only the toggles in wire() change
    // them.
    m_helperShown = environment.companions.helperSetting();
    m_floatShown = environment.companions.floatShown();
    // The registry answers only "help" and "about", and only when the needed services exist; every
    // other command is left to outside receivers of the same signal.
    connect(this, &ModeWindows::commandRequested, this,
            [this](ModeWindow* window, const QString& command, const QString&) {
                if (command == u"help" && m_services.dialogs && m_services.shell)
                    SoftInfo::openHelp(window, *m_services.dialogs, *m_services.shell);
                else if (command == u"about" && m_services.dialogs)
                    SoftInfo::showAbout(window, *m_services.dialogs);
            });
    // F1 in the record window, from whichever of its controls, presses the showing window's button.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &m_record);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &ModeWindows::pressGenerate);
    // Record and data jobs disable the range, list and multi-dimension windows while they run.
    connect(&environment.signalling, &JobSignalling::processingWindowsEnabled, this, [this](bool enabled) {
        for (const ModeKind kind : {ModeKind::Range, ModeKind::List, ModeKind::MultiDimension}) {
            if (ModeWindow* target = window(kind))
                target->setWindowEnabled(enabled);
        }
    });

    // Moves and resizes arrive in bursts while a window is dragged: one placement per burst, once the
    // window system has settled the frame.
    m_timemoving = new QTimer(&m_record);
    m_timemoving->setObjectName(QStringLiteral("timemoving"));
    m_timemoving->setInterval(1);
    m_timemoving->setSingleShot(true);
    connect(m_timemoving, &QTimer::timeout, this, &ModeWindows::attach);
    // Switching adhesion on places the window at once; switching it off moves nothing.
    connect(&environment.record.adhere, &QAction::triggered, this, [this](bool on) {
        if (on && attaching())
            m_timemoving->start();
    });
    connect(&environment.record.dock, &QAction::triggered, this, &ModeWindows::dock);
    // The record window's moves and resizes start the timer in eventFilter(); add() installs the
    // same filter on each mode window.
    m_record.installEventFilter(this);
}

bool ModeWindows::attaching() const {
    return m_environment.record.adhere.isChecked();
}

// Only the first visible window in this list is moved. For example, when both the list and
// password windows show, only the list window is placed on the record window.
void ModeWindows::attach() {
    if (!attaching())
        return;
    for (const ModeKind kind : {ModeKind::Range, ModeKind::List, ModeKind::MultiDimension, ModeKind::Password,
                                ModeKind::Arithmetic, ModeKind::Equation}) {
        ModeWindow* showing = window(kind);
        if (showing == nullptr || !showing->isVisible())
            continue;
        showing->move(placeAbove(m_record.frameGeometry(), showing->frameGeometry().size()));
        return;
    }
}

// Uses the record window's screen. The mode window's size comes first and the record window is the
// companion, so the mode window ends on top.
void ModeWindows::dock() {
    for (const ModeKind kind :
         {ModeKind::Range, ModeKind::List, ModeKind::MultiDimension, ModeKind::Password}) {
        ModeWindow* showing = window(kind);
        if (showing == nullptr || !showing->isVisible())
            continue;
        const PairPlacement placed = placePair(m_record.screen()->geometry(), showing->frameGeometry().size(),
                                               m_record.frameGeometry().size());
        showing->move(placed.mode);
        m_record.move(placed.companion);
        return;
    }
}

// Record windows react to Move and Resize; mode windows react to Move and Show. The base result is
// always returned, so no event is consumed.
bool ModeWindows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool record = watched == &m_record && (type == QEvent::Move || type == QEvent::Resize);
    const bool mode = watched != &m_record && (type == QEvent::Move || type == QEvent::Show);
    if ((record || mode) && attaching())
        m_timemoving->start();
    return QObject::eventFilter(watched, event);
}

// A second window of the same kind replaces the first in its slot. syncChecks() runs so the new
// window's check marks match the shared switches.
void ModeWindows::add(ModeWindow* window) {
    m_windows[static_cast<int>(window->info().kind)] = window;
    window->installEventFilter(this);
    wire(window);
    syncChecks();
}

ModeWindow* ModeWindows::window(ModeKind kind) const {
    return m_windows.at(static_cast<int>(kind));
}

// Unknown names return null, because byName() finds no info.
ModeWindow* ModeWindows::window(const QString& name) const {
    const ModeInfo* info = ModeInfos::byName(name);
    return info ? window(info->kind) : nullptr;
}

// The current window is set and announced before it is shown, so receivers already see the new
// current window during showPlaced().
void ModeWindows::show(ModeWindow* window) {
    m_current = window;
    Q_EMIT currentChanged(window);
    window->showPlaced();
}

// Falls back to the range window, which can itself be null if it was never registered.
ModeWindow* ModeWindows::defaultWindow(const QString& tag) const {
    ModeWindow* chosen = window(tag);
    return chosen ? chosen : window(ModeKind::Range);
}

// For example, a missing key gives "fwmode". If that window and the range window are both absent,
// nothing is shown.
void ModeWindows::showDefault() {
    const IniFile settings(ProgramFolder::filePath(u"softquery.ini"));
    if (ModeWindow* chosen =
            defaultWindow(settings.readString(u"mode", u"default", QStringLiteral("fwmode"))))
        show(chosen);
}

// Order matters: the old window gets leaving() before it hides, the target is shown, and only then
// does the old window get afterSwitch().
bool ModeWindows::switchTo(const QString& name) {
    ModeWindow* target = window(name);
    if (target == nullptr || target == m_current)
        return false;
    ModeWindow* leaving = m_current;
    if (leaving) {
        leaving->leaving();
        leaving->hide();
    }
    show(target);
    if (leaving)
        leaving->afterSwitch();
    return true;
}

// The click goes through the window's own generate(), so its checks still apply.
void ModeWindows::pressGenerate() {
    // The file, image and audio windows have no job to start from here.
    if (m_current && m_current->info().startsJob() && m_current->isEnabled())
        m_current->randombotton()->click();
}

// Two items per registered window, collected in slot order, which is kind order.
WPMenu ModeWindows::waitPageMenu() const {
    WPMenu menu;
    for (ModeWindow* window : m_windows) {
        if (window == nullptr)
            continue;
        menu.Making.append(window->menus().action(QStringLiteral("showwaitpageasmaking")));
        menu.Dealing.append(window->menus().action(QStringLiteral("showwaitpageasdealing")));
    }
    return menu;
}

// A window whose menus lack `name` adds whatever action() returns for it.
QList<QAction*> ModeWindows::items(const QString& name) const {
    QList<QAction*> found;
    for (ModeWindow* window : m_windows) {
        if (window != nullptr)
            found.append(window->menus().action(name));
    }
    return found;
}

// The SoftInfo call returns the new switches and may set `failure`. The marks are synced before
// any warning appears.
void ModeWindows::toggleMaking() {
    JobSignalling& signalling = m_environment.signalling;
    QString failure;
    signalling.waitPages = SoftInfo::toggleGenerationWaitPage(signalling.waitPages, waitPageMenu(),
                                                              m_environment.help, &failure);
    syncChecks();
    reportSettingFailure(failure);
}

void ModeWindows::toggleDealing() {
    JobSignalling& signalling = m_environment.signalling;
    QString failure;
    signalling.waitPages = SoftInfo::toggleProcessingWaitPage(signalling.waitPages, waitPageMenu(),
                                                              m_environment.help, &failure);
    syncChecks();
    reportSettingFailure(failure);
}

// An empty failure, or no dialog service, shows nothing. The warning is parented to the current
// window, which may be null.
void ModeWindows::reportSettingFailure(const QString& failure) {
    if (!failure.isEmpty() && m_services.dialogs)
        m_services.dialogs->warning(current(), tr("警告"), failure);
}

// Every window's check marks follow the program's switches, whichever window's item was clicked.
void ModeWindows::syncChecks() {
    // All four items of every registered window are set from the shared state, whichever window's
    // item was clicked.
    const WPage switches = m_environment.signalling.waitPages;
    for (ModeWindow* window : m_windows) {
        if (window == nullptr)
            continue;
        const ModeMenus& menus = window->menus();
        menus.action(QStringLiteral("showwaitpageasmaking"))->setChecked(switches.Making);
        menus.action(QStringLiteral("showwaitpageasdealing"))->setChecked(switches.Dealing);
        menus.action(QStringLiteral("showinghelper"))->setChecked(m_helperShown);
        menus.action(QStringLiteral("showingfloat"))->setChecked(m_floatShown);
    }
}

// The window's three signals are relayed under the registry's own signals.
void ModeWindows::wire(ModeWindow* window) {
    const ModeMenus& menus = window->menus();
    const ModeInfo& info = window->info();
    connect(window, &ModeWindow::closeRequested, this, &ModeWindows::quitRequested);
    connect(window, &ModeWindow::aboutToGenerate, this, &ModeWindows::aboutToGenerate);
    connect(window, &ModeWindow::advancedRequested, this, &ModeWindows::advancedRequested);

    // Every other mode's item switches by its menu name; the window's own item gets no connection,
    // so clicking it does nothing.
    for (const ModeInfo& other : ModeInfos::all()) {
        if (other.menuName == info.menuName)
            continue;  // the own item stays inert
        const QString name = other.menuName;
        connect(menus.action(name), &QAction::triggered, this, [this, name] { switchTo(name); });
    }

    connect(menus.action(QStringLiteral("showwaitpageasmaking")), &QAction::triggered, this,
            &ModeWindows::toggleMaking);
    connect(menus.action(QStringLiteral("showwaitpageasdealing")), &QAction::triggered, this,
            &ModeWindows::toggleDealing);
    // toggleHelper() receives the item from every window and returns the new state, which
    // syncChecks() then spreads to all windows.
    connect(menus.action(QStringLiteral("showinghelper")), &QAction::triggered, this, [this] {
        m_helperShown = m_environment.companions.toggleHelper(items(QStringLiteral("showinghelper")));
        syncChecks();
    });
    connect(menus.action(QStringLiteral("showingfloat")), &QAction::triggered, this, [this] {
        m_floatShown = m_environment.companions.toggleFloatWindow(items(QStringLiteral("showingfloat")));
        syncChecks();
    });

    for (const QString& item : forwardedItems()) {
        if (QAction* action = menus.action(item))
            connect(action, &QAction::triggered, this,
                    [this, window, item] { Q_EMIT commandRequested(window, item, QString()); });
    }
    for (const QString& item : colourItems()) {
        if (QAction* action = menus.action(item)) {
            const QString setting = ModeMenus::colourSetting(item);
            connect(action, &QAction::triggered, this, [this, window, setting] {
                Q_EMIT commandRequested(window, QStringLiteral("colourAnimation"), setting);
            });
        }
    }
    // helpCommand() maps these items to the names the constructor's handler answers.
    for (const QString& item : {QStringLiteral("about"), QStringLiteral("helping")}) {
        const QString command = ModeMenus::helpCommand(item);
        connect(menus.action(item), &QAction::triggered, this,
                [this, window, command] { Q_EMIT commandRequested(window, command, QString()); });
    }
    // Member pointers let each lambda read the field when clicked, so replaced addresses take
    // effect without rewiring.
    const QList<std::pair<QString, QString ModeWindows::*>> web = {
        {QStringLiteral("softmicroblog"), &ModeWindows::microblogAddress},
        {QStringLiteral("softblog"), &ModeWindows::blogAddress},
        {QStringLiteral("softvideo"), &ModeWindows::videoAddress},
    };
    for (const auto& [item, address] : web) {
        connect(menus.action(item), &QAction::triggered, this, [this, address] {
            if (m_services.shell)
                m_services.shell->open(QUrl(this->*address));
        });
    }

    // Configuration entries ("name_position") and the submenu share one click action.
    connect(menus.menu(QStringLiteral("xconfig")), &QMenu::triggered, this, [this, window](QAction* action) {
        // Only actions whose text contains '_' count as configuration entries, such as
        // "name_position"; other actions in the submenu are ignored here.
        if (action->text().contains(u'_'))
            Q_EMIT commandRequested(window, QStringLiteral("configEntry"), action->text());
    });
}
