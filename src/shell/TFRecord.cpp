/*
 * Builds the record window: the tab strip, the generation line edit, the record text box and a
 * stop marker, then the named timers, the menus, and the job, search and sort-stat command
 * objects. The constructor's order matters: controls and timers come first, signalling comes
 * before the generation driver that takes it, and readSettings comes last, since it feeds ini
 * values into the signalling, menus, timers, box visibility and tabs. Layout is recomputed from
 * the window's size plus its frame on each resize and each change of box visibility. The first
 * show emits firstShown and starts a one-shot timer that emits startupDeferred; closing drops the
 * tab content and emits closed.
 */
#include "TFRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include "DataSortStatCommands.h"
#include "GenerationDriver.h"
#include "JobMessages.h"
#include "JobSignalling.h"
#include "RecordBoxes.h"
#include "RecordLayout.h"
#include "RecordLook.h"
#include "RecordSearchCommands.h"
#include "RecordTabStrip.h"
#include "TFInput.h"
#include "common/RandomSource.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "platform/gui/PlatformServices.h"

namespace {
// The designed sizes count the window's frame; Qt's sizes do not.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 39;
// Top-left corner of the tab strip; both boxes sit kBoxLeft further right and are placed relative
// to this corner.
constexpr int kTabLeft = 8;
constexpr int kTabTop = 4;
constexpr int kBoxLeft = 9;

// Each call builds a fresh IniFile for a file of that name in the program folder.
IniFile ini(QStringView name) {
    return IniFile(ProgramFolder::filePath(name));
}

// Returns timepass.dat decoded through TextCodec, keeping only the text, or an empty string when
// the file cannot be opened.
QString readTimepass() {
    QFile file(ProgramFolder::filePath(u"timepass.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TextCodec::decode(file.readAll()).text;
}
}  // namespace

// Order is required: createControls makes the widgets and box wrappers that GenerationDriver
// takes, signalling must exist before the driver, and readSettings needs the menus, the timers and
// the signalling.
TFRecord::TFRecord(PlatformServices& services, const QStringList& arguments)
    : m_services(services), m_keys(new MenuKeyRouter(this)) {
    setObjectName(QStringLiteral("TFRecord"));
    setWindowTitle(QStringLiteral("随机数记录"));
    RecordLook::applyWindowBackground(this);
    createControls();
    createTimers();
    m_menus = buildRecordMenus(this);
    m_signalling = new JobSignalling(this, *m_services.dialogs, m_help);
    m_generation = std::make_unique<GenerationDriver>(this, *m_services.dialogs, *m_signalling,
                                                      *m_generationBox, *m_recordBox);
    m_input = std::make_unique<TFInput>(*m_services.dialogs, this);
    connectMenus();
    m_search = new RecordSearchCommands(this, m_randrecord, *m_services.dialogs, m_help, m_menus.search,
                                        m_menus.searchNext);
    m_sortStat = new DataSortStatCommands(this, m_randrecord, *m_signalling, *m_services.dialogs,
                                          m_menus.sort, m_menus.stat);
    resize(560, 420);
    readSettings(arguments);
}

TFRecord::~TFRecord() {
    // The job's steps live here: stop it before the boxes go.
    m_generation.reset();
    // The helper character was loaded only when readSettings turned UseHelper on and set ICCE, so
    // it is unloaded only then.
    if (m_help.UseHelper && m_help.ICCE != nullptr)
        m_help.ICCE->unload(QStringLiteral("Peedy"));
}

void TFRecord::createControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_randomtab = new RecordTabStrip(central);
    m_randomtab->setObjectName(QStringLiteral("randomtab"));
    m_randomtab->move(kTabLeft, kTabTop);

    // The boxes sit on the tab strip's page but are children of the central widget, so that
    // accessibility tools see them (a tab bar exposes only its tabs).
    m_randomvalue = new QLineEdit(central);
    m_randomvalue->setObjectName(QStringLiteral("randomvalue"));
    m_randomvalue->setAccessibleName(QStringLiteral("生成框"));
    m_randomvalue->move(kTabLeft + kBoxLeft, kTabTop + 37);

    m_randrecord = new QPlainTextEdit(central);
    m_randrecord->setObjectName(QStringLiteral("randrecord"));
    m_randrecord->setAccessibleName(QStringLiteral("记录框"));
    m_randrecord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_randrecord->setFont(RecordLook::defaultBoxFont());
    m_randrecord->move(kTabLeft + kBoxLeft, kTabTop + 64);

    RecordLook::setBoxColours(m_randomvalue, Qt::white, Qt::black);
    RecordLook::setBoxColours(m_randrecord, Qt::white, Qt::black);

    // A small red square that acts as the stop control; it stays hidden until something shows it.
    m_stopautorand = new QLabel(central);
    m_stopautorand->setObjectName(QStringLiteral("stopautorand"));
    m_stopautorand->setFixedSize(16, 17);
    m_stopautorand->setCursor(Qt::PointingHandCursor);
    m_stopautorand->setToolTip(QStringLiteral("停止自动生成"));
    m_stopautorand->setStyleSheet(QStringLiteral("background: #c00000; border: 1px solid #800000;"));
    m_stopautorand->hide();

    // The wrappers are built over the widgets just made; the constructor hands them to
    // GenerationDriver afterwards.
    m_generationBox = std::make_unique<LineEditGenerationBox>(m_randomvalue);
    m_recordBox = std::make_unique<PlainTextRecordBox>(m_randrecord);

    // With this policy the widgets emit customContextMenuRequested instead of showing Qt's default
    // menu.
    m_randomvalue->setContextMenuPolicy(Qt::CustomContextMenu);
    m_randrecord->setContextMenuPolicy(Qt::CustomContextMenu);
    m_randomtab->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TFRecord::createTimers() {
    // Every timer is created stopped; the Parts that own them start them.
    const auto timer = [this](const QString& name, int interval) {
        auto* created = new QTimer(this);
        created->setObjectName(name);
        created->setInterval(interval);
        return created;
    };
    // Single-shot and 1 ms: it fires once control returns to the event loop after the first show,
    // so startupDeferred runs after the window has appeared.
    m_setonload = timer(QStringLiteral("setonload"), 1);
    m_setonload->setSingleShot(true);
    connect(m_setonload, &QTimer::timeout, this, &TFRecord::startupDeferred);
    // The object names matter: readSettings finds timemoving by name through findChild, so
    // renaming it breaks that lookup.
    timer(QStringLiteral("timemoving"), 1);
    timer(QStringLiteral("animatetime"), 100);
    timer(QStringLiteral("autorandtime"), 100);
    timer(QStringLiteral("setplaysound"), 1);
    for (const QString& name : {QStringLiteral("rfcolortime"), QStringLiteral("rbgcolortime"),
                                QStringLiteral("mfcolortime"), QStringLiteral("mbgcolortime")})
        timer(name, 1000);
}

// Runs last in the constructor: it needs the signalling, the menus, the timers and the tab strip
// to exist already.
void TFRecord::readSettings(const QStringList& arguments) {
    m_signalling->setTimeoutInterval(JobMessages::timeoutInterval(readTimepass()));

    const IniFile recordOption = ini(u"recordoption.ini");
    m_signalling->waitPages.Making = recordOption.readBool(u"waitpage", u"making", false);
    m_signalling->waitPages.Dealing = recordOption.readBool(u"waitpage", u"dealing", false);

    const IniFile randArea = ini(u"randarea.ini");
    m_menus.adhere->setChecked(randArea.readBool(u"main", u"adhering", false));
    // The timer is started only when adhering is saved as on; otherwise it stays stopped.
    if (m_menus.adhere->isChecked())
        findChild<QTimer*>(QStringLiteral("timemoving"))->start();
    // Both boxes default to shown when the keys are absent; setBoxesShown also syncs the menu
    // check marks and lays out.
    setBoxesShown(randArea.readBool(u"main", u"makingframe", true),
                  randArea.readBool(u"main", u"recordingframe", true));

    loadTabs(recordOption.readString(u"main", u"group", TabSet::firstTabCaption()));

    // Both conditions are needed: the setting alone does not load the character when the platform
    // has no helper.
    if (ini(u"helper.ini").readBool(u"main", u"use", false) && m_services.helper->isAvailable()) {
        m_help.UseHelper = true;
        m_help.ICCE = m_services.helper.get();
        m_help.ICCE->load(QStringLiteral("Peedy"), QStringLiteral("Peedy.acs"));
        m_help.ICCE->show();
        Helper::gesture(m_help, QStringLiteral("Wave"));
    }
    m_floatWindow = ini(u"floatwindow.ini").readBool(u"main", u"use", false);
    if (m_services.tray->isAvailable())
        m_services.tray->show(QStringLiteral("Zorvane"));

    // Only a record file named exactly "*.rand" opens from the command line.
    if (!arguments.isEmpty() && arguments.constFirst().endsWith(u".rand"))
        openRecordFile(arguments.constFirst());
}

QString TFRecord::recordText() const {
    return PlainTextRecordBox::text(m_randrecord);
}

void TFRecord::setRecordText(const QString& text) {
    PlainTextRecordBox::setText(m_randrecord, text);
}

bool TFRecord::startGeneration(GenerationClient& client, std::unique_ptr<RandomSource> rng) {
    return m_generation->start(client, std::move(rng));
}

// Stores the flags that relayout reads, sets the widgets' visibility and mirrors both flags in the
// menu check marks.
void TFRecord::setBoxesShown(bool generation, bool record) {
    m_showGeneration = generation;
    m_showRecord = record;
    m_randomvalue->setVisible(generation);
    m_randrecord->setVisible(record);
    m_menus.showGeneration->setChecked(generation);
    m_menus.showRecord->setChecked(record);
    relayout();
}

// Works in frame-inclusive sizes. For example, a 560×420 client area gives 576×459; the strip and
// box widths come from stripLayout and are held to at least 60 and 20, and the stop marker is
// placed 8 left of stopLeft.
void TFRecord::relayout() {
    const int windowWidth = width() + kFrameWidth;
    const int windowHeight = height() + kFrameHeight;
    const FormType::StripLayout strip = FormType::stripLayout(windowWidth, windowHeight);
    m_randomtab->resize(std::max(strip.tabWidth, 60), std::max(strip.tabHeight, 60));
    m_randomvalue->resize(std::max(strip.boxWidth, 20), m_randomvalue->sizeHint().height());
    m_randrecord->resize(std::max(strip.boxWidth, 20), m_randrecord->height());
    m_stopautorand->move(strip.stopLeft - kFrameWidth / 2, kTabTop + 2);

    // A box with no layout returned is neither moved nor resized; when the generation box has no
    // height, it keeps the height from its size hint.
    const FormType::BoxLayout boxes = FormType::SRLocation(m_showGeneration, m_showRecord, windowHeight);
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

void TFRecord::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Layout is skipped while minimised.
    if (!isMinimized())
        relayout();
}

void TFRecord::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show emits firstShown and starts the deferred step; later shows just pass
    // through.
    if (m_firstShown)
        return;
    m_firstShown = true;
    Q_EMIT firstShown();
    m_setonload->start();
}

void TFRecord::closeEvent(QCloseEvent* event) {
    // Tab content is dropped before the base class handles the close, and closed is emitted after
    // it.
    deleteTabContent();
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void TFRecord::contextMenuEvent(QContextMenuEvent* event) {
    // 粘附 and 对接 keep the window in place beside the mode window: not while maximised.
    m_menus.adhere->setEnabled(!isMaximized());
    m_menus.dock->setEnabled(!isMaximized());
    m_menus.formMenu->popup(event->globalPos());
}
