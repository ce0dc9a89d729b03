// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "CertificateCommand.h"
#include "FloatWindow.h"
#include "RecordTabStrip.h"
#include "TrayMenu.h"
#include "common/MessageText.h"
#include "common/RandomSource.h"
#include "platform/BoundedFile.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"
#include "platform/gui/AccessibleFactory.h"
#include "platform/gui/PlatformServices.h"
#include "processing/ProcessingJob.h"
#include "processing/gui/DataSortStatCommands.h"
#include "processing/gui/ProcessingDriver.h"
#include "processing/gui/RecordBoxes.h"
#include "processing/gui/RecordEditor.h"
#include "processing/gui/RecordProcessing.h"
#include "processing/gui/RecordSearchCommands.h"
#include "services/GenerationDriver.h"
#include "services/JobMessages.h"
#include "services/JobSignalling.h"
#include "shell/FormType.h"
#include "shell/RandomFile.h"
#include "tools/TimePass.h"
#include "widgets/FirstShowWatch.h"
#include "widgets/GenerationEdit.h"
#include "widgets/InputDialog.h"
#include "widgets/RecordLook.h"

namespace {
// The designed sizes count the window's frame; Qt's sizes do not.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 39;
constexpr int kTabLeft = 8;
constexpr int kTabTop = 4;
constexpr int kBoxLeft = 9;
// The window's height (frame included) when the record box is shown again under the generation box.
constexpr int kShownAgainHeight = 289;

IniFile ini(QStringView name) {
    return IniFile(ProgramFolder::filePath(name));
}

}  // namespace

RecordWindow::RecordWindow(PlatformServices& services, const QStringList& arguments)
    : m_services(services), m_keys(new MenuKeyRouter(this)) {
    // Made first of the program's windows: every window and control after it is described by it.
    AccessibleFactory::install();
    setObjectName(QStringLiteral("TFRecord"));
    setWindowTitle(tr("随机数记录"));
    RecordLook::applyWindowBackground(this);
    createControls();
    createTimers();
    m_menus = buildRecordMenus(this);
    m_signalling = new JobSignalling(this, *m_services.dialogs, m_help);
    m_generation = std::make_unique<GenerationDriver>(this, *m_services.dialogs, *m_signalling,
                                                      *m_generationBox, *m_recordBox);
    m_input = std::make_unique<InputDialog>(*m_services.dialogs, this);
    connectMenus();
    m_processing =
        new RecordProcessing(this, m_randrecord, *m_generation, *m_signalling, *m_services.dialogs, m_help,
                             {m_menus.delRepeat, m_menus.batchNewline, m_menus.delNewline, m_menus.md5,
                              m_menus.replace, m_menus.filter, m_menus.delFilter});
    // A record or data job disables the tab strip while it runs.
    connect(m_signalling, &JobSignalling::processingWindowsEnabled, m_randomtab, &QWidget::setEnabled);
    m_fileJob = new ProcessingJob(this);
    m_search = new RecordSearchCommands(this, m_randrecord, *m_services.dialogs, m_help, m_menus.search,
                                        m_menus.searchNext);
    m_sortStat = new DataSortStatCommands(this, m_randrecord, m_processing->driver(), *m_services.dialogs,
                                          m_menus.sort, m_menus.stat);
    resize(560, 420);
    readSettings(arguments);
}

RecordWindow::~RecordWindow() {
    // The jobs' steps live here: stop them before the boxes go.
    delete m_fileJob;
    delete m_processing;
    m_generation.reset();
    if (m_help.UseHelper && m_help.ICCE != nullptr)
        m_help.ICCE->unload(QStringLiteral("Peedy"));
    // The tray icon belongs to the services, which outlive this window and its menu.
    m_services.tray->setMenu(nullptr);
}

