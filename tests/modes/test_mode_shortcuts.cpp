// SPDX-License-Identifier: GPL-3.0-or-later
// The mode-switching and help keys of the mode windows' menu work in every one of the ten windows, with
// no key claimed twice in a window (Qt then prints "Ambiguous shortcut overload" and does nothing), and
// the menu bar stays reachable by Alt and the arrow keys.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "AllModeWindows.h"
#include "modes/gui/ModeMenus.h"
#include "platform/gui/MenuMnemonics.h"
#include "shell/RecordMenus.h"

// Lets ModeKind be a column type in the data tables below.
Q_DECLARE_METATYPE(ModeKind)

namespace {

// A function-local static, so the list exists before the message handler first runs and is shared
// with the checks; init empties it before each row.
QStringList& ambiguities() {
    static QStringList messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

// Only messages about ambiguous shortcuts are collected. Every message is still passed on to the
// handler that was installed before, when there is one, so normal output keeps appearing.
void catchAmbiguities(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("Ambiguous shortcut")))
        ambiguities().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// Pairs the object name of a menu item with the key combination it is expected to carry.
struct KeyRow {
    const char* item;
    QKeyCombination key;
};

// The keys of the mode windows' menu bar and the items they belong to.
const KeyRow kKeys[] = {
    {"fwmode", Qt::ALT | Qt::Key_B},
    {"ljmode", Qt::ALT | Qt::Key_C},
    {"dwmode", Qt::ALT | Qt::Key_D},
    {"pwmode", Qt::ALT | Qt::Key_E},
    {"cpmode", Qt::SHIFT | Qt::Key_F8},
    {"imgmode", Qt::SHIFT | Qt::Key_F9},
    {"sdmode", Qt::SHIFT | Qt::Key_F10},
    {"flmode", Qt::SHIFT | Qt::Key_F11},
    {"about", QKeyCombination(Qt::Key_F11)},
    {"helping", QKeyCombination(Qt::Key_F12)},
    {"softmicroblog", QKeyCombination(Qt::Key_F10)},
};

// A real key press reaches the focused widget, so the key goes there when that widget lies in this
// window; otherwise it goes to the window itself.
QWidget* keyTarget(QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && focused->window() == window ? focused : window;
}

}  // namespace

class TestModeShortcuts : public QObject {
    Q_OBJECT
    std::unique_ptr<AllModeWindows> program;

private Q_SLOTS:
    void initTestCase() {
        // The handler goes in before the windows are built, so ambiguities raised during
        // construction are caught too. It is removed only after the windows are destroyed.
        previousHandler = qInstallMessageHandler(catchAmbiguities);
        program = std::make_unique<AllModeWindows>();
    }
    void cleanupTestCase() {
        program.reset();
        qInstallMessageHandler(previousHandler);
    }
    void init() { ambiguities().clear(); }

