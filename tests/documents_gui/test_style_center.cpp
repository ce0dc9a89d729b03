// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "../shell/ShellFixture.h"
#include "documents/StyleFile.h"
#include "documents/gui/StyleCenter.h"
#include "documents/gui/StyleCommands.h"
#include "platform/IniFile.h"
#include "processing/gui/RecordEditor.h"
#include "widgets/GenerationEdit.h"
#include "widgets/InputDialog.h"

namespace {

// Three generation styles and one record style, each count attribute matching its children: style
// 2 has an empty name, and style 3 (手写) has the colour "red", which is not three numbers, along
// with a GB2312 charset and a 宋体 font. addCurrentLook compares style.xml against these exact bytes
// to show the file was left as written.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Styles>\n"
    "  <sframe count=\"3\">\n"
    "    <style name=\"夜间\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans Mono\" "
    "fontcolor=\"0,255,0\" "
    "fontsize=\"15\" fontstyle=\"fsItalic\" bgcolor=\"10,20,30\"/>\n"
    "    <style name=\"\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Serif\" fontcolor=\"1,2,3\" "
    "fontsize=\"9\" fontstyle=\"\" bgcolor=\"255,255,255\"/>\n"
    "    <style name=\"手写\" charset=\"GB2312_CHARSET\" fontname=\"宋体\" fontcolor=\"red\" "
    "fontsize=\"12\" fontstyle=\"fsBold\" bgcolor=\"1,1,1\"/>\n"
    "  </sframe>\n"
    "  <rframe count=\"1\">\n"
    "    <style name=\"护眼\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"40,60,40\" "
    "fontsize=\"13\" fontstyle=\"fsUnderLine,fsStrikeOut\" bgcolor=\"204,232,207\"/>\n"
    "  </rframe>\n</Styles>\n";

// The record window with the style center and its commands over a style.xml.
struct Program {
    // The fixture owns the record window and the recording dialogs; the center and the commands
    // below point into both.
    ShellFixture shell;
    std::unique_ptr<StyleCenter> center;
    std::unique_ptr<StyleCommands> commands;
    // The text open returned; menuEntriesApplyToTheirBox takes an empty text to mean the style
    // file read without complaint.
    QString openMessage;
    // Bumped once per lookApplied signal, so it counts the times a style reached a box.
    int laidOut = 0;

    // An empty argument skips writing style.xml, so the center opens whatever the cleared program
    // folder holds.
    explicit Program(const QByteArray& styles = kStyles) {
        if (!styles.isEmpty())
            ShellFixture::writeFile("style.xml", styles);
        // The window has to be open first, because the center takes its name dialog, its help and
        // both boxes (randomvalue is the generation box, randrecord the record box).
        RecordWindow& record = shell.open();
        center = std::make_unique<StyleCenter>(*shell.services.dialogs, record.nameDialog(), record.help(),
                                               record.randomvalue(), record.randrecord());
        openMessage = center->open(StyleFile::path());
        // Forwards each applied look to the window's boxLookChanged, and counts it first; with the
        // window as context object, the connection ends when the window goes.
        QObject::connect(center.get(), &StyleCenter::lookApplied, &record, [this, &record](QWidget* box) {
            ++laidOut;
            record.boxLookChanged(box);
        });
        // The commands fill both box menus from the center's document; the tests read the menus
        // only after setMenus has run.
        commands = std::make_unique<StyleCommands>(record.menus().generation, record.menus().record, *center);
        commands->setMenus();
    }
    // The commands refer to the center, and the center to the window's boxes, so both are dropped
    // before shell.reset() takes the window down.
    ~Program() {
        commands.reset();
        center.reset();
        shell.reset();
    }
    RecordWindow& record() { return *shell.window; }
    RecordingDialogs& dialogs() { return shell.dialogs(); }
    // stylelist is the center's list of the open box's style names, in document order.
    QListWidget* list() { return center->findChild<QListWidget*>("stylelist"); }
    QStringList items() {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }
    QString label(const char* name) { return center->findChild<QLabel*>(name)->text(); }
    // Keeps only actions named styleentry, which leaves out the menu's own items such as
    // manageStyle and addStyle.
    QStringList entries(const BoxMenu& menu) {
        QStringList captions;
        for (QAction* action : menu.style->actions())
            if (action->objectName() == u"styleentry")
                captions << action->text();
        return captions;
    }
    // Matches on the "_n" ending of the caption, so n = 3 finds "手写_3"; returns nullptr when no
    // entry ends that way.
    QAction* entry(const BoxMenu& menu, int n) {
        for (QAction* action : menu.style->actions())
            if (action->objectName() == u"styleentry" && action->text().endsWith("_" + QString::number(n)))
                return action;
        return nullptr;
    }
    // An entry's click, as the menu delivers it.
    void choose(const BoxMenu& menu, int n) {
        // A missing entry fails the QVERIFY, which returns from choose only; the calling test then
        // goes on.
        QAction* action = entry(menu, n);
        QVERIFY(action);
        action->trigger();
    }
    // Reads the center's in-memory document, not style.xml, with styles numbered from 1 within
    // each frame.
    StyleEntry stored(StyleFrame frame, int n) { return center->document().entry(frame, n); }
};

// Counts the times a window is shown, and the caption it had then.
struct ShowWatch : QObject {
    // One caption per Show event, in order; a center that shows and then hides again still leaves
    // its caption here.
    QStringList captions;
    explicit ShowWatch(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            captions << static_cast<QWidget*>(watched)->windowTitle();
        // Returning false lets the Show event go on to the window unchanged.
        return false;
    }
};

// The Text role carries a style's fontcolor in a box.
QColor textColour(QWidget* box) {
    return box->palette().color(QPalette::Text);
}
// The Base role carries a style's bgcolor in a box.
QColor baseColour(QWidget* box) {
    return box->palette().color(QPalette::Base);
}

}  // namespace