void RecordWindow::createControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_randomtab = new RecordTabStrip(central);
    m_randomtab->setObjectName(QStringLiteral("randomtab"));
    m_randomtab->move(kTabLeft, kTabTop);

    // The boxes sit on the tab strip's page but are children of the central widget, so that
    // accessibility tools see them (a tab bar exposes only its tabs).
    m_randomvalue = new GenerationEdit(central);
    m_randomvalue->setObjectName(QStringLiteral("randomvalue"));
    m_randomvalue->setAccessibleName(tr("生成框"));
    m_randomvalue->move(kTabLeft + kBoxLeft, kTabTop + 37);

    m_randrecord = new RecordEditor(central);
    m_randrecord->setObjectName(QStringLiteral("randrecord"));
    m_randrecord->setAccessibleName(tr("记录框"));
    m_randrecord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_randrecord->setFont(RecordLook::defaultBoxFont());
    m_randrecord->move(kTabLeft + kBoxLeft, kTabTop + 64);

    RecordLook::setBoxColours(m_randomvalue, Qt::white, Qt::black);
    RecordLook::setBoxColours(m_randrecord, Qt::white, Qt::black);

    // A small stop image that the keyboard reaches too (Tab, then Space).
    auto* stop = new QToolButton(central);
    stop->setObjectName(QStringLiteral("stopautorand"));
    stop->setFixedSize(16, 17);
    stop->setAutoRaise(true);
    stop->setCursor(Qt::PointingHandCursor);
    stop->setToolTip(tr("停止自动生成"));
    stop->setAccessibleName(tr("停止自动生成"));
    QPixmap image(12, 12);
    image.fill(QColor(192, 0, 0));
    QPainter(&image).drawRect(0, 0, 11, 11);
    stop->setIcon(image);
    stop->setIconSize(image.size());
    m_stopautorand = stop;
    m_stopautorand->hide();

    m_generationBox = std::make_unique<LineEditGenerationBox>(m_randomvalue);
    m_recordBox = std::make_unique<EditorRecordBox>(m_randrecord);

    m_randomvalue->setContextMenuPolicy(Qt::CustomContextMenu);
    m_randrecord->setContextMenuPolicy(Qt::CustomContextMenu);
    m_randomtab->setContextMenuPolicy(Qt::CustomContextMenu);
}

void RecordWindow::createTimers() {
    // A timer is created where its work is connected, by the feature that owns it. Attaching ("粘附")
    // needs none: the mode windows follow the record window's move events (ModeWindows).
    m_setonload = new QTimer(this);
    m_setonload->setObjectName(QStringLiteral("setonload"));
    m_setonload->setInterval(1);
    m_setonload->setSingleShot(true);
    connect(m_setonload, &QTimer::timeout, this, &RecordWindow::startupDeferred);
    // The first show starts the deferred step.
    auto* firstShow = new FirstShowWatch(this);
    connect(firstShow, &FirstShowWatch::firstShown, this, &RecordWindow::firstShown);
    connect(firstShow, &FirstShowWatch::firstShown, m_setonload, qOverload<>(&QTimer::start));
    // What start-up had to leave out is said once the window shows.
    connect(m_setonload, &QTimer::timeout, this, [this] {
        if (!m_startupNotice.isEmpty()) {
            m_startupNotice.chop(1);  // the last line's break
            m_services.dialogs->warning(this, tr("设置"), std::exchange(m_startupNotice, QString()));
        }
    });
}

bool RecordWindow::attaching() const {
    return m_menus.adhere->isChecked();
}