    // Every key of the table in every window runs its item, once; a mode key shows that mode's window.
    void everyKeyInEveryWindow_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        // One row per mode window and key. The key is stored as its combined int and rebuilt with
        // fromCombined.
        for (const ModeInfo& info : ModeInfos::all()) {
            for (const KeyRow& row : kKeys) {
                QTest::addRow("%s %s", qPrintable(info.menuName), row.item)
                    << info.kind << QString::fromLatin1(row.item) << row.key.toCombined();
            }
        }
    }
    void everyKeyInEveryWindow() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, item);
        QFETCH(int, key);
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QVERIFY(program->showActive(kind));
        ModeWindow& window = program->window(kind);
        QAction* action = window.menus().action(item);
        QVERIFY(action != nullptr);
        // The assigned shortcut is checked before the key is pressed, so a missing shortcut is not
        // mistaken for an ambiguity.
        QCOMPARE(action->shortcut(), QKeySequence(combination));
        QSignalSpy triggered(action, &QAction::triggered);

        QTest::keyClick(keyTarget(&window), combination.key(), combination.keyboardModifiers());

        // An ambiguous key only prints a warning and triggers nothing, so the caught messages and
        // the trigger count are checked together.
        QCOMPARE(ambiguities(), QStringList());
        QCOMPARE(triggered.count(), 1);
        // An item that names a mode must make that mode's window current. Other items, such as
        // about or help, leave the current window as it was.
        if (const ModeInfo* target = ModeInfos::byName(item))
            QCOMPARE(program->windows->current(), &program->window(target->kind));
        else
            QCOMPARE(program->windows->current(), &window);
    }

    // No menu title of any window claims the Alt+letter of one of the window's items; the titles that
    // would have keep their caption without the mark.
    void titlesLeaveTheKeysToTheItems_data() {
        QTest::addColumn<ModeKind>("kind");
        for (const ModeInfo& info : ModeInfos::all())
            QTest::newRow(qPrintable(info.menuName)) << info.kind;
    }
    void titlesLeaveTheKeysToTheItems() {
        QFETCH(ModeKind, kind);
        const ModeWindow& window = program->window(kind);
        QList<QKeySequence> keys;
        for (const KeyRow& row : kKeys)
            keys.append(QKeySequence(row.key));
        QStringList titles;
        for (const QAction* title : window.menuBar()->actions()) {
            titles.append(title->text());
            QVERIFY2(!MenuMnemonics::clashes(title->text(), keys), qPrintable(title->text()));
        }
        const QString config = ModeInfo::shown(window.info().configCaption);
        // A configuration caption of "配置(&C)" is expected with its mark removed, because Alt+C
        // belongs to ljmode. In the same way Alt+D belongs to dwmode, so the animation title
        // carries no mark.
        QVERIFY(titles.contains(config == u"配置(&C)" ? QStringLiteral("配置(C)") : config));
        if (window.info().hasAnimateMenu)
            QVERIFY(titles.contains(QStringLiteral("动画(D)")));
        QVERIFY(titles.contains(QStringLiteral("模式(&M)")));
        QVERIFY(titles.contains(QStringLiteral("帮助(&H)")));
    }

    // Alt alone puts the keyboard into the menu bar; the arrow keys reach "配置(C)" and open it.
    void altAndArrowsOpenTheMenus_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::newRow("range") << ModeKind::Range;
        QTest::newRow("multi-dimension") << ModeKind::MultiDimension;
        QTest::newRow("file") << ModeKind::File;
    }
    void altAndArrowsOpenTheMenus() {
        QFETCH(ModeKind, kind);
        QVERIFY(program->showActive(kind));
        ModeWindow& window = program->window(kind);
        QWidget* target = keyTarget(&window);
        // A lone press and release of Alt moves focus into the menu bar. QTRY_VERIFY waits,
        // because that focus change may only come later through the event loop.
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
        QTRY_VERIFY(window.menuBar()->hasFocus());
        // The mode menu is active first; Right moves to the configuration menu, and Down opens its
        // popup.
        QCOMPARE(window.menuBar()->activeAction(), window.menus().action("xxmode"));
        QTest::keyClick(window.menuBar(), Qt::Key_Right);
        QCOMPARE(window.menuBar()->activeAction(), window.menus().action("xconfig"));
        QTest::keyClick(window.menuBar(), Qt::Key_Down);
        QTRY_COMPARE(QApplication::activePopupWidget(), window.menus().menu("xconfig"));
        // The popup is closed so that it cannot catch keys meant for the next row.
        QApplication::activePopupWidget()->close();
        QCOMPARE(ambiguities(), QStringList());
    }

    // The record window: Alt+S saves, and "查找(S)" leaves it to the item.
    void recordWindowSavesWithAltS() {
        RecordWindow& record = *program->shell.window;
        record.show();
        record.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&record));
        QSignalSpy saved(record.menus().save, &QAction::triggered);
        // Alt+S must reach the save item, which works only because the "查找(S)" title carries no
        // mnemonic mark.
        QTest::keyClick(keyTarget(&record), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(ambiguities(), QStringList());
        QCOMPARE(saved.count(), 1);
        QStringList titles;
        for (const QAction* title : record.menuBar()->actions())
            titles.append(title->text());
        QCOMPARE(titles, (QStringList{"记录(&R)", "查找(S)", "数据(&D)"}));
    }

    void withoutMnemonic_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bracketed letter") << "配置(&C)"
                                          << "配置(C)";
        QTest::newRow("leading letter") << "&Config"
                                        << "Config";
        // "&&" is a literal ampersand, so it is kept while the mark before D is removed; a
        // trailing '&' with nothing after it is dropped.
        QTest::newRow("literal ampersand kept") << "A&&B (&D)"
                                                << "A&&B (D)";
        QTest::newRow("none") << "帮助"
                              << "帮助";
        QTest::newRow("trailing mark") << "x&"
                                       << "x";
    }
    void withoutMnemonic() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(MenuMnemonics::withoutMnemonic(caption), shown);
        // The result is also checked with QKeySequence::mnemonic, so no mark that Qt would read is
        // left in it.
        QVERIFY(QKeySequence::mnemonic(MenuMnemonics::withoutMnemonic(caption)).isEmpty());
    }
};

QTEST_MAIN(TestModeShortcuts)
#include "test_mode_shortcuts.moc"
