// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "common/Tags.h"

// Builds the menu bar left to right (mode, config, optional animate, tools, setting, help). Every
// menu, item and separator is registered under its objectName so it can be looked up later. The
// object is parented to the window and is deleted with it.
ModeMenus::ModeMenus(QMainWindow* window, const ModeInfo& info) : QObject(window), m_window(window) {
    const bool noAnimate = !info.hasAnimateMenu;

    // A null parent puts the menu on the window's menu bar; otherwise it becomes a submenu.
    QMenu* mode = addMenu(nullptr, QStringLiteral("xxmode"), QStringLiteral("模式(&M)"));
    addItem(mode, ModeTag::range(), QStringLiteral("范围模式(&F)"), Qt::ALT | Qt::Key_B);
    addItem(mode, ModeTag::list(), QStringLiteral("列举模式(&M)"), Qt::ALT | Qt::Key_C);
    addItem(mode, ModeTag::multiDimension(), QStringLiteral("多维模式(&D)"), Qt::ALT | Qt::Key_D);
    addItem(mode, ModeTag::password(), QStringLiteral("密码模式(&P)"), Qt::ALT | Qt::Key_E);
    addItem(mode, ModeTag::combination(), QStringLiteral("组合模式(&C)"), Qt::SHIFT | Qt::Key_F8);
    QMenu* reading = addMenu(mode, QStringLiteral("filereading"), QStringLiteral("读取模式(&I)"));
    addItem(reading, ModeTag::image(), QStringLiteral("图片模式(&I)"), Qt::SHIFT | Qt::Key_F9);
    addItem(reading, ModeTag::audio(), QStringLiteral("音频模式(&M)"), Qt::SHIFT | Qt::Key_F10);
    addItem(reading, ModeTag::file(), QStringLiteral("文件模式(&F)"), Qt::SHIFT | Qt::Key_F11);
    // The submenu's name and caption come from ModeInfo. Arithmetic, for example, gets
    // "mathcalculating" with "(&M)", while Range gets "mathtesting" with "(&T)".
    QMenu* math = addMenu(mode, info.mathMenuName, info.mathCaption);
    addItem(math, ModeTag::arithmetic(), QStringLiteral("四则运算模式(&C)"));
    addItem(math, ModeTag::equations(), QStringLiteral("一次方程模式(&E)"));

    QMenu* config = addMenu(nullptr, QStringLiteral("xconfig"), info.configCaption);
    // The two separators sit back to back at the top of the menu. They are registered by name like
    // the items.
    addSeparator(config, QStringLiteral("newline5"));
    addSeparator(config, QStringLiteral("newline6"));
    addItem(config, QStringLiteral("configmanaging"), QStringLiteral("配置中心(&M)"));
    // Only rows with configAdding get the separator and the item: the five generating modes plus
    // arithmetic and equation, but not image, audio or file.
    if (info.hasConfigAdding) {
        addSeparator(config, QStringLiteral("newline7"));
        addItem(config, QStringLiteral("configadding"), QStringLiteral("添加当前配置(&A)"));
    }

    // The whole animate menu exists only for the first five modes; in the other windows these
    // names are never registered.
    if (!noAnimate) {
        QMenu* animate = addMenu(nullptr, QStringLiteral("xanimate"), QStringLiteral("动画(&D)"));
        QMenu* making = addMenu(animate, QStringLiteral("makingframe"), QStringLiteral("生成框(&M)"));
        addItem(making, QStringLiteral("pertimesetsfontcolor"), QStringLiteral("字体颜色动画(&F)"));
        addItem(making, QStringLiteral("pertimesetsbgcolor"), QStringLiteral("背景颜色动画(&B)"));
        QMenu* recording = addMenu(animate, QStringLiteral("recordingframe"), QStringLiteral("记录框(&R)"));
        addItem(recording, QStringLiteral("pertimesetrfontcolor"), QStringLiteral("字体颜色动画(&F)"));
        addItem(recording, QStringLiteral("pertimesetrbgcolor"), QStringLiteral("背景颜色动画(&B)"));
        QMenu* making2 = addMenu(animate, QStringLiteral("randmaking"), QStringLiteral("随机数生成(&M)"));
        addItem(making2, QStringLiteral("inmakinganimate"), QStringLiteral("生成过程动画(&P)"));
        addItem(making2, QStringLiteral("autorandanimate"), QStringLiteral("自动生成随机数动画(&A)"));
        addItem(animate, QStringLiteral("soundanimate"), QStringLiteral("声音动画(&S)"));
    }

    QMenu* tools = addMenu(nullptr, QStringLiteral("xtools"), QStringLiteral("工具(&T)"));
    QMenu* backup = addMenu(tools, QStringLiteral("backuping"), QStringLiteral("备份还原(&B)"));
    addItem(backup, QStringLiteral("configbackuping"), QStringLiteral("配置备份(&C)"));
    addItem(backup, QStringLiteral("configrestoring"), QStringLiteral("配置还原(&D)"));
    addItem(backup, QStringLiteral("stylebackuping"), QStringLiteral("样式备份(&S)"));
    addItem(backup, QStringLiteral("stylerestoring"), QStringLiteral("样式还原(&T)"));
    QMenu* able = addMenu(tools, QStringLiteral("xabletool"), QStringLiteral("版本兼容(&A)"));
    addItem(able, QStringLiteral("randversionx"), QStringLiteral("旧版本rand文件升级(&R)"));
    addItem(able, QStringLiteral("configupgrading"), QStringLiteral("旧版本配置升级(&C)"));
    addItem(tools, QStringLiteral("newlineconverting"), QStringLiteral("换行转换(&N)"));

    QMenu* setting = addMenu(nullptr, QStringLiteral("setting"), QStringLiteral("设置(&S)"));
    addItem(setting, QStringLiteral("passtimesetting"), QStringLiteral("超时设置(&T)"));
    QMenu* wait = addMenu(setting, QStringLiteral("waitpageshowing"), QStringLiteral("等待界面(&W)"));
    addItem(wait, QStringLiteral("showwaitpageasmaking"), QStringLiteral("生成随机数时显示等待界面(&M)"))
        ->setCheckable(true);
    addItem(wait, QStringLiteral("showwaitpageasdealing"), QStringLiteral("处理记录数据时显示等待界面(&D)"))
        ->setCheckable(true);
    // Like the config and math captions, only the accelerator letter changes between windows.
    addItem(setting, QStringLiteral("showinghelper"), info.helperCaption)->setCheckable(true);
    QMenu* defaults = addMenu(setting, QStringLiteral("defaultsetting"), QStringLiteral("默认设置(&D)"));
    addItem(defaults, QStringLiteral("defaultmode"), QStringLiteral("默认生成模式(&M)"));
    addItem(defaults, QStringLiteral("defaultconfig"), QStringLiteral("默认配置(&C)"));
    addItem(defaults, QStringLiteral("defaultstyle"), QStringLiteral("默认样式(&M)"));
    addItem(setting, QStringLiteral("showingfloat"), QStringLiteral("显示悬浮窗(&F)"))->setCheckable(true);

    QMenu* help = addMenu(nullptr, QStringLiteral("helpx"), QStringLiteral("帮助(&H)"));
    addItem(help, QStringLiteral("about"), QStringLiteral("关于(&A)"), Qt::Key_F11);
    addSeparator(help, QStringLiteral("newline8"));
    addItem(help, QStringLiteral("helping"), QStringLiteral("使用帮助(&H)"), Qt::Key_F12);
    addSeparator(help, QStringLiteral("newline9"));
    addItem(help, QStringLiteral("softmicroblog"), QStringLiteral("官方微博(&M)"), Qt::Key_F10);
    addItem(help, QStringLiteral("softblog"), QStringLiteral("官方博客(&B)"));
    addItem(help, QStringLiteral("softvideo"), QStringLiteral("官方视频教程(&V)"));

    // The window's own mode item is checked and does nothing: a click must not clear its mark.
    if (QAction* own = action(info.menuName)) {
        own->setCheckable(true);
        own->setChecked(true);
        connect(own, &QAction::toggled, own, [own] { own->setChecked(true); });
    }
}