class TestStyleCenter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so the style.xml and softquery.ini of one test never reach the next.
    void init() { ShellFixture::clearProgramFolder(); }

    // Each box's menu lists its own styles first, an empty name as 未命名 plus its number; choosing
    // one applies it to that box only and leaves the center hidden.
    void menuEntriesApplyToTheirBox() {
        Program program;
        QVERIFY(program.openMessage.isEmpty());
        const RecordMenus& menus = program.record().menus();
        // The empty second name is shown as 未命名 followed by its number, and every caption ends in
        // "_" and the style's number within its own box.
        QCOMPARE(program.entries(menus.generation), QStringList({"夜间_1", "未命名2_2", "手写_3"}));
        QCOMPARE(program.entries(menus.record), QStringList({"护眼_1"}));
        // The entries stand above the box's own style items.
        QCOMPARE(menus.generation.style->actions().indexOf(menus.generation.manageStyle), 4);

        QWidget* record = program.record().randrecord();
        const QFont recordFont = record->font();
        // Installed before the choice, so it catches the show the choice itself causes.
        ShowWatch shown(program.center.get());
        program.choose(menus.generation, 1);
        // The center showed for the box on the way, as the user would see it.
        QCOMPARE(shown.captions, QStringList{"生成框样式管理中心"});
        QWidget* generation = program.record().randomvalue();
        QCOMPARE(generation->font().family(), QString("DejaVu Sans Mono"));
        QCOMPARE(generation->font().pointSize(), 15);
        QVERIFY(generation->font().italic());
        QVERIFY(!generation->font().bold());
        QCOMPARE(textColour(generation), QColor(0, 255, 0));
        QCOMPARE(baseColour(generation), QColor(10, 20, 30));
        // The record box keeps its font, so the generation style reached only its own box.
        QCOMPARE(record->font(), recordFont);
        QVERIFY(!program.center->isVisible());
        // One choice gave exactly one lookApplied.
        QCOMPARE(program.laidOut, 1);

        program.choose(menus.record, 1);
        // The record choice shows the center a second time, now with the record box's caption.
        QCOMPARE(shown.captions, QStringList({"生成框样式管理中心", "记录框样式管理中心"}));
        QVERIFY(!program.center->isVisible());
        QVERIFY(record->font().underline());
        QVERIFY(record->font().strikeOut());
        QCOMPARE(baseColour(record), QColor(204, 232, 207));
    }

    // Selecting shows the details as stored; a style whose colour is no number is shown, explained,
    // and not applied.
    void detailsAndUnusableStyle() {
        Program program;
        // manageStyle opens the center for the generation box, listing names as stored; the empty
        // name stays empty here, unlike in the menu.
        program.record().menus().generation.manageStyle->trigger();
        QVERIFY(program.center->isVisible());
        QCOMPARE(program.center->windowTitle(), QString("生成框样式管理中心"));
        QCOMPARE(program.items(), QStringList({"夜间", "", "手写"}));
        program.center->selectStyle(1);
        QCOMPARE(program.label("fontform"), QString("字型：斜体"));
        QCOMPARE(program.label("fontcolor"), QString("颜色：RGB(0,255,0)"));
        QCOMPARE(program.label("fontsize"), QString("大小：15"));
        // 夜间 has only fsItalic, which sets the form; with no underline or strike-out, the effect
        // reads 无.
        QCOMPARE(program.label("fonteffect"), QString("效果：无"));
        QCOMPARE(program.label("stylebgcolor"), QString("背景颜色：RGB(10,20,30)"));
        auto* example = program.center->findChild<QLabel*>("styleexample");
        QCOMPARE(example->font().pointSize(), 15);
        // The example label takes the style's background as its Window colour.
        QCOMPARE(example->palette().color(QPalette::Window), QColor(10, 20, 30));

        program.center->selectStyle(3);
        // A colour that is not numeric is still shown raw inside RGB(...).
        QCOMPARE(program.label("fontcolor"), QString("颜色：RGB(red)"));
        QCOMPARE(program.label("fontcharset"), QString("字符集：GB2312_CHARSET"));
        // 宋体 is not on this machine: the label says which font draws it.
        QVERIFY2(program.label("fontname").startsWith("字体：宋体"), qPrintable(program.label("fontname")));
        QVERIFY(program.center->findChild<QLabel*>("stylenote")->text().contains("颜色“red”"));
        const QFont before = program.record().randomvalue()->font();
        // Recorded messages read "title|text"; the refused style is reported once, the box keeps
        // its font and the center stays open.
        program.center->findChild<QPushButton*>("styleuse")->click();
        QCOMPARE(program.dialogs().messages().size(), 1);
        QVERIFY(program.dialogs().messages().constFirst().startsWith("样式无法应用|样式“手写”的颜色“red”"));
        QCOMPARE(program.record().randomvalue()->font(), before);
        QVERIFY(program.center->isVisible());

        // Hiding empties the list and resets the details.
        program.center->hide();
        QCOMPARE(program.list()->count(), 0);
        QCOMPARE(program.label("fontname"), QString("字体："));
    }

    // "添加当前样式" adds the box's look once, in memory only.
    void addCurrentLook() {
        Program program;
        QWidget* record = program.record().randrecord();
        // A known look on the record box lets the added entry be checked field by field: bold and
        // italic become "fsBold,fsItalic", Qt::red becomes "255,0,0".
        QFont font("DejaVu Sans");
        font.setPointSize(14);
        font.setBold(true);
        font.setItalic(true);
        record->setFont(font);
        QPalette palette = record->palette();
        palette.setColor(QPalette::Text, Qt::red);
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        record->setPalette(palette);

        // addStyle opens the center for the record box and adds a style there; the new name 样式2 is
        // the new count, one stored style plus one.
        program.record().menus().record.addStyle->trigger();
        QVERIFY(program.center->isVisible());
        QCOMPARE(program.center->windowTitle(), QString("记录框样式管理中心"));
        QCOMPARE(program.items(), QStringList({"护眼", "样式2"}));
        // The added style becomes the current one.
        QCOMPARE(program.center->currentNumber(), 2);
        const StyleEntry added = program.stored(StyleFrame::Record, 2);
        QCOMPARE(added.fontstyle, QString("fsBold,fsItalic"));
        QCOMPARE(added.fontcolor, QString("255,0,0"));
        QCOMPARE(added.bgcolor, QString("1,2,3"));
        QCOMPARE(added.fontsize, QString("14"));
        QCOMPARE(added.fontname, QString("DejaVu Sans"));
        QCOMPARE(program.label("fontform"), QString("字型：粗斜体"));
        // The frame's count attribute follows the add, from 1 to 2.
        QCOMPARE(program.center->document().frame(StyleFrame::Record).attribute("count"), QString("2"));
        // The open center for the same box adds again on the next request; the file is untouched.
        program.record().menus().record.addStyle->trigger();
        QCOMPARE(program.items(), QStringList({"护眼", "样式2", "样式3"}));
        // Both adds stayed in memory: style.xml still holds exactly the bytes written at the
        // start.
        QCOMPARE(ShellFixture::readFile("style.xml"), kStyles);
        // The menus follow the list at once.
        QCOMPARE(program.entries(program.record().menus().record),
                 QStringList({"护眼_1", "样式2_2", "样式3_3"}));
    }

    void firstStyleOfAnEmptyFrame() {
        // The frames are empty and have no XML declaration; the first add is named 样式1 and sets
        // the count to 1.
        Program program("<Styles><sframe count=\"0\"/><rframe count=\"0\"/></Styles>");
        program.record().menus().generation.addStyle->trigger();
        QCOMPARE(program.items(), QStringList({"样式1"}));
        QCOMPARE(program.center->document().frame(StyleFrame::Generation).attribute("count"), QString("1"));
    }

    // Edit mode: the font with its colour and the background change the style; apply uses the edit
    // before it is saved; save writes the file.
    void editApplyAndSave() {
        Program program;
        program.record().menus().generation.manageStyle->trigger();
        auto* editFont = program.center->findChild<QPushButton*>("editfont");
        auto* editBackground = program.center->findChild<QPushButton*>("editbgcolor");
        // The edit buttons stay hidden until setEditing(true).
        QVERIFY(editFont->isHidden());
        program.center->selectStyle(2);
        program.center->setEditing(true);
        QVERIFY(!editFont->isHidden());
        QVERIFY(!editBackground->isHidden());

        QFont chosen("DejaVu Sans");
        chosen.setPointSize(14);
        chosen.setBold(true);
        chosen.setStrikeOut(true);
        // Queued before the click: the recording dialogs answer the next font dialog with this
        // font and colour, and the next colour dialog with the navy below.
        program.dialogs().fontChoiceAnswers.enqueue({chosen, QColor(200, 0, 0)});
        editFont->click();
        program.dialogs().colourAnswers.enqueue(QColor(0, 0, 128));
        editBackground->click();
        // The edit is already in the document, before any save: strike-out becomes fsStrikeOut and
        // the colour becomes "200,0,0".
        const StyleEntry edited = program.stored(StyleFrame::Generation, 2);
        QCOMPARE(edited.fontname, QString("DejaVu Sans"));
        QCOMPARE(edited.fontstyle, QString("fsBold,fsStrikeOut"));
        QCOMPARE(edited.fontcolor, QString("200,0,0"));
        QCOMPARE(edited.fontsize, QString("14"));
        QCOMPARE(edited.bgcolor, QString("0,0,128"));
        QCOMPARE(program.label("fonteffect"), QString("效果：删除线"));
        // The font dialog started from the example's font and colour.
        QVERIFY(program.dialogs().shown.at(0).text.endsWith("|#010203"));

        // Apply takes the unsaved edit straight to the generation box.
        program.center->findChild<QPushButton*>("styleuse")->click();
        QWidget* generation = program.record().randomvalue();
        QVERIFY(generation->font().bold());
        QCOMPARE(textColour(generation), QColor(200, 0, 0));
        QCOMPARE(baseColour(generation), QColor(0, 0, 128));

        // manageStyle brings the center back for the generation box so that its save button can be
        // clicked.
        program.record().menus().generation.manageStyle->trigger();
        program.center->findChild<QPushButton*>("stylesave")->click();
        QVERIFY(!program.center->isVisible());
        QCOMPARE(program.dialogs().messages().constLast(), QString("保存成功|样式保存成功！"));
        // Read back from disk: style 2 is stored as edited, and style 3 keeps its "red", since
        // saving writes styles that cannot be applied unchanged.
        const StyleFile::Opened saved = StyleFile::open(StyleFile::path());
        QCOMPARE(saved.document.entry(StyleFrame::Generation, 2), edited);
        QCOMPARE(saved.document.entry(StyleFrame::Generation, 3).fontcolor, QString("red"));
    }

    void renameDeleteClear() {
        Program program;
        program.record().menus().generation.manageStyle->trigger();
        program.center->selectStyle(1);
        // Rename opens the window's name dialog filled with the current name.
        program.center->renameCurrent();
        InputDialog& input = program.record().nameDialog();
        QCOMPARE(input.findChild<QLineEdit*>("information")->text(), QString("夜间"));
        // A name containing "_" is refused with a warning and the list keeps the old name; the
        // same dialog then takes a second try.
        input.findChild<QLineEdit*>("information")->setText("a_b");
        input.okClick();
        QCOMPARE(program.dialogs().messages().constLast(), QString("警告|更改的样式名称中不可出现下划线！"));
        QCOMPARE(program.items().constFirst(), QString("夜间"));
        input.findChild<QLineEdit*>("information")->setText("深夜");
        input.okClick();
        QCOMPARE(program.items(), QStringList({"深夜", "", "手写"}));
        // The renamed style stays selected; its details go back to their bare captions and the
        // example to the default look.
        QCOMPARE(program.center->currentNumber(), 1);
        QCOMPARE(program.label("fontname"), QString("字体："));
        QCOMPARE(program.label("fontform"), QString("字型："));
        QCOMPARE(program.label("stylebgcolor"), QString("背景颜色："));
        auto* example = program.center->findChild<QLabel*>("styleexample");
        QVERIFY(example->font().pointSize() != 15);
        QCOMPARE(example->palette().color(QPalette::Window), QColor(Qt::white));
        // The rename reaches the document and the menu caption as well as the list.
        QCOMPARE(program.stored(StyleFrame::Generation, 1).name, QString("深夜"));
        QCOMPARE(program.entries(program.record().menus().generation).constFirst(), QString("深夜_1"));

        program.center->selectStyle(2);
        // Deleting style 2 moves 手写 up and lowers the count attribute to 2.
        program.center->deleteCurrent();
        QCOMPARE(program.items(), QStringList({"深夜", "手写"}));
        QCOMPARE(program.center->document().frame(StyleFrame::Generation).attribute("count"), QString("2"));
        // Clear empties only the open box's frame: the record frame keeps its one style, and the
        // generation menu loses every entry.
        program.center->findChild<QPushButton*>("styleclear")->click();
        QCOMPARE(program.list()->count(), 0);
        QCOMPARE(program.center->document().count(StyleFrame::Generation), 0);
        QCOMPARE(program.center->document().count(StyleFrame::Record), 1);
        QVERIFY(program.entries(program.record().menus().generation).isEmpty());
        // Without a selection the commands that need one do nothing.
        program.center->applyCurrent();
        QVERIFY(program.center->isVisible());
    }

    // The default styles at start-up: applied when name and position agree, forgotten when the name
    // differs, kept when the position lies beyond the list.
    void defaultStyles_data() {
        // rdefault names the generation box's default and mdefault the record box's, as
        // "name_number"; rAfter and mAfter are the values expected in softquery.ini afterwards.
        QTest::addColumn<QString>("rdefault");
        QTest::addColumn<QString>("mdefault");
        QTest::addColumn<bool>("generationApplied");
        QTest::addColumn<bool>("recordApplied");
        QTest::addColumn<QString>("rAfter");
        QTest::addColumn<QString>("mAfter");
        QTest::newRow("both match") << "夜间_1"
                                    << "护眼_1" << true << true << "夜间_1"
                                    << "护眼_1";
        // 白天 is not the name of style 1, so nothing is applied to the generation box and rdefault
        // is emptied.
        QTest::newRow("renamed") << "白天_1"
                                 << "护眼_1" << false << true << ""
                                 << "护眼_1";
        // The record frame holds one style, so 护眼_2 lies beyond the list: not applied, but kept.
        QTest::newRow("beyond the list") << "夜间_1"
                                         << "护眼_2" << true << false << "夜间_1"
                                         << "护眼_2";
        // "_2" names the empty-named style 2, which is applied (DejaVu Serif); an empty mdefault
        // applies nothing and stays empty.
        QTest::newRow("empty name entry") << "_2"
                                          << "" << true << false << "_2"
                                          << "";
        // Neither value has a number after an underscore, so both are left alone and neither box
        // changes.
        QTest::newRow("no number") << "夜间_x"
                                   << "护眼" << false << false << "夜间_x"
                                   << "护眼";
    }
    void defaultStyles() {
        QFETCH(QString, rdefault);
        QFETCH(QString, mdefault);
        QFETCH(bool, generationApplied);
        QFETCH(bool, recordApplied);
        QFETCH(QString, rAfter);
        QFETCH(QString, mAfter);
        // Written before Program opens, in CRLF lines, under the [style] section that
        // applyDefaults reads.
        ShellFixture::writeFile(
            "softquery.ini",
            ("[style]\r\nrdefault=" + rdefault + "\r\nmdefault=" + mdefault + "\r\n").toUtf8());
        Program program;
        const IniFile softquery(ProgramFolder::filePath(u"softquery.ini"));
        // Each applied default shows the center once, with its box's caption, generation first.
        ShowWatch shown(program.center.get());
        program.commands->applyDefaults(softquery);
        QStringList captions;
        if (generationApplied)
            captions << "生成框样式管理中心";
        if (recordApplied)
            captions << "记录框样式管理中心";
        QCOMPARE(shown.captions, captions);
        const QString family = program.record().randomvalue()->font().family();
        // An applied generation default is either 夜间 (DejaVu Sans Mono) or the empty-named style
        // (DejaVu Serif).
        QCOMPARE(family == u"DejaVu Sans Mono" || family == u"DejaVu Serif", generationApplied);
        // Only 护眼 gives the record box this background.
        QCOMPARE(baseColour(program.record().randrecord()) == QColor(204, 232, 207), recordApplied);
        QCOMPARE(softquery.readString(u"style", u"rdefault", "<none>"), rAfter);
        QCOMPARE(softquery.readString(u"style", u"mdefault", "<none>"), mAfter);
        QVERIFY(!program.center->isVisible());
    }

    // A default style that cannot be applied leaves the center open on it, its details shown and the
    // warning given; the box keeps its look.
    void unusableDefaultStyleStaysShown() {
        // The default points at 手写, the one style that cannot be applied; there is no mdefault.
        ShellFixture::writeFile("softquery.ini", "[style]\r\nrdefault=手写_3\r\n");
        Program program;
        const QFont before = program.record().randomvalue()->font();
        const IniFile softquery(ProgramFolder::filePath(u"softquery.ini"));
        program.commands->applyDefaults(softquery);
        QVERIFY(program.center->isVisible());
        QCOMPARE(program.center->windowTitle(), QString("生成框样式管理中心"));
        QCOMPARE(program.items(), QStringList({"夜间", "", "手写"}));
        // The center is left on style 3 with its details shown.
        QCOMPARE(program.center->currentNumber(), 3);
        QCOMPARE(program.label("fontcharset"), QString("字符集：GB2312_CHARSET"));
        QCOMPARE(program.dialogs().messages().size(), 1);
        QVERIFY(program.dialogs().messages().constFirst().startsWith("样式无法应用|"));
        QCOMPARE(program.record().randomvalue()->font(), before);
        // A default that fails to apply is kept, not emptied like a renamed one.
        QCOMPARE(softquery.readString(u"style", u"rdefault", QString()), QString("手写_3"));
    }

    // The note on a style that cannot be applied is shown whole, above the example, with room left for
    // the example.
    void unusableStyleNoteShownWhole() {
        Program program;
        program.record().menus().generation.manageStyle->trigger();
        program.center->selectStyle(3);
        auto* note = program.center->findChild<QLabel*>("stylenote");
        QVERIFY(note->text().endsWith("此样式无法应用！"));
        QVERIFY(note->wordWrap());
        // Word wrap plus a height at least heightForWidth means every line of the note fits.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        auto* info = program.center->findChild<QLabel*>("fontname")->parentWidget();
        // The note ends inside the panel that holds the detail labels.
        QVERIFY(note->geometry().bottom() < info->height());
        auto* example = program.center->findChild<QLabel*>("styleexample");
        // The example sits in its own parent, so its rectangle is mapped into the center's
        // coordinates before comparing.
        const QRect exampleArea(example->parentWidget()->mapTo(program.center.get(), example->pos()),
                                example->size());
        QVERIFY(exampleArea.top() > info->geometry().bottom());
        QVERIFY(example->height() >= 30);
        // Between the panel and the apply button, the example keeps at least 30 pixels of height.
        QVERIFY(exampleArea.bottom() < program.center->findChild<QPushButton*>("styleuse")->y());
        // For looking at: ZORVANE_SCREENSHOT=path.png writes the center as it shows.
        const QString shot = qEnvironmentVariable("ZORVANE_SCREENSHOT");
        if (!shot.isEmpty()) {
            // The short wait lets the layout and paint settle before the grab.
            QTest::qWait(200);
            program.center->grab().save(shot);
        }
    }

    // The boxes' font command also chooses the text colour.
    void boxFontWithColour() {
        Program program;
        QFont chosen("DejaVu Sans");
        chosen.setPointSize(14);
        chosen.setBold(true);
        // A single answer supplies both the font and the text colour for the box's font command.
        program.dialogs().fontChoiceAnswers.enqueue({chosen, Qt::red});
        program.record().menus().record.font->trigger();
        QWidget* record = program.record().randrecord();
        QVERIFY(record->font().bold());
        QCOMPARE(record->font().pointSize(), 14);
        QCOMPARE(textColour(record), QColor(Qt::red));
        // The background stays white: the font command touches only the font and the text colour.
        QCOMPARE(baseColour(record), QColor(Qt::white));
        QCOMPARE(program.dialogs().shown.constLast().kind, QString("fontcolour"));
    }
};

// Creates the application object this widget test needs and runs each private slot as a test, with
// init before every one.
QTEST_MAIN(TestStyleCenter)
#include "test_style_center.moc"
