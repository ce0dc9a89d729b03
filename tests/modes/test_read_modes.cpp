// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QAudioDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "../shell/ShellFixture.h"
#include "engine/AdvancedParams.h"
#include "modes/gui/FileListPanel.h"
#include "modes/gui/FileModeWindow.h"
#include "modes/gui/FileResultWindow.h"
#include "modes/gui/ModeEnvironment.h"
#include "modes/gui/ModeMenus.h"
#include "modes/gui/ModeWindows.h"
#include "modes/gui/PictureModeWindow.h"
#include "modes/gui/PictureResultWindow.h"
#include "modes/gui/PictureView.h"
#include "modes/gui/ReadModeWindow.h"
#include "modes/gui/SoundModeWindow.h"
#include "modes/gui/SoundResultWindow.h"
#include "platform/gui/DesktopServices.h"
#include "shell/StartupWiring.h"
#include "support/RecordingMediaPlayer.h"
#include "support/RecordingShellOpener.h"

namespace {

// The three windows registered together on a record window over recording services.
struct ReadFixture {
    // Owns the record window and its recording services, which every other member is built on.
    ShellFixture shell;
    AdvancedTable advanced;
    // The registry that shows one mode window at a time and reports quit requests.
    std::unique_ptr<ModeWindows> windows;
    std::unique_ptr<ModeEnvironment> environment;
    std::unique_ptr<FileModeWindow> file;
    std::unique_ptr<PictureModeWindow> image;
    std::unique_ptr<SoundModeWindow> audio;
    // Counts quitRequested emissions, so leavingAndClosing can check that each result window's
    // close asks once.
    int quits = 0;

    // The order matters. The environment comes from the opened record window and the shell's
    // services. ModeWindows and the three windows are built on that environment, and then each
    // window is registered so show() and switchTo() can find it.
    void open() {
        RecordWindow& record = shell.open();
        environment.reset(
            new ModeEnvironment(StartupWiring::modeEnvironment(record, shell.services, advanced)));
        windows = std::make_unique<ModeWindows>(*environment);
        // The lambda captures the fixture. The fixture is a member of the test object, so it
        // outlives every window that can emit the signal.
        QObject::connect(windows.get(), &ModeWindows::quitRequested, [this] { ++quits; });
        file = std::make_unique<FileModeWindow>(*environment);
        image = std::make_unique<PictureModeWindow>(*environment);
        audio = std::make_unique<SoundModeWindow>(*environment);
        windows->add(file.get());
        windows->add(image.get());
        windows->add(audio.get());
    }
    // The three mode windows are destroyed before the environment they hold a reference to, and
    // the shell goes last. The quit counter is zeroed, so each test counts from nothing.
    void reset() {
        file.reset();
        image.reset();
        audio.reset();
        environment.reset();
        windows.reset();
        quits = 0;
        shell.reset();
    }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    // These downcasts hold only while the shell's services are the recording kinds.
    // audioModeRealPlayer installs a real media player and never calls player().
    RecordingShellOpener& opener() { return static_cast<RecordingShellOpener&>(*shell.services.shell); }
    RecordingMediaPlayer& player() { return static_cast<RecordingMediaPlayer&>(*shell.services.media); }
};

// Warns with the object name when no child matches. A later null dereference then has the missing
// name in the log just before it.
template <typename T>
T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Queues the answer first, then presses "添加", so the file dialog the button opens takes that
// answer. An empty list is an answer that adds nothing.
void addFiles(FileListPanel& list, RecordingDialogs& dialogs, const QStringList& files) {
    dialogs.fileListAnswers.enqueue(files);
    child<QPushButton>(&list, "addfile")->click();
}

// A missing item reads as an empty string. The blank row of an empty list therefore reads as {""}.
QStringList column(QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
    return texts;
}

// Returns the path even when saving failed, after warning, so the caller's later checks are what
// fail.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    if (!picture.save(path))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// A mono 16-bit PCM WAV of `ms` milliseconds of a 440 Hz tone.
QByteArray wavBytes(int ms) {
    const int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // WAV fields are little-endian, and QDataStream defaults to big-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data header, which is 36, plus the sample bytes.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes long: PCM format 1, one channel, the rate, a byte rate of rate ×
    // 2, a block align of 2, and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 9) % 2 ? 8000 : -8000);
    return data;
}

}  // namespace

