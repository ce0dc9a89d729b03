// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "common/Tags.h"
#include "platform/gui/MenuMnemonics.h"

// The window is the QObject parent, so this object is deleted with it. Menus with a null parent
// are appended to the bar in call order, which fixes their left-to-right order. The own-item
// lookup below must come after the building, because action() only finds names already registered.
ModeMenus::ModeMenus(QMainWindow* window, const ModeInfo& info) : QObject(window), m_window(window) {
    addModeMenu(info);
    addConfigMenu(info);
    if (info.hasAnimateMenu)
        addAnimateMenu();
    addToolsMenu();
    addSettingMenu(info);
    addHelpMenu();

    // The window's own mode item is checked and does nothing: a click must not clear its mark.
    if (QAction* own = action(info.menuName)) {
        own->setCheckable(true);
        own->setChecked(true);
        // Unchecking the item emits toggled, and the lambda re-checks it at once, so it always
        // shows as checked. Using `own` as the context object ends the connection when the action
        // is destroyed.
        connect(own, &QAction::toggled, own, [own] { own->setChecked(true); });
    }

    // Alt+C and Alt+D switch modes; "配置(&C)" and "动画(&D)" must not claim them as well.
    MenuMnemonics::dropClashingTitleMnemonics(window->menuBar());
}

// The first four mode items take Alt+B to Alt+E, and combination and the reading modes take
// Shift+F8 to Shift+F11. The math items have no shortcut. The math submenu's object name and
// caption come from `info`, so they can differ from window to window.
void ModeMenus::addModeMenu(const ModeInfo& info) {
    QMenu* mode = addMenu(nullptr, QStringLiteral("xxmode"), tr("模式(&M)"));
    addItem(mode, ModeTag::range(), tr("范围模式(&F)"), Qt::ALT | Qt::Key_B);
    addItem(mode, ModeTag::list(), tr("列举模式(&M)"), Qt::ALT | Qt::Key_C);
    addItem(mode, ModeTag::multiDimension(), tr("多维模式(&D)"), Qt::ALT | Qt::Key_D);
    addItem(mode, ModeTag::password(), tr("密码模式(&P)"), Qt::ALT | Qt::Key_E);
    addItem(mode, ModeTag::combination(), tr("组合模式(&C)"), Qt::SHIFT | Qt::Key_F8);
    QMenu* reading = addMenu(mode, QStringLiteral("filereading"), tr("读取模式(&I)"));
    addItem(reading, ModeTag::image(), tr("图片模式(&I)"), Qt::SHIFT | Qt::Key_F9);
    addItem(reading, ModeTag::audio(), tr("音频模式(&M)"), Qt::SHIFT | Qt::Key_F10);
    addItem(reading, ModeTag::file(), tr("文件模式(&F)"), Qt::SHIFT | Qt::Key_F11);
    QMenu* math = addMenu(mode, info.mathMenuName, ModeInfo::shown(info.mathCaption));
    addItem(math, ModeTag::arithmetic(), tr("四则运算模式(&C)"));
    addItem(math, ModeTag::equations(), tr("一次方程模式(&E)"));
}

// The configuration entries go between the separators "newline5" and "newline6".
void ModeMenus::addConfigMenu(const ModeInfo& info) {
    // The two separators start with nothing between them. configStart() and configEnd() find them
    // by name, so that configuration entries can be inserted between them later.
    QMenu* config = addMenu(nullptr, QStringLiteral("xconfig"), ModeInfo::shown(info.configCaption));
    addSeparator(config, QStringLiteral("newline5"));
    addSeparator(config, QStringLiteral("newline6"));
    addItem(config, QStringLiteral("configmanaging"), tr("配置中心(&M)"));
    // Without hasConfigAdding, "newline7" and "configadding" are never registered, and action()
    // returns nullptr for them.
    if (info.hasConfigAdding) {
        addSeparator(config, QStringLiteral("newline7"));
        addItem(config, QStringLiteral("configadding"), tr("添加当前配置(&A)"));
    }
}

// Built only when info.hasAnimateMenu is set, so in other windows lookups of these names return
// nullptr. The four colour item names are the keys that colourSetting maps.
void ModeMenus::addAnimateMenu() {
    QMenu* animate = addMenu(nullptr, QStringLiteral("xanimate"), tr("动画(&D)"));
    QMenu* making = addMenu(animate, QStringLiteral("makingframe"), tr("生成框(&M)"));
    addItem(making, QStringLiteral("pertimesetsfontcolor"), tr("字体颜色动画(&F)"));
    addItem(making, QStringLiteral("pertimesetsbgcolor"), tr("背景颜色动画(&B)"));
    QMenu* recording = addMenu(animate, QStringLiteral("recordingframe"), tr("记录框(&R)"));
    addItem(recording, QStringLiteral("pertimesetrfontcolor"), tr("字体颜色动画(&F)"));
    addItem(recording, QStringLiteral("pertimesetrbgcolor"), tr("背景颜色动画(&B)"));
    QMenu* making2 = addMenu(animate, QStringLiteral("randmaking"), tr("随机数生成(&M)"));
    addItem(making2, QStringLiteral("inmakinganimate"), tr("生成过程动画(&P)"));
    addItem(making2, QStringLiteral("autorandanimate"), tr("自动生成随机数动画(&A)"));
    addItem(animate, QStringLiteral("soundanimate"), tr("声音动画(&S)"));
}

