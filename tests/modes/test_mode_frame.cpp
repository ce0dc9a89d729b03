// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "../shell/ShellFixture.h"
#include "common/RandomSource.h"
#include "engine/AdvancedParams.h"
#include "modes/PairPlacement.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindow.h"
#include "modes/gui/ModeWindows.h"
#include "services/CompanionSwitches.h"
#include "services/JobSignalling.h"
#include "shell/StartupWiring.h"
#include "support/RecordingHelperCharacter.h"
#include "widgets/GridSet.h"
#include "widgets/ModeLook.h"

namespace {

// Companion switches whose helper setting flips at every toggle and whose float setting stays off (it
// could not be saved).
struct FlippingCompanions final : CompanionSwitches {
    // Current helper state; helperSetting reports it and toggleHelper flips it.
    bool helper = false;
    bool helperSetting() const override { return helper; }
    bool floatShown() const override { return false; }
    // The assignment yields the new value, so each call returns the state after flipping: false,
    // true, false, and so on.
    bool toggleHelper(const QList<QAction*>&) override { return helper = !helper; }
    // Always reports failure, which helperItemFollowsToggle uses to check that the float item
    // stays unchecked.
    bool toggleFloatWindow(const QList<QAction*>&) override { return false; }
};

// A mode window with a few controls of each kind; its check fails with a message when told to.
class TestModeWindow final : public ModeWindow {
public:
    // Gives the window an edit, a check box and a 2×3 grid named smallvalue, randomnewline and
    // grid, so tests can find each kind of control by object name and send keys to it.
    TestModeWindow(ModeEnvironment& environment, const ModeInfo& info) : ModeWindow(environment, info) {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* edit = new QLineEdit(content);
        edit->setObjectName("smallvalue");
        auto* newline = new QCheckBox("是否换行记录？", content);
        newline->setObjectName("randomnewline");
        auto* grid = new QTableWidget(2, 3, content);
        grid->setObjectName("grid");
        layout->addWidget(edit);
        layout->addWidget(newline);
        layout->addWidget(grid);
        setContent(content);
    }
    QString failure;  // non-empty: the check fails with this message
    // Mutable because check() is const; counts every call so tests can tell whether a key press or
    // button reached the window's generation path.
    mutable int checks = 0;
    // Recorded on each readRequest; generateRunsTheJobWithWindowDisabled expects it false, meaning
    // the window was disabled before the request was read.
    bool enabledWhileReading = true;