void RecordWindow::readSettings(const QStringList& arguments) {
    m_signalling->setTimeoutInterval(
        JobMessages::timeoutInterval(TimePass::readFile(ProgramFolder::filePath(u"timepass.dat"))));

    // A settings file that cannot be read leaves its values at their defaults; the user is told which file
    // and why once the window shows.
    for (const char16_t* name : {u"recordoption.ini", u"randarea.ini", u"helper.ini", u"floatwindow.ini"}) {
        const IniFile file = ini(name);
        if (const QString problem = file.readProblem(); !problem.isEmpty())
            m_startupNotice += tr("设置文件“%1”无法读取（%2），已使用默认设置。\r")
                                   .arg(file.path(), MessageText::withoutEndMark(problem));
    }
    const IniFile recordOption = ini(u"recordoption.ini");
    m_signalling->waitPages.Making = recordOption.readBool(u"waitpage", u"making", false);
    m_signalling->waitPages.Dealing = recordOption.readBool(u"waitpage", u"dealing", false);

    const IniFile randArea = ini(u"randarea.ini");
    m_menus.adhere->setChecked(randArea.readBool(u"main", u"adhering", false));
    setBoxesShown(randArea.readBool(u"main", u"makingframe", true),
                  randArea.readBool(u"main", u"recordingframe", true));

    loadTabs(recordOption.readString(u"main", u"group", TabSet::firstTabCaption()));

    m_helperSetting = ini(u"helper.ini").readBool(u"main", u"use", false);
    if (m_helperSetting && m_services.helper->isAvailable()) {
        m_help.UseHelper = true;
        m_help.ICCE = m_services.helper.get();
        m_help.ICCE->load(QStringLiteral("Peedy"), QStringLiteral("Peedy.acs"));
        m_help.ICCE->show();
        Helper::gesture(m_help, QStringLiteral("Wave"));
    }
    m_floatWindow = ini(u"floatwindow.ini").readBool(u"main", u"use", false);
    m_trayMenu = new TrayMenu(*this, m_services, this);
    m_floatwin = std::make_unique<FloatWindow>();
    m_floatwin->setMenu(m_trayMenu->menu());
    connect(m_floatwin.get(), &FloatWindow::clicked, m_trayMenu, &TrayMenu::restoreApplication);
    if (m_floatWindow)
        m_floatwin->show();
    if (m_services.tray->isAvailable()) {
        m_services.tray->setMenu(m_trayMenu->menu());
        connect(m_services.tray.get(), &TrayIcon::clicked, m_trayMenu, &TrayMenu::restoreApplication);
        m_services.tray->show(QStringLiteral("Zorvane"));
    }

    // Only a record file named exactly "*.rand" opens from the command line.
    if (!arguments.isEmpty() && arguments.constFirst().endsWith(u".rand"))
        openRecordFile(arguments.constFirst());
}

QString RecordWindow::recordText() const {
    return m_randrecord->text();
}

void RecordWindow::setRecordText(const QString& text) {
    m_randrecord->setText(text);
}

bool RecordWindow::saveAreaSwitch(QAction* item, QStringView key, bool on) {
    const IniFile area = ini(u"randarea.ini");
    const SafeFile::Result saved = area.writeBool(u"main", key, on);
    if (saved.ok)
        return true;
    item->setChecked(!on);
    m_services.dialogs->warning(
        this, tr("警告"),
        tr("设置未能保存到“%1”：%2！").arg(area.path(), MessageText::withoutEndMark(saved.error)));
    return false;
}

void RecordWindow::setBoxesShown(bool generation, bool record) {
    m_showGeneration = generation;
    m_showRecord = record;
    m_randomvalue->setVisible(generation);
    m_randrecord->setVisible(record);
    m_menus.showGeneration->setChecked(generation);
    m_menus.showRecord->setChecked(record);
    relayout();
}