void ModeMenus::addToolsMenu() {
    QMenu* tools = addMenu(nullptr, QStringLiteral("xtools"), tr("工具(&T)"));
    QMenu* backup = addMenu(tools, QStringLiteral("backuping"), tr("备份还原(&B)"));
    addItem(backup, QStringLiteral("configbackuping"), tr("配置备份(&C)"));
    addItem(backup, QStringLiteral("configrestoring"), tr("配置还原(&D)"));
    addItem(backup, QStringLiteral("stylebackuping"), tr("样式备份(&S)"));
    addItem(backup, QStringLiteral("stylerestoring"), tr("样式还原(&T)"));
    QMenu* able = addMenu(tools, QStringLiteral("xabletool"), tr("版本兼容(&A)"));
    addItem(able, QStringLiteral("randversionx"), tr("旧版本rand文件升级(&R)"));
    addItem(able, QStringLiteral("configupgrading"), tr("旧版本配置升级(&C)"));
    addItem(tools, QStringLiteral("newlineconverting"), tr("换行转换(&N)"));
}

void ModeMenus::addSettingMenu(const ModeInfo& info) {
    QMenu* setting = addMenu(nullptr, QStringLiteral("setting"), tr("设置(&S)"));
    addItem(setting, QStringLiteral("passtimesetting"), tr("超时设置(&T)"));
    QMenu* wait = addMenu(setting, QStringLiteral("waitpageshowing"), tr("等待界面(&W)"));
    // addItem returns the action, so it can be made checkable inline. The checked state is not set
    // here.
    addItem(wait, QStringLiteral("showwaitpageasmaking"), tr("生成随机数时显示等待界面(&M)"))
        ->setCheckable(true);
    addItem(wait, QStringLiteral("showwaitpageasdealing"), tr("处理记录数据时显示等待界面(&D)"))
        ->setCheckable(true);
    addItem(setting, QStringLiteral("showinghelper"), ModeInfo::shown(info.helperCaption))
        ->setCheckable(true);
    QMenu* defaults = addMenu(setting, QStringLiteral("defaultsetting"), tr("默认设置(&D)"));
    addItem(defaults, QStringLiteral("defaultmode"), tr("默认生成模式(&M)"));
    addItem(defaults, QStringLiteral("defaultconfig"), tr("默认配置(&C)"));
    addItem(defaults, QStringLiteral("defaultstyle"), tr("默认样式(&M)"));
    addItem(setting, QStringLiteral("showingfloat"), tr("显示悬浮窗(&F)"))->setCheckable(true);
}

void ModeMenus::addHelpMenu() {
    QMenu* help = addMenu(nullptr, QStringLiteral("helpx"), tr("帮助(&H)"));
    // F10, F11 and F12 without a modifier differ from the Shift+F10 and Shift+F11 of the mode
    // menu, so the help items and the reading modes do not share keys.
    addItem(help, QStringLiteral("about"), tr("关于(&A)"), Qt::Key_F11);
    addSeparator(help, QStringLiteral("newline8"));
    addItem(help, QStringLiteral("helping"), tr("使用帮助(&H)"), Qt::Key_F12);
    addSeparator(help, QStringLiteral("newline9"));
    addItem(help, QStringLiteral("softmicroblog"), tr("官方微博(&M)"), Qt::Key_F10);
    addItem(help, QStringLiteral("softblog"), tr("官方博客(&B)"));
    addItem(help, QStringLiteral("softvideo"), tr("官方视频教程(&V)"));
}

// A null parent puts the menu on the window's bar. The menu and its menuAction both take `name`,
// and the action goes into m_actions and m_items, so a submenu entry is found by action() and
// listed by items() like any item. QHash::insert replaces, so with a repeated name the later entry
// wins.
QMenu* ModeMenus::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : m_window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    m_actions.insert(name, menu->menuAction());
    m_items.append(menu->menuAction());
    return menu;
}

QAction* ModeMenus::addItem(QMenu* parent, const QString& name, const QString& caption,
                            const QKeySequence& key) {
    QAction* item = parent->addAction(caption);
    item->setObjectName(name);
    // The default empty sequence leaves the action with no shortcut.
    if (!key.isEmpty())
        item->setShortcut(key);
    m_actions.insert(name, item);
    m_items.append(item);
    return item;
}

// Separators are registered by name like items, so they can serve as insertion anchors.
QAction* ModeMenus::addSeparator(QMenu* parent, const QString& name) {
    QAction* separator = parent->addSeparator();
    separator->setObjectName(name);
    m_actions.insert(name, separator);
    m_items.append(separator);
    return separator;
}

QString ModeMenus::colourSetting(const QString& item) {
    static const QHash<QString, QString> settings = {
        {QStringLiteral("pertimesetsfontcolor"), QStringLiteral("RandomValueFontColor")},
        {QStringLiteral("pertimesetsbgcolor"), QStringLiteral("RandomValueBgColor")},
        {QStringLiteral("pertimesetrfontcolor"), QStringLiteral("RandRecordFontColor")},
        {QStringLiteral("pertimesetrbgcolor"), QStringLiteral("RandRecordBgColor")},
    };
    // An unknown item returns an empty QString, which is QHash::value's default.
    return settings.value(item);
}

// "about" maps to "about", "helping" maps to "help", and any other item maps to a null QString.
QString ModeMenus::helpCommand(const QString& item) {
    if (item == QLatin1String("about"))
        return QStringLiteral("about");
    return item == QLatin1String("helping") ? QStringLiteral("help") : QString();
}
