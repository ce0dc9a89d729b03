// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "widgets/EntryMenus.h"

namespace {

const EntryMenus::Names kNames{QStringLiteral("entry"), QStringLiteral("group"), true};

QStringList names(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << (i == 2 ? QString() : QStringLiteral("名&%1").arg(i));
    return list;
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions)
        list << action->text();
    return list;
}

}  // namespace

// The entries of the configuration and style menus, flat for a short list and in submenus built when
// they open for a long one: captions, numbering across the groups, clicks and replacing them.
class TestEntryMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shortListIsFlat() {
        QMenu menu;
        QAction* end = menu.addSeparator();
        const qsizetype count = EntryMenus::kEntriesPerGroup;
        EntryMenus::insert(&menu, end, names(int(count)), kNames);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), count + 1);
        QCOMPARE(actions.constLast(), end);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("名&&1_1"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("未命名2_2"));
        QCOMPARE(actions.at(count - 1)->text(), QStringLiteral("名&&%1_%1").arg(count));
        QCOMPARE(actions.at(0)->objectName(), QStringLiteral("entry"));
    }

    void longListIsGroupedAndNumberedThrough() {
        QMenu menu;
        QAction* start = menu.addSeparator();
        QAction* end = menu.addSeparator();
        const int count = int(EntryMenus::kEntriesPerGroup) * 2 + 5;
        EntryMenus::insert(&menu, end, names(count), kNames);
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions.at(0), start);
        QCOMPARE(actions.at(4), end);
        const QStringList groups = texts(actions.mid(1, 3));
        QCOMPARE(groups, QStringList({"1～1000", "1001～2000", "2001～2005"}));
        for (const QAction* group : actions.mid(1, 3)) {
            QCOMPARE(group->objectName(), QStringLiteral("group"));
            QVERIFY(group->menu() != nullptr);
            QVERIFY(group->menu()->isEmpty());  // built when it opens
            QVERIFY(!group->text().contains(u'_'));
        }

        QMenu* last = actions.at(3)->menu();
        Q_EMIT last->aboutToShow();
        Q_EMIT last->aboutToShow();  // a second opening adds nothing
        QCOMPARE(texts(last->actions()), QStringList({"名&&2001_2001", "名&&2002_2002", "名&&2003_2003",
                                                      "名&&2004_2004", "名&&2005_2005"}));
        QMenu* first = actions.at(1)->menu();
        Q_EMIT first->aboutToShow();
        QCOMPARE(first->actions().size(), EntryMenus::kEntriesPerGroup);
        QCOMPARE(first->actions().at(1)->text(), QStringLiteral("未命名2_2"));
        QCOMPARE(first->actions().at(1)->objectName(), QStringLiteral("entry"));

        // A click on an entry of a group reaches the menu's own signal, as a flat entry's does.
        QSignalSpy triggered(&menu, &QMenu::triggered);
        last->actions().at(2)->trigger();
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.at(0).at(0).value<QAction*>()->text(), QStringLiteral("名&&2003_2003"));

        // Removing the groups takes their submenus and entries with them.
        QPointer<QMenu> gone = first;
        for (QAction* action : actions.mid(1, 3))
            EntryMenus::remove(action);
        QVERIFY(gone.isNull());
        QCOMPARE(menu.actions(), QList<QAction*>({start, end}));
        QCOMPARE(menu.findChildren<QMenu*>().size(), 0);
    }
};

QTEST_MAIN(TestEntryMenus)
#include "test_entry_menus.moc"