void RecordWindow::relayout(bool generationFont) {
    const int windowWidth = width() + kFrameWidth;
    const int windowHeight = height() + kFrameHeight;
    const FormType::StripLayout strip = generationFont
                                            ? FormType::generationFontLayout(windowWidth, windowHeight)
                                            : FormType::stripLayout(windowWidth, windowHeight);
    m_randomtab->resize(std::max(strip.tabWidth, 60), std::max(strip.tabHeight, 60));
    m_randomvalue->resize(std::max(strip.boxWidth, 20), m_randomvalue->sizeHint().height());
    m_randrecord->resize(std::max(strip.boxWidth, 20), m_randrecord->height());
    m_stopautorand->move(strip.stopLeft - kFrameWidth / 2, kTabTop + 2);

    const FormType::BoxLayout boxes = FormType::boxLayout(m_showGeneration, m_showRecord, windowHeight);
    if (boxes.generationBox) {
        m_randomvalue->move(kTabLeft + kBoxLeft, kTabTop + boxes.generationBox->top);
        if (boxes.generationBox->height)
            m_randomvalue->resize(m_randomvalue->width(), std::max(*boxes.generationBox->height, 20));
    }
    if (boxes.recordBox) {
        m_randrecord->move(kTabLeft + kBoxLeft, kTabTop + boxes.recordBox->top);
        m_randrecord->resize(m_randrecord->width(), std::max(*boxes.recordBox->height, 20));
    }
}

void RecordWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        relayout();
}