class TestReadModes : public QObject {
    Q_OBJECT
    ReadFixture fixture;

private Q_SLOTS:
    // Every test starts with a fresh record window and all three read-mode windows already
    // registered.
    void init() {
        fixture.reset();
        ShellFixture::clearProgramFolder();
        fixture.open();
    }
    void cleanup() { fixture.reset(); }

    // The "which" column picks the window: 0 is file, 1 is picture, 2 is sound. The other columns
    // are the texts that window and its result window must show.
    void windowsAndTheirControls_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("resultCaption");
        QTest::newRow("file") << 0 << "Zorvane V1.7 [文件模式]"
                              << "请设置文件列表和打开文件的个数"
                              << "fileitem"
                              << "文件列表："
                              << "文件模式";
        QTest::newRow("image") << 1 << "Zorvane V1.7 [图片模式]"
                               << "请设置图片列表和图片选项"
                               << "imgitem"
                               << "图片列表："
                               << "图片模式";
        QTest::newRow("audio") << 2 << "Zorvane V1.7 [音频模式]"
                               << "请设置音频列表和播放选项"
                               << "sounditem"
                               << "音频列表："
                               << "音频模式";
    }
    void windowsAndTheirControls() {
        QFETCH(int, which);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QString, grid);
        QFETCH(QString, label);
        QFETCH(QString, resultCaption);
        ModeWindow* window = which == 0   ? static_cast<ModeWindow*>(fixture.file.get())
                             : which == 1 ? static_cast<ModeWindow*>(fixture.image.get())
                                          : static_cast<ModeWindow*>(fixture.audio.get());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(child<QGroupBox>(window, "info")->title(), group);
        QCOMPARE(window->randombotton()->text(), QString("开始"));
        QTableWidget* list = child<QTableWidget>(window, grid);
        QCOMPARE(list->accessibleName(), label);
        // An empty list still shows one blank row, as fileListOperations shows after clearing.
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->columnCount(), 3);
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("文件名"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QString("文件地址"));
        // The number column has no visible header text, but carries an accessible text for screen
        // readers.
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(list->horizontalHeaderItem(0)->data(Qt::AccessibleTextRole).toString(), QString("序号"));
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        for (const auto& [name, text] :
             {std::pair{"addfile", "添加"}, std::pair{"delfile", "删除"}, std::pair{"clearfile", "清除"}}) {
            QPushButton* button = child<QPushButton>(window, name);
            QCOMPARE(button->text(), QString(text));
            QCOMPARE(button->accessibleName(), QString(text));
        }
        // No configuration adding, no animation menu; "关于" shows the about box as everywhere.
        const ModeMenus& menus = window->menus();
        QVERIFY(menus.action("configadding") == nullptr);
        QVERIFY(menus.menu("xanimate") == nullptr);
        QCOMPARE(menus.action("about")->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(ModeMenus::helpCommand("about"), QString("about"));
        // The menu entry named by the window's own info is checked, marking the current mode.
        QVERIFY(menus.action(window->info().menuName)->isChecked());

        // Shown with its result window below it in place of the record window.
        fixture.windows->show(window);
        QWidget* result = window->companion();
        QCOMPARE(result->windowTitle(), resultCaption);
        QVERIFY(result->isVisible());
        QVERIFY(!fixture.shell.window->isVisible());
        // Directly below, give or take the halves that round to even.
        QVERIFY(qAbs(result->frameGeometry().top() - (window->frameGeometry().bottom() + 1)) <= 1);
    }

    // "添加" takes several files at once and may add one file twice; "删除" and "清除" follow GridSet.
    void fileListOperations() {
        FileListPanel& list = fixture.file->list();
        QTableWidget* grid = list.grid();
        addFiles(list, fixture.dialogs(), {"/d/a.txt", "/d/b.txt"});
        addFiles(list, fixture.dialogs(), {"/d/a.txt"});
        // Numbers run from 1 in list order, and the duplicate a.txt gets its own row.
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(grid, 1), (QStringList{"a.txt", "b.txt", "a.txt"}));
        QCOMPARE(column(grid, 2), (QStringList{"/d/a.txt", "/d/b.txt", "/d/a.txt"}));
        QCOMPARE(grid->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!(grid->item(1, 2)->flags() & Qt::ItemIsEditable));
        // A cancelled dialog changes nothing.
        child<QPushButton>(fixture.file.get(), "addfile")->click();
        QCOMPARE(grid->rowCount(), 3);
        // Row 1 (b.txt) becomes current. "删除" removes the current row and the rest are renumbered
        // 1 and 2.
        grid->setCurrentCell(1, 1);
        child<QPushButton>(fixture.file.get(), "delfile")->click();
        QCOMPARE(column(grid, 0), (QStringList{"1", "2"}));
        QCOMPARE(column(grid, 2), (QStringList{"/d/a.txt", "/d/a.txt"}));
        child<QPushButton>(fixture.file.get(), "clearfile")->click();
        QCOMPARE(grid->rowCount(), 1);
        // After clearing, the grid still has its blank row, while the panel reports zero files.
        QVERIFY(list.isEmpty());
        QCOMPARE(list.rowCount(), 0);
        // "删除" on the only row empties it.
        addFiles(list, fixture.dialogs(), {"/d/c.txt"});
        child<QPushButton>(fixture.file.get(), "delfile")->click();
        QVERIFY(list.isEmpty());
        QCOMPARE(column(grid, 2), QStringList{""});
        // The three dialogs were multi-select open dialogs with the file mode's filter.
        QCOMPARE(fixture.dialogs().shown.size(), 4);
        for (const RecordingDialogs::Shown& shown : fixture.dialogs().shown) {
            QCOMPARE(shown.kind, QString("openmany"));
            QCOMPARE(shown.file.filters, QStringList{"所有文件 (*)"});
        }
    }

    void openDialogFilters() {
        // Empty answers add nothing. Only the dialog requests are recorded, and their filters are
        // what this test checks.
        addFiles(fixture.image->list(), fixture.dialogs(), {});
        addFiles(fixture.audio->list(), fixture.dialogs(), {});
        const FileDialogRequest image = fixture.dialogs().shown.at(0).file;
        QCOMPARE(image.filters.size(), 9);
        QCOMPARE(
            image.filters.first(),
            QString("所有支持的图片格式 (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff *.ico *.emf *.wmf)"));
        QCOMPARE(image.filters.last(), QString("WMF文件 (*.wmf)"));
        const FileDialogRequest audio = fixture.dialogs().shown.at(1).file;
        QCOMPARE(audio.filters, (QStringList{"常见音频文件 (*.mp3 *.wav *.wma)", "mp3文件 (*.mp3)",
                                             "wav文件 (*.wav)", "wma文件 (*.wma)"}));
        QCOMPARE(audio.defaultSuffix, QString("mp3"));
    }

    // The file window's count rules and the run's end: each row names how many of the listed files
    // exist, the count typed, and what must follow.
    void fileModeStart_data() {
        // The leading mark is stripped when building the path, so "+a" and "+a" name the same
        // written file.
        QTest::addColumn<QStringList>("files");  // "+" exists, "-" missing; equal names are one file
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("countAfter");
        const QString tooMany = "警告|打开文件的个数不可大于文件列表中的文件总数！";
        QTest::newRow("empty list") << QStringList() << ""
                                    << "警告|文件列表不能为空！" << 0 << "请输入打开文件的个数";
        // A count left at its prompt is read as 1, and the prompt becomes "1".
        QTest::newRow("count at prompt opens one") << QStringList{"+a", "+b", "+c"} << ""
                                                   << "" << 1 << "1";
        QTest::newRow("three of three") << QStringList{"+a", "+b", "+c"} << "3"
                                        << "" << 3 << "3";
        QTest::newRow("four of three") << QStringList{"+a", "+b", "+c"} << "4" << tooMany << 0 << "4";
        QTest::newRow("zero") << QStringList{"+a"} << "0"
                              << "警告|打开文件的个数不能为0！" << 0 << "0";
        // Two rows but one distinct file: that one file is opened with a warning, and the typed
        // count stays "2".
        QTest::newRow("same file twice")
            << QStringList{"+a", "+a"} << "2"
            << "警告|文件列表中只有1个不同的文件可以打开，少于要打开的2个，已打开这1个文件！" << 1 << "2";
        QTest::newRow("all missing")
            << QStringList{"-x", "-y"} << "1"
            << "警告|文件列表中没有可以打开的文件，未打开任何文件！\r以下文件不存在：\r"
               "<dir>/x\r<dir>/y"
            << 0 << "1";
    }
    void fileModeStart() {
        QFETCH(QStringList, files);
        QFETCH(QString, count);
        QFETCH(QString, warning);
        QFETCH(int, opened);
        QFETCH(QString, countAfter);
        QTemporaryDir dir;
        QStringList paths;
        for (const QString& file : files) {
            const QString path = dir.filePath(file.mid(1));
            if (file.startsWith('+'))
                writeBytes(path, "x");
            paths << path;
        }
        // Adding is skipped for an empty list, so the empty-list row starts from the window's
        // blank row.
        if (!paths.isEmpty())
            addFiles(fixture.file->list(), fixture.dialogs(), paths);
        // Clears the add dialogs, so only what the "开始" press shows is compared.
        fixture.dialogs().shown.clear();
        QLineEdit* edit = child<QLineEdit>(fixture.file.get(), "opencount");
        if (!count.isEmpty())
            edit->setText(count);
        fixture.file->randombotton()->click();

        const QStringList shown = fixture.dialogs().messages();
        if (warning.isEmpty()) {
            QCOMPARE(shown, QStringList());
        } else if (warning.contains("<dir>")) {
            // Missing files are listed in the order the draws met them.
            QCOMPARE(shown.size(), 1);
            // The temporary folder is known only at run time. So the fixed head before the marker
            // is compared, and the two full paths are looked for separately.
            const QString head = warning.left(warning.indexOf("<dir>"));
            QVERIFY2(shown.first().startsWith(head), qPrintable(shown.first()));
            QVERIFY(shown.first().contains(dir.filePath("x")) && shown.first().contains(dir.filePath("y")));
        } else {
            QCOMPARE(shown, QStringList{warning});
        }
        QCOMPARE(edit->text(), countAfter);
        QCOMPARE(fixture.opener().opened.size(), opened);
        const QStringList lines = fixture.file->result().lines();
        QCOMPARE(lines.size(), opened);
        QSet<QString> distinct;
        // Every opened URL must be a local file whose "name（path）" line is in the result window.
        // The set then shows no file was opened twice.
        for (const QUrl& url : fixture.opener().opened) {
            QVERIFY(url.isLocalFile());
            distinct.insert(url.toLocalFile());
            const QString name = QFileInfo(url.toLocalFile()).fileName();
            QVERIFY(lines.contains(name + "（" + url.toLocalFile() + "）"));
        }
        QCOMPARE(distinct.size(), opened);
        QCOMPARE(child<QLineEdit>(&fixture.file->result(), "openstate")->text(),
                 QString(opened > 0 ? "已打开文件" : "未打开文件"));
        // When the count prompt was replaced by "1", its text is also turned black.
        if (count.isEmpty() && !files.isEmpty())
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // The shell could not open a file: it is reported, and the run goes on with the others.
    void fileModeShellFailure() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("a"), "x");
        addFiles(fixture.file->list(), fixture.dialogs(), {dir.filePath("a")});
        // The recording opener now reports failure, so the only listed file counts as unopenable
        // rather than missing.
        fixture.opener().answer = false;
        fixture.file->randombotton()->click();
        QCOMPARE(fixture.dialogs().messages(),
                 QStringList{
                     "警告|文件列表中没有可以打开的文件，未打开任何文件！\r以下文件无法用默认程序打开：\r" +
                     dir.filePath("a")});
        QCOMPARE(child<QLineEdit>(&fixture.file->result(), "openstate")->text(), QString("未打开文件"));
    }
    // Real pictures the test writes: each is shown scaled to fit with its proportions, its name in the
    // label only when asked, its file name as the picture's accessible description.
    void imageModeShowsGeneratedPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("showName");
        QTest::newRow("png with name") << "wide.png" << true;
        QTest::newRow("jpeg without name") << "wide.jpg" << false;
        QTest::newRow("bmp with name") << "wide.bmp" << true;
    }
    // Each 800 × 400 picture must fill the display in one dimension, keep its 2:1 ratio within 2
    // pixels, and leave the timer off because alternation is unchecked.
    void imageModeShowsGeneratedPictures() {
        QFETCH(QString, name);
        QFETCH(bool, showName);
        QTemporaryDir dir;
        const QString path = writePicture(dir, name, QSize(800, 400), Qt::darkGreen);
        addFiles(fixture.image->list(), fixture.dialogs(), {path});
        child<QCheckBox>(fixture.image.get(), "showname")->setChecked(showName);
        fixture.windows->show(fixture.image.get());
        fixture.image->randombotton()->click();
        PictureResultWindow& result = fixture.image->result();
        // Decoding finishes after the click returns, so the picture is polled for.
        QTRY_VERIFY(!result.imgshow()->picture().isNull());
        QCOMPARE(result.imgname()->text(), showName ? name : QString());
        QCOMPARE(result.imgshow()->accessibleDescription(), name);
        const QRect shown = result.imgshow()->pictureRect();
        QVERIFY(shown.width() <= result.imgshow()->width() && shown.height() <= result.imgshow()->height());
        QVERIFY(qAbs(shown.width() - 2 * shown.height()) <= 2);
        QVERIFY(shown.width() == result.imgshow()->width() || shown.height() == result.imgshow()->height());
        QVERIFY(!result.looptime()->isActive());
        QCOMPARE(fixture.dialogs().messages(), QStringList());
    }

    // What cannot be decoded is said in the window, and the timer goes on.
    void imageModeUndecodable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // None of these bytes decodes as a picture. The display shows a message naming the file,
        // while the alternation timer keeps running every 20 ms.
        QTest::newRow("emf") << "drawing.emf" << QByteArray(88, '\1');
        QTest::newRow("text named png") << "notes.png" << QByteArray("not a picture\n");
        QTest::newRow("truncated png") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void imageModeUndecodable() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        writeBytes(dir.filePath(name), bytes);
        addFiles(fixture.image->list(), fixture.dialogs(), {dir.filePath(name)});
        child<QCheckBox>(fixture.image.get(), "showname")->setChecked(true);
        child<QCheckBox>(fixture.image.get(), "imgactive")->setChecked(true);
        child<QComboBox>(fixture.image.get(), "xunits")->setCurrentText("毫秒");
        child<QLineEdit>(fixture.image.get(), "xtime")->setText("20");
        fixture.image->randombotton()->click();
        PictureResultWindow& result = fixture.image->result();
        QTRY_VERIFY(!result.imgshow()->message().isEmpty());
        QVERIFY2(result.imgshow()->message().startsWith("无法显示图片“" + name + "”："),
                 qPrintable(result.imgshow()->message()));
        QVERIFY(result.imgshow()->picture().isNull());
        QCOMPARE(result.imgname()->text(), name);
        QVERIFY(result.looptime()->isActive());
        QCOMPARE(result.looptime()->interval(), 20);
        // Ticks keep coming and keep failing quietly: no box, no stop.
        QTest::qWait(120);
        QVERIFY(result.looptime()->isActive());
        QCOMPARE(fixture.dialogs().messages(), QStringList());
    }

    // The alternation: options enabled with the switch, the interval's checks and unit, the timer.
    void imageAlternation() {
        PictureModeWindow& window = *fixture.image;
        auto* active = child<QCheckBox>(&window, "imgactive");
        auto* xtime = child<QLineEdit>(&window, "xtime");
        auto* units = child<QComboBox>(&window, "xunits");
        QCOMPARE(units->currentText(), QString("秒"));
        QVERIFY(!units->isEditable());
        QCOMPARE(child<QLabel>(&window, "activetime")->text(), QString("交替间隔："));
        // For each of the three parts, the part is disabled with the switch off and enabled with
        // it on. The switch is turned off again afterwards, so the next part starts from the same
        // state.
        for (QWidget* part : {static_cast<QWidget*>(xtime), static_cast<QWidget*>(units),
                              static_cast<QWidget*>(child<QLabel>(&window, "activetime"))}) {
            QVERIFY(!part->isEnabled());
            active->setChecked(true);
            QVERIFY(part->isEnabled());
            active->setChecked(false);
        }
        QTemporaryDir dir;
        const QStringList paths{writePicture(dir, "red.png", QSize(40, 30), Qt::red),
                                writePicture(dir, "blue.png", QSize(30, 40), Qt::blue)};
        addFiles(window.list(), fixture.dialogs(), paths);
        active->setChecked(true);
        window.randombotton()->click();
        // With alternation on, an empty interval is refused before any picture is shown.
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|交替间隔不能为空！"});
        xtime->setText("2");
        window.randombotton()->click();
        QTimer* timer = window.result().looptime();
        QVERIFY(timer->isActive());
        // "2" in seconds gives a 2000 ms timer.
        QCOMPARE(timer->interval(), 2000);
        units->setCurrentText("毫秒");
        // Changing the unit rewrites the typed value. 2 seconds shows as 2000 milliseconds, and
        // 1500 milliseconds shows as 2 seconds, a whole number.
        QCOMPARE(xtime->text(), QString("2000"));
        xtime->setText("1500");
        units->setCurrentText("秒");
        QCOMPARE(xtime->text(), QString("2"));
        // Unchecked, "开始" stops the timer.
        active->setChecked(false);
        window.randombotton()->click();
        QVERIFY(!timer->isActive());
        // A short interval changes the picture between both files.
        active->setChecked(true);
        units->setCurrentText("毫秒");
        xtime->setText("10");
        child<QCheckBox>(&window, "showname")->setChecked(true);
        window.randombotton()->click();
        QSet<QString> seen;
        // The comma expression records the name label's text on every poll. The wait ends once
        // three distinct texts have appeared, and the next check requires both file names among
        // them.
        QTRY_VERIFY_WITH_TIMEOUT((seen.insert(window.result().imgname()->text()), seen.size() >= 3), 10000);
        QVERIFY(seen.contains("red.png") && seen.contains("blue.png"));
    }

    // A big picture is read off the UI thread and no larger than the screen.
    void imageModeBigPicture() {
        QTemporaryDir dir;
        const QString path = writePicture(dir, "big.png", QSize(6000, 4000), Qt::darkBlue);
        addFiles(fixture.image->list(), fixture.dialogs(), {path});
        fixture.windows->show(fixture.image.get());
        fixture.image->randombotton()->click();
        // "开始" came back before the picture was read.
        QVERIFY(fixture.image->loading());
        QVERIFY(fixture.image->result().imgshow()->picture().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.image->loading(), 30000);
        const QImage shown = fixture.image->result().imgshow()->picture();
        const QScreen* screen = fixture.image->result().screen();
        // Screen size is in device-independent pixels, so it is scaled by the pixel ratio to
        // compare with the image's pixel size.
        const QSize bound = screen->size() * screen->devicePixelRatio();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= bound.width() && shown.height() <= bound.height());
        QVERIFY(qAbs(shown.width() * 2 - shown.height() * 3) <= 3);
    }

    // Runs against the recording player. It covers an empty list, a missing file (no player
    // calls), repeat on (the end rewinds and plays), the three buttons' states, repeat off, and a
    // playback failure.
    void audioMode() {
        SoundModeWindow& window = *fixture.audio;
        SoundResultWindow& result = window.result();
        auto* state = child<QLineEdit>(&result, "playstate");
        auto* path = child<QLineEdit>(&result, "soundpath");
        QCOMPARE(state->text(), QString("等待播放"));
        QVERIFY(state->isReadOnly() && path->isReadOnly());
        QCOMPARE(child<QCheckBox>(&window, "loopplay")->text(), QString("单音频重复播放"));
        window.randombotton()->click();
        QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|文件列表不能为空！"});
        // A missing file: nothing happens.
        QTemporaryDir dir;
        addFiles(window.list(), fixture.dialogs(), {dir.filePath("gone.wav")});
        window.randombotton()->click();
        QCOMPARE(fixture.player().calls, QStringList());
        QCOMPARE(state->text(), QString("等待播放"));

        const QString sound = dir.filePath("bell.wav");
        writeBytes(sound, wavBytes(50));
        child<QPushButton>(&window, "clearfile")->click();
        addFiles(window.list(), fixture.dialogs(), {sound});
        child<QCheckBox>(&window, "loopplay")->setChecked(true);
        window.randombotton()->click();
        QCOMPARE(fixture.player().calls, (QStringList{"open:" + sound, "play"}));
        QCOMPARE(state->text(), QString("正在播放"));
        QCOMPARE(path->text(), sound);
        fixture.player().finishPlaying();
        // With repeat on, the end of the sound adds a rewind and a play after the first open and
        // play.
        QCOMPARE(fixture.player().calls.mid(2), (QStringList{"rewind", "play"}));
        result.playerpause()->click();
        QCOMPARE(state->text(), QString("暂停播放"));
        result.playerplay()->click();
        QCOMPARE(state->text(), QString("正在播放"));
        result.playerstop()->click();
        QCOMPARE(state->text(), QString("停止播放"));
        // Repeat off: the end of the sound stops.
        child<QCheckBox>(&window, "loopplay")->setChecked(false);
        // "开始" starts the sound again with repeat off. The calls are cleared so that finishing can
        // be shown to add none.
        window.randombotton()->click();
        fixture.player().calls.clear();
        fixture.player().finishPlaying();
        QCOMPARE(fixture.player().calls, QStringList());
        QCOMPARE(state->text(), QString("停止播放"));
        // A file the player cannot open gets a clear message.
        window.randombotton()->click();
        fixture.player().failPlaying("音频格式不受支持");
        // The failure message carries the same text as the sound result window's caption in front
        // of the file name and the player's reason.
        QCOMPARE(fixture.dialogs().messages().last(),
                 QString("音频模式|无法播放音频文件“bell.wav”！\r原因：音频格式不受支持。"));
        QCOMPARE(state->text(), QString("停止播放"));
        for (QPushButton* button : {result.playerplay(), result.playerpause(), result.playerstop()})
            QVERIFY(!button->accessibleName().isEmpty());
    }

    // A short WAV the test writes, played through the real player where this machine has audio.
    void audioModeRealPlayer() {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio output device on this machine: the real player cannot be heard or timed");
        // The fixture is rebuilt so the real player is in the services before open() wires the
        // environment from them.
        fixture.reset();
        fixture.shell.services.media = std::make_unique<QtMediaPlayer>();
        fixture.open();
        QTemporaryDir dir;
        const QString sound = dir.filePath("tone.wav");
        writeBytes(sound, wavBytes(200));
        addFiles(fixture.audio->list(), fixture.dialogs(), {sound});
        fixture.audio->randombotton()->click();
        auto* state = child<QLineEdit>(&fixture.audio->result(), "playstate");
        QCOMPARE(state->text(), QString("正在播放"));
        // The 200 ms tone should end long before the 10 s wait, leaving the state at "停止播放" and no
        // dialog.
        QTRY_COMPARE_WITH_TIMEOUT(state->text(), QString("停止播放"), 10000);
        QCOMPARE(fixture.dialogs().messages(), QStringList());
    }

    // F1 in a result window presses its mode window's "开始", from whichever control has the focus.
    void resultWindowF1() {
        for (ReadModeWindow* window :
             QList<ReadModeWindow*>{fixture.file.get(), fixture.image.get(), fixture.audio.get()}) {
            fixture.dialogs().shown.clear();
            fixture.windows->show(window);
            QWidget* result = window->companion();
            // The result window is made active and its first child, or the window itself when
            // childless, gets the focus. F1 then arrives from inside that window.
            QApplication::setActiveWindow(result);
            QWidget* focus = result->findChildren<QWidget*>().isEmpty()
                                 ? result
                                 : result->findChildren<QWidget*>().first();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            // With an empty list, the warning is the proof that the mode window's "开始" ran.
            QCOMPARE(fixture.dialogs().messages(), QStringList{"警告|文件列表不能为空！"});
        }
    }

    // Leaving a window hides its result window and stops its timer and player; closing a result
    // window ends the program.
    void leavingAndClosing() {
        QTemporaryDir dir;
        const QString picture = writePicture(dir, "p.png", QSize(20, 20), Qt::red);
        addFiles(fixture.image->list(), fixture.dialogs(), {picture});
        child<QCheckBox>(fixture.image.get(), "imgactive")->setChecked(true);
        child<QLineEdit>(fixture.image.get(), "xtime")->setText("5");
        fixture.windows->show(fixture.image.get());
        fixture.image->randombotton()->click();
        QVERIFY(fixture.image->result().looptime()->isActive());
        // Switching to "sdmode" hides the picture result window, stops its timer, and shows the
        // sound result window, while the record window stays hidden.
        QVERIFY(fixture.windows->switchTo("sdmode"));
        QVERIFY(!fixture.image->result().isVisible());
        QVERIFY(!fixture.image->result().looptime()->isActive());
        QVERIFY(fixture.audio->result().isVisible());
        QVERIFY(!fixture.shell.window->isVisible());

        const QString sound = dir.filePath("s.wav");
        writeBytes(sound, wavBytes(20));
        addFiles(fixture.audio->list(), fixture.dialogs(), {sound});
        fixture.audio->randombotton()->click();
        fixture.player().calls.clear();
        // Switching to "flmode" sends the player exactly one stop and swaps the sound result
        // window for the file one.
        QVERIFY(fixture.windows->switchTo("flmode"));
        QCOMPARE(fixture.player().calls, QStringList{"stop"});
        QVERIFY(!fixture.audio->result().isVisible());
        QVERIFY(fixture.file->result().isVisible());

        for (ReadModeWindow* window :
             QList<ReadModeWindow*>{fixture.file.get(), fixture.image.get(), fixture.audio.get()}) {
            const int before = fixture.quits;
            // Each result window is shown again and then closed, and each close must raise the
            // quit count by exactly one.
            window->companion()->show();
            window->companion()->close();
            QCOMPARE(fixture.quits, before + 1);
        }
    }

    // Screen readers: the lists, labels, inputs and buttons of the three pairs are named.
    void accessibleNames() {
        for (QWidget* top :
             QList<QWidget*>{fixture.file.get(), &fixture.file->result(), fixture.image.get(),
                             &fixture.image->result(), fixture.audio.get(), &fixture.audio->result()}) {
            // Only line edits, combo boxes, tables, list widgets and buttons need a name. Qt's
            // internal "qt_" children and the children of combo boxes are skipped.
            for (QWidget* control : top->findChildren<QWidget*>()) {
                const bool needsName =
                    qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                    qobject_cast<QTableWidget*>(control) || qobject_cast<QListWidget*>(control) ||
                    qobject_cast<QPushButton*>(control);
                if (!needsName || control->objectName().startsWith("qt_") ||
                    control->parent()->inherits("QComboBox"))
                    continue;
                QVERIFY2(!control->accessibleName().isEmpty(),
                         qPrintable(top->objectName() + "/" + control->objectName()));
            }
        }
        // The picture display is not one of the checked kinds, so its name is checked on its own.
        QCOMPARE(fixture.image->result().imgshow()->accessibleName(), QString("图片"));
    }
};

// QTEST_MAIN builds a QApplication, which the windows, focus and screen checks need.
QTEST_MAIN(TestReadModes)
#include "test_read_modes.moc"