    // A fixed request for one value with small value 1, big value 10 and precision 1, so a
    // successful job shows a number from 1 to 10, as generateRunsTheJobWithWindowDisabled asserts.
    GenerationRequest readRequest() override {
        enabledWhileReading = isEnabled();
        GenerationRequest request;
        request.modeTag = modeTag();
        request.smallValue = "1";
        request.bigValue = "10";
        request.precision = "1";
        request.count = "1";
        return request;
    }

protected:
    // Returns the message set in failure; with failure left empty the job is allowed to run, as
    // generateRunsTheJobWithWindowDisabled shows.
    ModeCheck check() const override {
        ++checks;
        return {failure, false};
    }
};

// One expected menu item: object name, caption with its & mnemonic, and shortcut in portable text,
// empty when the item has none.
struct ItemRow {
    const char* name;
    const char* caption;
    const char* shortcut;
};

// The range window's menu bar.
const ItemRow kRangeItems[] = {
    {"xxmode", "模式(&M)", ""},
    {"fwmode", "范围模式(&F)", "Alt+B"},
    {"ljmode", "列举模式(&M)", "Alt+C"},
    {"dwmode", "多维模式(&D)", "Alt+D"},
    {"pwmode", "密码模式(&P)", "Alt+E"},
    {"cpmode", "组合模式(&C)", "Shift+F8"},
    {"filereading", "读取模式(&I)", ""},
    {"imgmode", "图片模式(&I)", "Shift+F9"},
    {"sdmode", "音频模式(&M)", "Shift+F10"},
    {"flmode", "文件模式(&F)", "Shift+F11"},
    {"mathtesting", "出题模式(&T)", ""},
    {"fcmode", "四则运算模式(&C)", ""},
    {"eqmode", "一次方程模式(&E)", ""},
    {"xconfig", "配置(C)", ""},  // Alt+C is the list window's item
    {"configmanaging", "配置中心(&M)", ""},
    {"configadding", "添加当前配置(&A)", ""},
    {"xanimate", "动画(D)", ""},  // Alt+D is the multi-dimension window's
    {"makingframe", "生成框(&M)", ""},
    {"pertimesetsfontcolor", "字体颜色动画(&F)", ""},
    {"pertimesetsbgcolor", "背景颜色动画(&B)", ""},
    {"recordingframe", "记录框(&R)", ""},
    {"pertimesetrfontcolor", "字体颜色动画(&F)", ""},
    {"pertimesetrbgcolor", "背景颜色动画(&B)", ""},
    {"randmaking", "随机数生成(&M)", ""},
    {"inmakinganimate", "生成过程动画(&P)", ""},
    {"autorandanimate", "自动生成随机数动画(&A)", ""},
    {"soundanimate", "声音动画(&S)", ""},
    {"xtools", "工具(&T)", ""},
    {"backuping", "备份还原(&B)", ""},
    {"configbackuping", "配置备份(&C)", ""},
    {"configrestoring", "配置还原(&D)", ""},
    {"stylebackuping", "样式备份(&S)", ""},
    {"stylerestoring", "样式还原(&T)", ""},
    {"xabletool", "版本兼容(&A)", ""},
    {"randversionx", "旧版本rand文件升级(&R)", ""},
    {"configupgrading", "旧版本配置升级(&C)", ""},
    {"newlineconverting", "换行转换(&N)", ""},
    {"setting", "设置(&S)", ""},
    {"passtimesetting", "超时设置(&T)", ""},
    {"waitpageshowing", "等待界面(&W)", ""},
    {"showwaitpageasmaking", "生成随机数时显示等待界面(&M)", ""},
    {"showwaitpageasdealing", "处理记录数据时显示等待界面(&D)", ""},
    {"showinghelper", "显示助手(&H)", ""},
    {"defaultsetting", "默认设置(&D)", ""},
    {"defaultmode", "默认生成模式(&M)", ""},
    {"defaultconfig", "默认配置(&C)", ""},
    {"defaultstyle", "默认样式(&M)", ""},
    {"showingfloat", "显示悬浮窗(&F)", ""},
    {"helpx", "帮助(&H)", ""},
    {"about", "关于(&A)", "F11"},
    {"helping", "使用帮助(&H)", "F12"},
    {"softmicroblog", "官方微博(&M)", "F10"},
    {"softblog", "官方博客(&B)", ""},
    {"softvideo", "官方视频教程(&V)", ""},
};

}  // namespace

// Lets ModeKind be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ModeKind)

class TestModeFrame : public QObject {
    Q_OBJECT
    ShellFixture fixture;
    // The exclusion table the environment hands to windows; exclusionGoesToTheTable reads entries
    // back from it.
    std::unique_ptr<AdvancedTable> advanced;
    std::unique_ptr<ModeWindows> windows;
    // Built in init from the record window and the fixture's services, and replaced in
    // helperItemFollowsToggle.
    std::unique_ptr<ModeEnvironment> environment;
    // Owns every window a test makes; windows only receives raw pointers from make.
    std::vector<std::unique_ptr<TestModeWindow>> made;
    FlippingCompanions companions;
    // Counts quitRequested emissions, reset to zero in init.
    int quits = 0;