void RecordWindow::closeEvent(QCloseEvent* event) {
    deleteTabContent();
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void RecordWindow::contextMenuEvent(QContextMenuEvent* event) {
    // 粘附 and 对接 keep the window in place beside the mode window: not while maximised.
    m_menus.adhere->setEnabled(!isMaximized());
    m_menus.dock->setEnabled(!isMaximized());
    m_menus.formMenu->popup(event->globalPos());
}

// The record tabs of the record window: loading, switching, adding and deleting tabs.

void RecordWindow::loadTabs(const QString& group) {
    QStringList names = TabSet::namesFromGroup(group);
    if (names.size() > TabSet::kMaxNamedTabs) {
        m_startupNotice += TabSet::tooManyTabsMessage(names.size()) + u'\r';
        names = names.mid(0, TabSet::kMaxNamedTabs);
    }
    m_tabs = RecordTabModel(names);
    m_switchingTabs = true;
    while (m_randomtab->count() > 0)
        m_randomtab->removeTab(0);
    for (const QString& name : m_tabs.names())
        m_randomtab->addTab(TabSet::shownName(name));
    m_randomtab->addTab(TabSet::newTabText());
    m_randomtab->setCurrentIndex(0);
    m_switchingTabs = false;
}

TabContents RecordWindow::showingContents() const {
    return {m_randomvalue->wholeText(), recordText()};
}

void RecordWindow::showTabContents(const TabContents& contents) {
    m_randomvalue->setWholeText(contents.generation);
    setRecordText(contents.record);
}

void RecordWindow::selectTab(int position) {
    m_switchingTabs = true;
    m_randomtab->setCurrentIndex(position);
    m_switchingTabs = false;
}

void RecordWindow::randomtabChange(int position) {
    if (m_switchingTabs || position < 0)
        return;
    if (m_tabs.isNewTab(position)) {
        askNewTab(true);
        return;
    }
    showTabContents(m_tabs.switchTo(position, showingContents()));
}

void RecordWindow::askNewTab(bool fromNewTab) {
    const auto accepted = [this, fromNewTab](const QString& name) {
        m_tabs.add(name);
        m_switchingTabs = true;
        m_randomtab->insertTab(m_randomtab->count() - 1, TabSet::shownName(name));
        m_switchingTabs = false;
        // Chosen through "新建", the new tab is the one the user goes to: it shows its own (empty)
        // record, so what is typed next never lands in the tab left behind.
        const int position = fromNewTab ? m_tabs.names().size() - 1 : m_tabs.current();
        if (fromNewTab)
            showTabContents(m_tabs.switchTo(position, showingContents()));
        selectTab(position);
        saveTabNames();
    };
    // Closed without a name: the strip goes back to the tab whose record the boxes show.
    const auto cancelled = [this] { selectTab(m_tabs.current()); };
    m_input->ask(tr("新的选项卡的名称"), tr("选项卡的名称可以为任意字符，作为选项卡的标识。"), QString(),
                 accepted, cancelled);
}

void RecordWindow::deleteCurrentTab() {
    const int position = m_randomtab->currentIndex();
    const RecordTabModel::Removal removal = m_tabs.remove(position);
    if (!removal.changed)
        return;
    if (removal.clearBoxes) {
        m_randomvalue->clear();
        m_randrecord->clear();
    }
    if (position > 0) {
        m_switchingTabs = true;
        m_randomtab->removeTab(position);
        m_switchingTabs = false;
    }
    if (removal.show)
        showTabContents(*removal.show);
    selectTab(m_tabs.current());
    saveTabNames();
}

void RecordWindow::deleteAllTabs() {
    m_tabs.removeAll();
    m_switchingTabs = true;
    while (m_randomtab->count() > 2)
        m_randomtab->removeTab(1);
    m_switchingTabs = false;
    m_randomvalue->clear();
    m_randrecord->clear();
    selectTab(0);
    saveTabNames();
}

void RecordWindow::saveTabNames() {
    const SafeFile::Result written = IniFile(ProgramFolder::filePath(u"recordoption.ini"))
                                         .writeString(u"main", u"group", TabSet::groupText(m_tabs.names()));
    if (!written.ok)
        m_services.dialogs->error(this, tr("保存"),
                                  tr("设置未能保存到“%1”：%2！")
                                      .arg(ProgramFolder::filePath(u"recordoption.ini"),
                                           MessageText::withoutEndMark(written.error)));
}

void RecordWindow::deleteTabContent() {
    for (const QString& file : TabSet::tabContentFiles(int(m_tabs.names().size())))
        QFile::remove(ProgramFolder::filePath(file));
}

// The record window's menus: edit, look and box commands. Commands whose work belongs to the record
// and data jobs, search, styles and window arrangement are connected by those features.

namespace {

bool hasSelection(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->hasSelectedText();
    return static_cast<RecordEditor*>(box)->hasSelection();
}

// The edit commands of a box act on that box alone.
void connectEdits(const BoxMenu& menu, QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        QObject::connect(menu.undo, &QAction::triggered, line, &QLineEdit::undo);
        auto* generation = static_cast<GenerationEdit*>(line);
        QObject::connect(menu.cut, &QAction::triggered, generation, &GenerationEdit::cutWhole);
        QObject::connect(menu.copy, &QAction::triggered, generation, &GenerationEdit::copyWhole);
        QObject::connect(menu.paste, &QAction::triggered, line, &QLineEdit::paste);
        QObject::connect(menu.remove, &QAction::triggered, line, &QLineEdit::del);
        QObject::connect(menu.clear, &QAction::triggered, line, &QLineEdit::clear);
        QObject::connect(menu.selectAll, &QAction::triggered, line, &QLineEdit::selectAll);
        return;
    }
    auto* text = static_cast<RecordEditor*>(box);
    QObject::connect(menu.undo, &QAction::triggered, text, &RecordEditor::undo);
    QObject::connect(menu.cut, &QAction::triggered, text, &RecordEditor::cut);
    QObject::connect(menu.copy, &QAction::triggered, text, &RecordEditor::copy);
    QObject::connect(menu.paste, &QAction::triggered, text, &RecordEditor::paste);
    QObject::connect(menu.remove, &QAction::triggered, text, &RecordEditor::del);
    QObject::connect(menu.clear, &QAction::triggered, text, &RecordEditor::clear);
    QObject::connect(menu.selectAll, &QAction::triggered, text, &RecordEditor::selectAll);
}

}  // namespace

