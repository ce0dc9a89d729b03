// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the mode windows' controls: names, roles and actions, read through
// Qt's accessibility interfaces as the platform bridge reads them.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "AllModeWindows.h"
#include "documents/gui/ConfigCenter.h"
#include "modes/gui/FileResultWindow.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/PictureResultWindow.h"
#include "modes/gui/SoundResultWindow.h"
#include "tools/gui/NewLineTool.h"

Q_DECLARE_METATYPE(ModeKind)

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

QStringList actions(QObject* object) {
    QAccessibleInterface* face = accessible(object);
    return face && face->actionInterface() ? face->actionInterface()->actionNames() : QStringList();
}

}  // namespace

class TestModeAccessible : public QObject {
    Q_OBJECT
    std::unique_ptr<AllModeWindows> program;

    template <typename T>
    T* child(ModeKind kind, const char* objectName) {
        return program->window(kind).findChild<T*>(QString::fromLatin1(objectName));
    }

private Q_SLOTS:
    void initTestCase() { program = std::make_unique<AllModeWindows>(); }
    void cleanupTestCase() { program.reset(); }
    void init() { program->advancedShown.clear(); }

    // The precision drop-down is announced by its label while it shows its prompt, and after a value
    // was picked; what it shows is its value, and its action opens the list.
    void precisionIsNamedByItsLabel() {
        auto* precision = child<QComboBox>(ModeKind::Range, "precisiont");
        QVERIFY(precision != nullptr);
        QAccessibleInterface* face = accessible(precision);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), QString("精确度："));
        QCOMPARE(face->text(QAccessible::Value), QString("请输入精确度"));
        precision->setCurrentIndex(7);
        QCOMPARE(face->text(QAccessible::Name), QString("精确度："));
        QCOMPARE(face->text(QAccessible::Value), QString("0.01"));
        // The list and the edit are its children; the edit carries the label too.
        QCOMPARE(face->childCount(), 2);
        QCOMPARE(face->child(1)->object(), precision->lineEdit());
        QCOMPARE(face->indexOfChild(face->child(1)), 1);
        QCOMPARE(face->child(1)->text(QAccessible::Name), QString("精确度："));
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        QVERIFY(program->showActive(ModeKind::Range));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(precision->view()->isVisible());
        precision->hidePopup();
    }

    // Every named drop-down of the ten windows says its name, whatever it shows.
    void everyNamedDropDownSaysItsName_data() {
        QTest::addColumn<ModeKind>("kind");
        for (const ModeInfo& info : ModeInfos::all())
            QTest::newRow(qPrintable(info.menuName)) << info.kind;
    }
    void everyNamedDropDownSaysItsName() {
        QFETCH(ModeKind, kind);
        for (QComboBox* combo : program->window(kind).findChildren<QComboBox*>()) {
            QVERIFY2(!combo->accessibleName().isEmpty(), qPrintable(combo->objectName()));
            QCOMPARE(name(combo), combo->accessibleName());
        }
    }

    // The "高级" link: a link named by its text, reached by Tab from the switches before it, opened by
    // Space, and by a screen reader's press.
    void advancedLink_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<int>("context");
        QTest::newRow("range") << ModeKind::Range << 1;
        QTest::newRow("list") << ModeKind::List << 2;
        QTest::newRow("multi-dimension") << ModeKind::MultiDimension << 3;
        QTest::newRow("password") << ModeKind::Password << 5;
        QTest::newRow("combination") << ModeKind::Combination << 6;
    }
    void advancedLink() {
        QFETCH(ModeKind, kind);
        QFETCH(int, context);
        auto* link = child<QLabel>(kind, "randomhigh");
        QVERIFY(link != nullptr);
        QAccessibleInterface* face = accessible(link);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), QString("高级"));
        QVERIFY(face->state().focusable);
        QVERIFY(actions(link).contains(QAccessibleActionInterface::pressAction()));

        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(program->advancedShown, QList<int>{context});

        QVERIFY(program->showActive(kind));
        child<QWidget>(kind, "randomnewline")->setFocus();
        for (int tabs = 0; tabs < 4 && !link->hasFocus(); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(link->hasFocus());
        QTest::keyClick(link, Qt::Key_Space);
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(program->advancedShown, (QList<int>{context, context, context}));
    }

    // A group inside another group is announced by its own title, not by the outer one.
    void innerGroupsSayTheirTitles_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::newRow("format") << ModeKind::MultiDimension << "randomtype"
                                << "生成格式";
        QTest::newRow("password options") << ModeKind::Password << "randomoption"
                                          << "密码选项";
    }
    void innerGroupsSayTheirTitles() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, group);
        QFETCH(QString, title);
        auto* box = program->window(kind).findChild<QGroupBox*>(group);
        QVERIFY(box != nullptr);
        QVERIFY(qobject_cast<QGroupBox*>(box->parentWidget()) != nullptr);
        QCOMPARE(box->title(), title);
        QCOMPARE(accessible(box)->role(), QAccessible::Grouping);
        QCOMPARE(name(box), title);
    }

    // The part-detail dialog's password options sit inside the password group too.
    void detailDialogInnerGroupSaysItsTitle() {
        QGroupBox* options = nullptr;
        for (QGroupBox* box : program->query->findChildren<QGroupBox*>()) {
            if (box->title() == QStringLiteral("密码选项"))
                options = box;
        }
        QVERIFY(options != nullptr);
        QVERIFY(qobject_cast<QGroupBox*>(options->parentWidget()) != nullptr);
        QCOMPARE(name(options), QStringLiteral("密码选项"));
    }

    // The same for every titled group of the ten windows.
    void everyGroupSaysItsTitle_data() {
        QTest::addColumn<ModeKind>("kind");
        for (const ModeInfo& info : ModeInfos::all())
            QTest::newRow(qPrintable(info.menuName)) << info.kind;
    }
    void everyGroupSaysItsTitle() {
        QFETCH(ModeKind, kind);
        for (QGroupBox* box : program->window(kind).findChildren<QGroupBox*>()) {
            if (!box->title().isEmpty())
                QCOMPARE(name(box), box->title());
        }
    }

    // The result windows are windows named by their captions.
    void resultWindowsAreWindows_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::newRow("file") << ModeKind::File;
        QTest::newRow("image") << ModeKind::Image;
        QTest::newRow("audio") << ModeKind::Audio;
    }
    void resultWindowsAreWindows() {
        QFETCH(ModeKind, kind);
        QVERIFY(program->showActive(kind));
        QWidget* result = program->window(kind).companion();
        QVERIFY(result != nullptr && result != program->shell.window.get());
        QVERIFY(result->isVisible());
        QAccessibleInterface* face = accessible(result);
        QCOMPARE(face->role(), QAccessible::Window);
        QVERIFY(!result->windowTitle().isEmpty());
        QCOMPARE(face->text(QAccessible::Name), result->windowTitle());
    }

    // The configuration center and the newline tool are plain widgets made windows: without their own
    // description a screen reader saw a "filler" come up, no window, when their items were pressed.
    void toolWindowsAreWindows() {
        RecordWindow& record = *program->shell.window;
        ConfigCenter center(program->dialogs(), record.nameDialog(), record.help());
        NewLineTool newlines;
        for (QWidget* window : {static_cast<QWidget*>(&center), static_cast<QWidget*>(&newlines)}) {
            QAccessibleInterface* face = accessible(window);
            QCOMPARE(face->role(), QAccessible::Window);
            QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
        }
    }

    // Their menu items are pressed through accessibility as by a click: the command goes out once.
    void itemsPressLikeAClick_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("configuration center") << "xconfig"
                                              << "configmanaging"
                                              << "配置中心(M)";
        QTest::newRow("newline tool") << "xtools"
                                      << "newlineconverting"
                                      << "换行转换(N)";
    }
    void itemsPressLikeAClick() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        const ModeMenus& menus = program->window(ModeKind::Range).menus();
        QAccessibleInterface* list = accessible(menus.menu(menu));
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < list->childCount() && entry == nullptr; ++i) {
            if (list->child(i)->object() == menus.action(item))
                entry = list->child(i);
        }
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(QAccessible::Name), caption);
        QCOMPARE(entry->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QSignalSpy commands(program->windows.get(), &ModeWindows::commandRequested);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(1).toString(), item);
    }

    // The picture's name label says the name it shows.
    void pictureNameSaysItsText() {
        PictureResultWindow& result =
            static_cast<PictureModeWindow&>(program->window(ModeKind::Image)).result();
        QLabel* label = result.imgname();
        QCOMPARE(name(label), label->text());
        label->setText("风景.png");
        QCOMPARE(name(label), QString("风景.png"));
        QCOMPARE(accessible(label)->text(QAccessible::Description), QString("图片名称"));
    }
};

QTEST_MAIN(TestModeAccessible)
#include "test_mode_accessible.moc"