// Both the QMenu and its menuAction get the name, so lookups by that name find the entry inside
// its parent. QHash::insert replaces an existing key, so if a name is used twice, the later
// registration wins.
QMenu* ModeMenus::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : m_window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    m_actions.insert(name, menu->menuAction());
    m_items.append(menu->menuAction());
    return menu;
}

// The default empty key sequence leaves the item without a shortcut.
QAction* ModeMenus::addItem(QMenu* parent, const QString& name, const QString& caption,
                            const QKeySequence& key) {
    QAction* item = parent->addAction(caption);
    item->setObjectName(name);
    if (!key.isEmpty())
        item->setShortcut(key);
    m_actions.insert(name, item);
    m_items.append(item);
    return item;
}

// Separators are registered by name too, and they also take a place in m_items' insertion order.
QAction* ModeMenus::addSeparator(QMenu* parent, const QString& name) {
    QAction* separator = parent->addSeparator();
    separator->setObjectName(name);
    m_actions.insert(name, separator);
    m_items.append(separator);
    return separator;
}

// There is one entry per ModeInfo, in ModeKind order, so index i belongs to the ModeKind with
// value i. Each entry is whatever action() returns for that menu name.
QList<QAction*> ModeMenus::modeItems() const {
    QList<QAction*> items;
    for (const ModeInfo& info : ModeInfos::all())
        items.append(action(info.menuName));
    return items;
}

// Maps the four colour-animation items to their setting keys. Any other name gets an empty QString
// from value().
QString ModeMenus::colourSetting(const QString& item) {
    static const QHash<QString, QString> settings = {
        {QStringLiteral("pertimesetsfontcolor"), QStringLiteral("RandomValueFontColor")},
        {QStringLiteral("pertimesetsbgcolor"), QStringLiteral("RandomValueBgColor")},
        {QStringLiteral("pertimesetrfontcolor"), QStringLiteral("RandRecordFontColor")},
        {QStringLiteral("pertimesetrbgcolor"), QStringLiteral("RandRecordBgColor")},
    };
    return settings.value(item);
}

// Only "about" and "helping" map to commands ("about" and "help"). Every other item gives an empty
// string.
QString ModeMenus::helpCommand(const QString& item) {
    if (item == QLatin1String("about"))
        return QStringLiteral("about");
    return item == QLatin1String("helping") ? QStringLiteral("help") : QString();
}