void RecordWindow::connectBoxMenu(const BoxMenu& menu, QWidget* box) {
    connectEdits(menu, box);
    connect(box, &QWidget::customContextMenuRequested, this, [menu, box](const QPoint& at) {
        // Cut, copy and delete need a selection; their keys work again once the menu is gone.
        const bool selected = hasSelection(box);
        for (QAction* action : {menu.cut, menu.copy, menu.remove})
            action->setEnabled(selected);
        menu.menu->popup(box->mapToGlobal(at));
    });
    connect(menu.menu, &QMenu::aboutToHide, this, [menu] {
        for (QAction* action : {menu.cut, menu.copy, menu.remove})
            action->setEnabled(true);
    });
    connect(menu.font, &QAction::triggered, this, [this, box] { boxFont(box); });
    connect(menu.background, &QAction::triggered, this, [this, box] { boxBackground(box); });
    m_keys->claim(box, menu.menu->actions() + menu.style->actions());
}

void RecordWindow::connectMenus() {
    connectBoxMenu(m_menus.generation, m_randomvalue);
    connectBoxMenu(m_menus.record, m_randrecord);
    connect(m_menus.generation.defaultStyle, &QAction::triggered, this, [this] { defaultStyle(false); });
    connect(m_menus.record.defaultStyle, &QAction::triggered, this, [this] { defaultStyle(true); });

    // The record box's own items that repeat main-menu commands do what those do.
    const auto same = [this](QAction* item, QAction* mainItem) {
        connect(item, &QAction::triggered, mainItem, &QAction::trigger);
    };
    same(m_menus.recordDelRepeat, m_menus.delRepeat);
    same(m_menus.recordBatchNewline, m_menus.batchNewline);
    same(m_menus.recordDelNewline, m_menus.delNewline);
    same(m_menus.recordSort, m_menus.sort);
    same(m_menus.recordStat, m_menus.stat);

    connect(m_menus.clear, &QAction::triggered, m_randrecord, &RecordEditor::clear);
    connect(m_menus.open, &QAction::triggered, this, &RecordWindow::openrecClick);
    connect(m_menus.save, &QAction::triggered, this, &RecordWindow::saverecClick);
    connect(m_menus.saveCertificate, &QAction::triggered, this,
            [this] { CertificateCommand::save(this, *m_services.dialogs, m_generation->lastDraw()); });

    connect(m_randomtab, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menus.tabMenu->popup(m_randomtab->mapToGlobal(at)); });
    connect(m_randomtab, &QTabBar::currentChanged, this, &RecordWindow::randomtabChange);
    connect(m_menus.addTab, &QAction::triggered, this, [this] { askNewTab(false); });
    connect(m_menus.deleteTab, &QAction::triggered, this, &RecordWindow::deleteCurrentTab);
    connect(m_menus.deleteAllTabs, &QAction::triggered, this, &RecordWindow::deleteAllTabs);

    // Each switch is saved first; one that cannot be saved keeps its old state.
    connect(m_menus.showGeneration, &QAction::triggered, this, [this](bool shown) {
        if (saveAreaSwitch(m_menus.showGeneration, u"makingframe", shown))
            setBoxesShown(shown, m_showRecord);
    });
    connect(m_menus.showRecord, &QAction::triggered, this, [this](bool shown) {
        if (!saveAreaSwitch(m_menus.showRecord, u"recordingframe", shown))
            return;
        // The record box comes back at the window's usual height under the generation box.
        if (shown && m_showGeneration && !isMaximized() && !isFullScreen())
            resize(width(), kShownAgainHeight - kFrameHeight);
        setBoxesShown(m_showGeneration, shown);
    });
    connect(m_menus.adhere, &QAction::triggered, this,
            [this](bool on) { saveAreaSwitch(m_menus.adhere, u"adhering", on); });

    m_keys->claim(m_randomtab, m_menus.tabMenu->actions());
    m_keys->claim(this, m_menus.formMenu->actions());
}

void RecordWindow::boxFont(QWidget* box) {
    // The text colour travels with the font, as the style of a box does.
    const bool changed = box == m_randomvalue ? FormType::chooseGenerationFont(box, *m_services.dialogs, this)
                                              : FormType::chooseRecordFont(box, *m_services.dialogs, this);
    if (changed)
        boxLookChanged(box);
}