    // Builds a window of the given kind from its ModeInfo and registers it without showing it.
    TestModeWindow* make(ModeKind kind) {
        made.push_back(std::make_unique<TestModeWindow>(*environment, ModeInfos::of(kind)));
        windows->add(made.back().get());
        return made.back().get();
    }
    // Shows the window and waits for activation; returns nullptr when the window never becomes
    // active, so the caller's QVERIFY fails instead of key clicks going to an inactive window.
    TestModeWindow* shown(ModeKind kind) {
        TestModeWindow* window = make(kind);
        windows->show(window);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

private Q_SLOTS:
    // Drops windows from the previous test, then opens the record window before building the
    // environment, because the environment is wired to that record window.
    void init() {
        made.clear();
        windows.reset();
        fixture.reset();
        ShellFixture::clearProgramFolder();
        RecordWindow& record = fixture.open();
        advanced = std::make_unique<AdvancedTable>();
        quits = 0;
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, fixture.services, *advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        QObject::connect(windows.get(), &ModeWindows::quitRequested, [this] { ++quits; });
    }
    void cleanup() {
        made.clear();
        windows.reset();
    }

    // One data row per kRangeItems entry, named by the item's object name; captions are read as
    // UTF-8 because they hold Chinese text.
    void rangeMenuItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        for (const ItemRow& row : kRangeItems)
            QTest::newRow(row.name) << QString(row.name) << QString::fromUtf8(row.caption)
                                    << QString(row.shortcut);
    }
    void rangeMenuItems() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        ModeWindow* window = make(ModeKind::Range);
        QAction* item = window->menus().action(name);
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), caption);
        // PortableText keeps the comparison independent of platform key names; an item without a
        // shortcut gives an empty string.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
    }

    // Where the ten menu bars differ. An empty caption: the item does not exist in that window.
    void menuDifferences_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        using K = ModeKind;
        QTest::newRow("list config") << K::List << "xconfig"
                                     << "配置(&T)";
        QTest::newRow("password config") << K::Password << "xconfig"
                                         << "配置(&T)";
        QTest::newRow("arithmetic config") << K::Arithmetic << "xconfig"
                                           << "配置(&T)";
        QTest::newRow("equation config") << K::Equation << "xconfig"
                                         << "配置(&T)";
        QTest::newRow("combination config") << K::Combination << "xconfig"
                                            << "配置(C)";
        QTest::newRow("multi helper") << K::MultiDimension << "showinghelper"
                                      << "显示助手(&S)";
        QTest::newRow("combination helper") << K::Combination << "showinghelper"
                                            << "显示助手(&S)";
        QTest::newRow("file helper") << K::File << "showinghelper"
                                     << "显示助手(&H)";
        QTest::newRow("password math") << K::Password << "mathtesting"
                                       << "出题模式(&M)";
        QTest::newRow("arithmetic math") << K::Arithmetic << "mathcalculating"
                                         << "出题模式(&M)";
        // The arithmetic window uses mathcalculating for this caption, so mathtesting is absent
        // there.
        QTest::newRow("arithmetic no mathtesting") << K::Arithmetic << "mathtesting"
                                                   << "";
        QTest::newRow("equation math") << K::Equation << "mathcalculating"
                                       << "出题模式(&M)";
        QTest::newRow("image math") << K::Image << "mathtesting"
                                    << "出题模式(&T)";
        QTest::newRow("file no adding") << K::File << "configadding"
                                        << "";
        QTest::newRow("image no adding") << K::Image << "configadding"
                                         << "";
        // newline7 does not exist in the audio window.
        QTest::newRow("audio no newline7") << K::Audio << "newline7"
                                           << "";
        QTest::newRow("arithmetic adding") << K::Arithmetic << "configadding"
                                           << "添加当前配置(&A)";
        QTest::newRow("arithmetic no animation") << K::Arithmetic << "xanimate"
                                                 << "";
        QTest::newRow("equation no animation") << K::Equation << "xanimate"
                                               << "";
        QTest::newRow("file no animation") << K::File << "xanimate"
                                           << "";
        QTest::newRow("combination animation") << K::Combination << "xanimate"
                                               << "动画(D)";
        QTest::newRow("file keeps tools") << K::File << "randversionx"
                                          << "旧版本rand文件升级(&R)";
    }
    // An empty caption asserts the item is absent; otherwise it must exist with exactly that
    // caption.
    void menuDifferences() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ModeWindow* window = make(kind);
        QAction* item = window->menus().action(name);
        if (caption.isEmpty()) {
            QVERIFY(item == nullptr);
        } else {
            QVERIFY(item != nullptr);
            QCOMPARE(item->text(), caption);
        }
    }

    // Per kind: window title, mode tag, generate button text and generate key; the image window
    // has an empty tag and the equation window uses F3 instead of F1.
    void windowTable_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("range") << ModeKind::Range << "Zorvane V1.7 [范围模式]"
                               << "fwmode"
                               << "生成随机数" << int(Qt::Key_F1);
        QTest::newRow("combination") << ModeKind::Combination << "Zorvane V1.7 [组合模式]"
                                     << "cpmode"
                                     << "生成随机数" << int(Qt::Key_F1);
        QTest::newRow("arithmetic") << ModeKind::Arithmetic << "Zorvane V1.7 [四则运算模式]"
                                    << "fcmode"
                                    << "开始" << int(Qt::Key_F1);
        QTest::newRow("equation") << ModeKind::Equation << "Zorvane V1.7 [一次方程模式]"
                                  << "eqmode"
                                  << "开始" << int(Qt::Key_F3);
        QTest::newRow("image") << ModeKind::Image << "Zorvane V1.7 [图片模式]"
                               << ""
                               << "开始" << int(Qt::Key_F1);
    }
    void windowTable() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        QFETCH(QString, button);
        QFETCH(int, key);
        ModeWindow* window = make(kind);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->modeTag(), tag);
        QCOMPARE(window->randombotton()->text(), button);
        QCOMPARE(window->info().generateKey(), key);
        // Every window shares the same background colour, RGB 210, 234, 255.
        QCOMPARE(window->palette().color(QPalette::Window), QColor(210, 234, 255));
        // Every window's own mode item is checked and stays so when chosen.
        QAction* own = window->menus().action(window->info().menuName);
        QVERIFY(own->isChecked());
        // Triggering the already checked own item must not uncheck it.
        own->trigger();
        QVERIFY(own->isChecked());
    }

    // Items resolve alike in every window: each help and colour item does what its caption says.
    void resolvedCommands_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        QTest::newRow("range about") << ModeKind::Range << "about"
                                     << "about"
                                     << "";
        QTest::newRow("range helping") << ModeKind::Range << "helping"
                                       << "help"
                                       << "";
        QTest::newRow("arithmetic about") << ModeKind::Arithmetic << "about"
                                          << "about"
                                          << "";
        QTest::newRow("file helping") << ModeKind::File << "helping"
                                      << "help"
                                      << "";
        QTest::newRow("equation about") << ModeKind::Equation << "about"
                                        << "about"
                                        << "";
        QTest::newRow("range font colour") << ModeKind::Range << "pertimesetsfontcolor"
                                           << "colourAnimation"
                                           << "RandomValueFontColor";
        QTest::newRow("combination font colour") << ModeKind::Combination << "pertimesetsfontcolor"
                                                 << "colourAnimation"
                                                 << "RandomValueFontColor";
        QTest::newRow("combination record background") << ModeKind::Combination << "pertimesetrbgcolor"
                                                       << "colourAnimation"
                                                       << "RandRecordBgColor";
        QTest::newRow("configuration center") << ModeKind::List << "configmanaging"
                                              << "configmanaging"
                                              << "";
    }
    // Each item triggers exactly one commandRequested; argument 1 is the command name and argument
    // 2 its argument, empty for help and about, the setting key for colour animations.
    void resolvedCommands() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, item);
        QFETCH(QString, command);
        QFETCH(QString, argument);
        ModeWindow* window = make(kind);
        QSignalSpy spy(windows.get(), &ModeWindows::commandRequested);
        window->menus().action(item)->trigger();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), command);
        QCOMPARE(spy.at(0).at(2).toString(), argument);
    }

    // A configuration entry inserted before configEnd with an underscore in its text emits
    // configEntry with that text; triggering the menu's own action adds nothing, so exactly one
    // signal arrives.
    void configEntryNeedsUnderscore() {
        ModeWindow* window = make(ModeKind::Range);
        QMenu* config = window->menus().menu("xconfig");
        auto* entry = new QAction("我的配置_2", config);
        config->insertAction(window->menus().configEnd(), entry);
        QSignalSpy spy(windows.get(), &ModeWindows::commandRequested);
        entry->trigger();
        config->menuAction()->trigger();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QString("configEntry"));
        QCOMPARE(spy.at(0).at(2).toString(), QString("我的配置_2"));
    }

    void switchingHidesAndShows() {
        ModeWindow* range = make(ModeKind::Range);
        ModeWindow* list = make(ModeKind::List);
        // Every change of the showing window is announced, and only those.
        QSignalSpy changed(windows.get(), &ModeWindows::currentChanged);
        // Collects the window carried by each currentChanged emission, in order.
        const auto announced = [&changed] {
            QList<ModeWindow*> shown;
            for (const QList<QVariant>& arguments : std::as_const(changed))
                shown.append(arguments.at(0).value<ModeWindow*>());
            return shown;
        };
        // Showing range, then choosing the list item, hides range and shows list.
        windows->show(range);
        range->menus().action("ljmode")->trigger();
        QVERIFY(!range->isVisible());
        QVERIFY(list->isVisible());
        QCOMPARE(windows->current(), list);
        // Own item and a window that does not exist change nothing.
        list->menus().action("ljmode")->trigger();
        // No multi-dimension window was made, so dwmode leaves list current.
        list->menus().action("dwmode")->trigger();
        QCOMPARE(windows->current(), list);
        QVERIFY(list->isVisible());
        list->menus().action("fwmode")->trigger();
        QCOMPARE(windows->current(), range);
        QVERIFY(range->isVisible() && !list->isVisible());
        // Three announcements: the first show, the switch to list and the switch back; the two
        // triggers that changed nothing announced nothing.
        QCOMPARE(announced(), (QList<ModeWindow*>{range, list, range}));
    }

    // softquery.ini names the first window; one that does not exist (yet) or no tag at all shows the
    // range window.
    void defaultMode_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<ModeKind>("shown");
        QTest::newRow("no file") << "" << ModeKind::Range;
        // Lines end in CRLF.
        QTest::newRow("combination") << "[mode]\r\ndefault=cpmode\r\n" << ModeKind::Combination;
        QTest::newRow("keys in any case") << "[MODE]\r\nDefault=ljmode\r\n" << ModeKind::List;
        // eqmode names a window that this test does not make, so the range window is shown.
        QTest::newRow("no such window yet") << "[mode]\r\ndefault=eqmode\r\n" << ModeKind::Range;
        QTest::newRow("unknown tag") << "[mode]\r\ndefault=xxmode\r\n" << ModeKind::Range;
    }
    // Writes softquery.ini only when the row gives content, then makes just the range, list and
    // combination windows before asking for the default.
    void defaultMode() {
        QFETCH(QString, ini);
        QFETCH(ModeKind, shown);
        if (!ini.isEmpty())
            ShellFixture::writeFile("softquery.ini", ini.toUtf8());
        for (ModeKind kind : {ModeKind::Range, ModeKind::List, ModeKind::Combination})
            make(kind);
        windows->showDefault();
        QCOMPARE(windows->current(), windows->window(shown));
        QVERIFY(windows->current()->isVisible());
    }

    // With every window made, each of the ten mode tags the settings dialog writes shows its own window.
    void defaultModeEveryTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<ModeKind>("shown");
        // One row per ModeInfos entry, using its menuName both as the row name and as the tag
        // written into softquery.ini.
        for (const ModeInfo& info : ModeInfos::all())
            QTest::newRow(qPrintable(info.menuName)) << info.menuName << info.kind;
    }
    void defaultModeEveryTag() {
        QFETCH(QString, tag);
        QFETCH(ModeKind, shown);
        ShellFixture::writeFile("softquery.ini", ("[mode]\r\ndefault=" + tag + "\r\n").toUtf8());
        for (const ModeInfo& info : ModeInfos::all())
            make(info.kind);
        windows->showDefault();
        QCOMPARE(windows->current(), windows->window(shown));
    }

    void placement_data() {
        QTest::addColumn<QSize>("mode");
        QTest::addColumn<QSize>("companion");
        QTest::addColumn<QPoint>("modeAt");
        QTest::addColumn<QPoint>("companionAt");
        // Screen 1280×900, mode 400×300, companion 500×400: mode x = (1280 − 400) / 2 = 440, pair
        // height 700 gives mode y = (900 − 700) / 2 = 100, companion x = (1280 − 500) / 2 = 390
        // and companion y = 100 + 300 = 400.
        QTest::newRow("even sizes") << QSize(400, 300) << QSize(500, 400) << QPoint(440, 100)
                                    << QPoint(390, 400);
        // (1280 − 403) / 2 = 438.5, which rounds to the even 438.
        QTest::newRow("half rounds down to even")
            << QSize(403, 301) << QSize(500, 400) << QPoint(438, 100) << QPoint(390, 400);
        // (1280 − 401) / 2 = 439.5 rounds to the even 440, and (900 − 703) / 2 = 98.5 rounds to
        // 98.
        QTest::newRow("half rounds up to even")
            << QSize(401, 303) << QSize(501, 400) << QPoint(440, 98) << QPoint(390, 402);
    }
    void placement() {
        QFETCH(QSize, mode);
        QFETCH(QSize, companion);
        QFETCH(QPoint, modeAt);
        QFETCH(QPoint, companionAt);
        // The mode window is placed above and the companion below, both centred on the given
        // screen rectangle.
        const PairPlacement placed = placePair(QRect(0, 0, 1280, 900), mode, companion);
        QCOMPARE(placed.mode, modeAt);
        QCOMPARE(placed.companion, companionAt);
        // A screen that does not start at the origin shifts the pair with it.
        QCOMPARE(placePair(QRect(1280, 0, 1280, 900), mode, companion).mode, modeAt + QPoint(1280, 0));
    }

    void placeAboveCentresHalvesToEven_data() {
        QTest::addColumn<QRect>("below");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        // x = 100 + (500 − 400) / 2 = 150, and y = 400 − 200 = 200, so the window's bottom meets
        // the top of the rectangle below.
        QTest::newRow("even spare") << QRect(100, 400, 500, 300) << QSize(400, 200) << QPoint(150, 200);
        // 100 + (505 − 500) / 2 = 102.5 rounds to the even 102.
        QTest::newRow("2.5 rounds to 2") << QRect(100, 400, 505, 300) << QSize(500, 200) << QPoint(102, 200);
        QTest::newRow("3.5 rounds to 4") << QRect(100, 400, 507, 300) << QSize(500, 200) << QPoint(104, 200);
        QTest::newRow("wider window, -3.5 to -4")
            << QRect(100, 400, 500, 300) << QSize(507, 200) << QPoint(96, 200);
    }
    void placeAboveCentresHalvesToEven() {
        QFETCH(QRect, below);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QCOMPARE(placeAbove(below, size), at);
    }

    // "对接" stacks the first showing range, list, multi-dimension or password window over the record
    // window in the middle of the screen; with the combination window alone nothing moves.
    void dockingStacksThePair() {
        RecordWindow& record = *fixture.window;
        ModeWindow* combination = make(ModeKind::Combination);
        windows->show(combination);
        record.move(10, 500);
        combination->move(30, 20);
        // Gives the event loop time to apply the moves before docking reads positions.
        QTest::qWait(10);
        record.menus().dock->trigger();
        // With only the combination window showing, docking moves neither window.
        QCOMPARE(record.pos(), QPoint(10, 500));
        QCOMPARE(combination->pos(), QPoint(30, 20));

        ModeWindow* password = make(ModeKind::Password);
        windows->switchTo("pwmode");
        record.move(10, 500);
        password->move(30, 20);
        QTest::qWait(10);
        record.menus().dock->trigger();
        // The expected spots come from placePair with the password window as the mode window and
        // the record window as the companion, on the record window's screen.
        const PairPlacement expected = placePair(
            record.screen()->geometry(), password->frameGeometry().size(), record.frameGeometry().size());
        QCOMPARE(password->pos(), expected.mode);
        QCOMPARE(record.pos(), expected.companion);
    }

    void attachingLeavesTheCombinationWindow() {
        RecordWindow& record = *fixture.window;
        ModeWindow* combination = make(ModeKind::Combination);
        windows->show(combination);
        combination->move(30, 20);
        // Turns on attaching, after which moving the record window must still leave the
        // combination window where it was.
        record.menus().adhere->trigger();
        QVERIFY(record.attaching());
        record.move(200, 450);
        QTest::qWait(20);
        QCOMPARE(combination->pos(), QPoint(30, 20));
        record.menus().adhere->trigger();
    }

    void showPlacesThePair() {
        ModeWindow* range = make(ModeKind::Range);
        windows->show(range);
        RecordWindow& record = *fixture.window;
        QVERIFY(record.isVisible());
        // Showing a mode window also shows the record window and places the pair as placePair
        // computes for the mode window's screen.
        const PairPlacement expected = placePair(range->screen()->geometry(), range->frameGeometry().size(),
                                                 record.frameGeometry().size());
        QCOMPARE(range->pos(), expected.mode);
        QCOMPARE(record.pos(), expected.companion);
        // Focus starts on the randomnewline check box.
        QCOMPARE(range->focusWidget(), range->findChild<QWidget*>("randomnewline"));
    }

    void alertGesturesThenWarns() {
        IHelp& help = fixture.window->help();
        // Turns the helper on and points the help at the recording helper, so its calls can be
        // read back.
        help.UseHelper = true;
        help.ICCE = fixture.services.helper.get();
        TestModeWindow* window = make(ModeKind::Range);
        window->failure = "最小值不能为空！";
        QVERIFY(!window->generate());
        auto& helper = static_cast<RecordingHelperCharacter&>(*fixture.services.helper);
        // A failed check stops the helper, plays its Alert animation, records Alert as the current
        // action and shows exactly one warning box titled 警告 with the check's message, without
        // starting generation.
        QCOMPARE(helper.calls, QStringList({"stop", "play:Alert"}));
        QCOMPARE(help.ICR, QString("Alert"));
        QCOMPARE(fixture.dialogs().shown.size(), 1);
        QCOMPARE(fixture.dialogs().shown[0].icon, QMessageBox::Warning);
        QCOMPARE(fixture.dialogs().messages(), QStringList({"警告|最小值不能为空！"}));
        QVERIFY(!fixture.window->generation().isRunning());
    }

    // The generate key works from the grid, the check box and the edit alike; the equation window
    // answers F3 instead of F1.
    void generateKeyFromAnyControl_data() {
        QTest::addColumn<ModeKind>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::newRow("range, grid") << ModeKind::Range << "grid" << int(Qt::Key_F1);
        QTest::newRow("range, check box") << ModeKind::Range << "randomnewline" << int(Qt::Key_F1);
        QTest::newRow("range, edit") << ModeKind::Range << "smallvalue" << int(Qt::Key_F1);
        QTest::newRow("equation, edit") << ModeKind::Equation << "smallvalue" << int(Qt::Key_F3);
    }
    void generateKeyFromAnyControl() {
        QFETCH(ModeKind, kind);
        QFETCH(QString, control);
        QFETCH(int, key);
        TestModeWindow* window = shown(kind);
        QVERIFY(window != nullptr);
        window->failure = "不行";
        auto* widget = window->findChild<QWidget*>(control);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key));
        // One check call shows that the key press made exactly one generation attempt, which
        // stopped at the failing check.
        QCOMPARE(window->checks, 1);
        QCOMPARE(fixture.dialogs().messages(), QStringList({"警告|不行"}));
    }

    void generateRunsTheJobWithWindowDisabled() {
        TestModeWindow* window = shown(ModeKind::Range);
        QVERIFY(window != nullptr);
        // No failure is set, so the check passes and the job runs.
        QTest::keyClick(window->findChild<QWidget*>("grid"), Qt::Key_F1);
        QCOMPARE(window->checks, 1);
        // The job is announced with the window's mode tag.
        QCOMPARE(fixture.window->signalling().modeTag, QString("fwmode"));
        // Waits up to 20 seconds for the job to finish and the window to be enabled again.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.window->generation().isRunning(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 20000);
        QVERIFY(!window->enabledWhileReading);
        const int value = fixture.window->randomvalue()->wholeText().toInt();
        QVERIFY(value >= 1 && value <= 10);
    }

    // pressGenerate runs the check on the current range window but not on the image window, so
    // only some windows take the record window's generate key.
    void recordF1PressesJobWindowsOnly() {
        TestModeWindow* range = make(ModeKind::Range);
        TestModeWindow* image = make(ModeKind::Image);
        range->failure = image->failure = "x";
        windows->show(image);
        windows->pressGenerate();
        QCOMPARE(image->checks, 0);
        windows->switchTo("fwmode");
        windows->pressGenerate();
        QCOMPARE(range->checks, 1);
    }

    void waitPageItemsShared() {
        ModeWindow* range = make(ModeKind::Range);
        ModeWindow* list = make(ModeKind::List);
        QVERIFY(!list->menus().action("showwaitpageasmaking")->isChecked());
        // Choosing the item in one window sets the program's switch and checks the same item in
        // every window.
        range->menus().action("showwaitpageasmaking")->trigger();
        QVERIFY(fixture.window->signalling().waitPages.Making);
        QVERIFY(list->menus().action("showwaitpageasmaking")->isChecked());
        QVERIFY(range->menus().action("showwaitpageasmaking")->isChecked());
        QVERIFY(!list->menus().action("showwaitpageasdealing")->isChecked());
        list->menus().action("showwaitpageasdealing")->trigger();
        QVERIFY(range->menus().action("showwaitpageasdealing")->isChecked());
        // A window made later starts with the program's switches.
        QVERIFY(make(ModeKind::Password)->menus().action("showwaitpageasmaking")->isChecked());
        // Three range, list and password windows, so three actions share the making item.
        QCOMPARE(windows->waitPageMenu().Making.size(), 3);
    }

    void helperItemFollowsToggle() {
        // The new environment copies every member of the old one but swaps in FlippingCompanions;
        // the argument is built before reset deletes the old one.
        const ModeEnvironment& real = *environment;
        environment.reset(new ModeEnvironment{real.services, real.advanced, real.help, real.generation,
                                              real.signalling, companions, real.record});
        windows = std::make_unique<ModeWindows>(*environment);
        ModeWindow* range = make(ModeKind::Range);
        ModeWindow* list = make(ModeKind::List);
        list->menus().action("showinghelper")->trigger();
        // Toggling in the list window checks the item in the range window too, and toggling again
        // unchecks both.
        QVERIFY(range->menus().action("showinghelper")->isChecked());
        range->menus().action("showinghelper")->trigger();
        QVERIFY(!list->menus().action("showinghelper")->isChecked());
        // A setting that stays off (it could not be saved) leaves the item unchecked.
        range->menus().action("showingfloat")->trigger();
        QVERIFY(!range->menus().action("showingfloat")->isChecked());
    }

    // Closing the shown window emits quitRequested exactly once.
    void closingEndsTheProgram() {
        ModeWindow* list = make(ModeKind::List);
        windows->show(list);
        list->close();
        QCOMPARE(quits, 1);
    }

    // Before the program folder is prepared the button has no icon and keeps its text; a window
    // made after preparation gets an icon, and setButtonImage reports false for a file that is not
    // there.
    void buttonImages() {
        ModeWindow* bare = make(ModeKind::Range);
        QVERIFY(bare->randombotton()->icon().isNull());
        QCOMPARE(bare->randombotton()->text(), QString("生成随机数"));
        QVERIFY(ProgramFolder::prepare(ProgramFolder::defaultShippedFolder()).ok);
        ModeWindow* dressed = make(ModeKind::List);
        QVERIFY(!dressed->randombotton()->icon().isNull());
        QVERIFY(ModeLook::setButtonImage(dressed->randombotton(), "ok.bmp"));
        QVERIFY(!ModeLook::setButtonImage(dressed->randombotton(), "missing.bmp"));
    }

    void exclusionGoesToTheTable() {
        ModeWindow* window = make(ModeKind::Range);
        window->addToExclusion(AdvancedContext::RangeNumbers, "5");
        window->addToExclusion(AdvancedContext::RangeNumbers, "7");
        // Each value is appended to the context's RemoveContent in order, exactly as two calls of
        // appendToRemoveContent starting from an empty string would give.
        QCOMPARE(advanced->entry(AdvancedContext::RangeNumbers).RemoveContent,
                 appendToRemoveContent(appendToRemoveContent("", "5"), "7"));
        window->addToExclusion(9, "1");  // no such context: ignored
    }
};