void RecordWindow::boxLookChanged(QWidget* box) {
    relayout(box == m_randomvalue && m_showGeneration && !m_showRecord);
}

void RecordWindow::boxBackground(QWidget* box) {
    const QPalette palette = box->palette();
    if (const std::optional<QColor> colour = m_services.dialogs->colour(this, palette.color(QPalette::Base)))
        RecordLook::setBoxColours(box, *colour, palette.color(QPalette::Text));
}

void RecordWindow::defaultStyle(bool recordBox) {
    QWidget* box = recordBox ? static_cast<QWidget*>(m_randrecord) : m_randomvalue;
    box->setFont(RecordLook::defaultBoxFont());
    RecordLook::setBoxColours(box, Qt::white, Qt::black);
    if (recordBox)
        RecordLook::setBoxColours(m_randomvalue, Qt::white, m_randomvalue->palette().color(QPalette::Text));
    relayout();
}

// Saving the record box to a record file and opening one into it.

void RecordWindow::saverecClick() {
    const QString fileName = m_services.dialogs->saveFileName(
        this, {RandomFile::saveTitle(), QString(), RandomFile::fileFilters(), QStringLiteral("txt")});
    if (fileName.isEmpty())
        return;
    const RandomFile::Kind kind = RandomFile::kindOf(fileName);
    if (kind == RandomFile::Kind::Other)
        return;  // neither saved nor reported
    if (QFileInfo::exists(fileName)) {
        Helper::gesture(m_help, QStringLiteral("Suggest"));
        if (!m_services.dialogs->askYesNo(this, tr("保存"), RandomFile::overwriteQuestion(fileName)))
            return;
    }
    const QString text = recordText();
    const SafeFile::Result written =
        kind == RandomFile::Kind::Plain
            ? SafeFile::writeText(fileName, text)
            : SafeFile::write(fileName, Rtf::write(text, RandomFile::toRtfFont(
                                                             m_randrecord->font(),
                                                             m_randrecord->palette().color(QPalette::Text))));
    if (!written.ok)
        m_services.dialogs->error(this, RandomFile::saveTitle(),
                                  fileName + u'\r' + MessageText::sentence(written.error));
}

void RecordWindow::openrecClick() {
    const QString fileName = m_services.dialogs->openFileName(
        this, {RandomFile::openTitle(), QString(), RandomFile::fileFilters(), QStringLiteral("rand")});
    if (!fileName.isEmpty())
        openRecordFile(fileName);
}

namespace {
// A record file read and decoded: what the record box gets, or the error to report.
struct OpenedRecord {
    QString error;
    QString text;
    std::optional<RtfFont> font;  // a rich record file's format
};

// Reads a record file; pure and safe on a worker thread. Only a regular file up to the size limit is read.
OpenedRecord readRecordFile(const QString& fileName, RandomFile::Kind kind) {
    // A ".rand" file that holds plain text (as old versions' converter writes) is decoded while it is
    // read, like a ".txt" file, so that its bytes are never held next to its text; the font stays.
    if (kind == RandomFile::Kind::Rich && BoundedFile::startsWith(fileName, "{\\rtf")) {
        BoundedFile::Result file = BoundedFile::read(fileName);
        if (!file.ok)
            return {file.error, {}, {}};
        Rtf::ReadResult rich = Rtf::read(file.bytes);
        if (rich.isRtf) {
            // A broken document is reported and the record stays as it was.
            if (!rich.ok())
                return {rich.error, {}, {}};
            file.bytes = QByteArray();
            return {{}, RandomFile::recordLines(std::move(rich.text)), rich.font};
        }
        // A ".rand" file that holds plain text (as old versions' converter writes): the font stays.
        QString text = TextCodec::decode(file.bytes).text;
        file.bytes = QByteArray();
        return {{}, RandomFile::recordLines(std::move(text)), {}};
    }
    TextCodec::FileText file = TextCodec::readFile(fileName);
    if (!file.ok)
        return {file.error, {}, {}};
    return {{}, RandomFile::recordLines(std::move(file.text)), {}};
}

// Files up to this size are read at once; bigger ones on a worker, so the window keeps answering.
constexpr qint64 kOpenAtOnceBytes = 4 << 20;
}  // namespace

bool RecordWindow::isOpeningFile() const {
    return m_fileJob->isRunning();
}

void RecordWindow::openRecordFile(const QString& fileName) {
    const RandomFile::Kind kind = RandomFile::kindOf(fileName);
    if (kind == RandomFile::Kind::Other)
        return;
    const auto apply = [this, fileName](const OpenedRecord& opened) {
        if (!opened.error.isEmpty()) {
            m_services.dialogs->error(this, RandomFile::openTitle(),
                                      fileName + u'\r' + MessageText::sentence(opened.error));
            return;
        }
        setRecordText(opened.text);
        if (opened.font) {
            m_randrecord->setFont(RandomFile::toQFont(*opened.font));
            RecordLook::setBoxColours(m_randrecord, m_randrecord->palette().color(QPalette::Base),
                                      RandomFile::toQColor(opened.font->color));
        }
    };
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() <= kOpenAtOnceBytes) {
        apply(readRecordFile(fileName, kind));
        return;
    }
    m_fileJob->start([fileName, kind, apply](std::stop_token) -> ProcessingJob::Apply {
        auto opened = std::make_shared<OpenedRecord>(readRecordFile(fileName, kind));
        return [apply, opened] { apply(*opened); };
    });
}

// The helper and float-window settings of every mode window's menu.

namespace {
// Writes one companion setting; the failure, naming the file, goes to the user.
bool saveUse(QStringView file, bool value, DialogService& dialogs, QWidget* parent) {
    const IniFile settings = ini(file);
    const SafeFile::Result saved = settings.writeBool(u"main", u"use", value);
    if (!saved.ok)
        dialogs.warning(parent, QCoreApplication::translate("RecordWindow", "警告"),
                        QCoreApplication::translate("RecordWindow", "设置未能保存到“%1”：%2！")
                            .arg(settings.path(), MessageText::withoutEndMark(saved.error)));
    return saved.ok;
}

QWidget* messageParent(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    return active ? active : fallback;
}
}  // namespace

bool RecordWindow::toggleHelper(const QList<QAction*>& items) {
    const bool use = !ini(u"helper.ini").readBool(u"main", u"use", false);
    QWidget* parent = messageParent(this);
    if (!saveUse(u"helper.ini", use, *m_services.dialogs, parent)) {
        for (QAction* item : items)
            item->setChecked(m_helperSetting);
        return m_helperSetting;
    }
    m_helperSetting = use;
    for (QAction* item : items)
        item->setChecked(use);
    Helper::gesture(m_help, QStringLiteral("Confused"));
    m_services.dialogs->information(parent, tr("助手设置成功"), tr("助手设置成功！重启软件后生效。"));
    return use;
}

bool RecordWindow::toggleFloatWindow(const QList<QAction*>& items) {
    const bool use = !ini(u"floatwindow.ini").readBool(u"main", u"use", false);
    QWidget* parent = messageParent(this);
    if (!saveUse(u"floatwindow.ini", use, *m_services.dialogs, parent)) {
        for (QAction* item : items)
            item->setChecked(m_floatWindow);
        return m_floatWindow;
    }
    m_floatWindow = use;
    m_floatwin->setVisible(use);
    for (QAction* item : items)
        item->setChecked(use);
    Helper::gesture(m_help, QStringLiteral("Confused"));
    m_services.dialogs->information(parent, tr("悬浮窗设置成功"), tr("悬浮窗设置成功！"));
    return use;
}