// The grid operations on a three-column file grid (number, name, path).
class TestGridSet : public QObject {
    Q_OBJECT
    static QStringList column(const QTableWidget& grid, int c) {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << GridSet::cellText(&grid, row, c);
        return texts;
    }
    // Sizes the grid to the names, puts each name in column 1 and lets renumber fill column 0.
    static void fill(QTableWidget& grid, const QStringList& names) {
        grid.setRowCount(int(names.size()));
        for (int row = 0; row < names.size(); ++row)
            GridSet::setCellText(&grid, row, 1, names[row]);
        GridSet::renumber(&grid);
    }

private Q_SLOTS:
    // Row numbers are one-based: row 2 of a, b, c deletes b. Row 0 and a row past the end leave
    // the grid unchanged; deleting the only row leaves one blank row with no number.
    void delRow_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::newRow("middle of three")
            << QStringList{"a", "b", "c"} << 2 << QStringList{"1", "2"} << QStringList{"a", "c"};
        QTest::newRow("last of two") << QStringList{"a", "b"} << 2 << QStringList{"1"} << QStringList{"a"};
        QTest::newRow("only row empties") << QStringList{"a"} << 1 << QStringList{""} << QStringList{""};
        QTest::newRow("no such row") << QStringList{"a", "b"} << 3 << QStringList{"1", "2"}
                                     << QStringList{"a", "b"};
        QTest::newRow("header row") << QStringList{"a", "b"} << 0 << QStringList{"1", "2"}
                                    << QStringList{"a", "b"};
    }
    void delRow() {
        QFETCH(QStringList, names);
        QFETCH(int, row);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, namesAfter);
        QTableWidget grid(0, 3);
        fill(grid, names);
        GridSet::deleteRow(row, &grid);
        QCOMPARE(column(grid, 0), numbers);
        QCOMPARE(column(grid, 1), namesAfter);
    }

    // Clearing leaves one blank row, so an emptied grid always has one row.
    void clearLeavesOneBlankRow() {
        QTableWidget grid(0, 3);
        fill(grid, {"a", "b"});
        GridSet::clearRows(&grid);
        QCOMPARE(grid.rowCount(), 1);
        QVERIFY(GridSet::isEmpty(&grid));
        QCOMPARE(GridSet::cellText(&grid, 0, 1), QString());
    }

    // An empty choice adds nothing; the first three files fill the blank row and then add rows,
    // putting the file name in column 1 and the full path in column 2.
    void addFiles() {
        QTableWidget grid(1, 3);
        GridSet::addChosenFiles([] { return QStringList(); }, &grid);
        QCOMPARE(grid.rowCount(), 1);
        QVERIFY(GridSet::isEmpty(&grid));

        const QStringList three = {"/d/a.txt", "/d/b.png", "/e/a.txt"};
        GridSet::addChosenFiles([&] { return three; }, &grid);
        QCOMPARE(column(grid, 0), QStringList({"1", "2", "3"}));
        QCOMPARE(column(grid, 1), QStringList({"a.txt", "b.png", "a.txt"}));
        QCOMPARE(column(grid, 2), three);

        // A path already present is added again as a new fourth row.
        GridSet::addChosenFiles([] { return QStringList{"/d/a.txt"}; }, &grid);
        QCOMPARE(column(grid, 0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(GridSet::cellText(&grid, 3, 2), QString("/d/a.txt"));
    }
};

// QApplication is needed because both test objects build widgets.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestModeFrame frame;
    TestGridSet grid;
    // qExec returns the number of failures, so OR-ing the two results is non-zero when either
    // object has a failure.
    return QTest::qExec(&frame, argc, argv) | QTest::qExec(&grid, argc, argv);
}
#include "test_mode_frame.moc"
