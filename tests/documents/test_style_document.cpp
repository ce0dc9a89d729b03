// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../support/TestFiles.h"
#include "documents/DocumentBackup.h"
#include "documents/StyleDocument.h"
#include "documents/StyleFile.h"
#include "documents/StyleText.h"
#include "platform/XmlFile.h"

// Registers StyleLook with Qt's meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(StyleLook)

namespace {
// Builds a StyleLook field by field from a family, a point size, four effect flags and two
// colours, splitting each Rgb into its red, green and blue members. The round-trip rows use it so
// each row fits on a few lines.
StyleLook look(const QString& family, int size, bool bold, bool italic, bool underline, bool strike,
               StyleText::Rgb font, StyleText::Rgb bg) {
    StyleLook l;
    l.family = family;
    l.pointSize = size;
    l.bold = bold;
    l.italic = italic;
    l.underline = underline;
    l.strikeOut = strike;
    l.fontRed = font.red;
    l.fontGreen = font.green;
    l.fontBlue = font.blue;
    l.bgRed = bg.red;
    l.bgGreen = bg.green;
    l.bgBlue = bg.blue;
    return l;
}

// Gives an entry whose name, charset, font name and fontstyle are fixed, so only the three values
// under test vary. The fixed name lets valuesThatAreNoNumbers check that the error names the
// style, and the fixed charset lets it check the fifth detail line.
StyleEntry storedEntry(const QString& fontcolor, const QString& fontsize, const QString& bgcolor) {
    return {QStringLiteral("手写"),
            QStringLiteral("GB2312_CHARSET"),
            QStringLiteral("宋体"),
            fontcolor,
            fontsize,
            QStringLiteral("fsBold"),
            bgcolor};
}

// A well-formed style file with one style in the sframe and an empty rframe. writtenLayout loads
// it to check that its declaration and attribute order survive a save, and refusedRestoreFiles
// offers it as a configuration backup to check that it is refused.
const QByteArray kStyleFile =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Styles>\n"
    "  <sframe count=\"1\">\n"
    "    <style name=\"A\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"1,2,3\" "
    "fontsize=\"9\" fontstyle=\"\" bgcolor=\"4,5,6\"/>\n"
    "  </sframe>\n  <rframe count=\"0\"/>\n</Styles>\n";
}  // namespace

// Each private slot is one Qt test, and a slot with a _data partner runs once for every row that
// partner adds.
class TestStyleDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A look stored as a style, saved and read back is the same look with the same texts.
    void lookRoundTrip_data() {
        // Each row pairs a look with the texts it must be stored as: fontstyle lists the set flags
        // joined by commas in the order bold, italic, underline, strike-out, and fontcolor is the
        // decimal "r,g,b" of the font colour.
        QTest::addColumn<StyleLook>("look");
        QTest::addColumn<QString>("fontstyle");
        QTest::addColumn<QString>("fontcolor");
        QTest::newRow("bold italic red")
            << look("DejaVu Sans", 14, true, true, false, false, {255, 0, 0}, {255, 255, 255})
            << "fsBold,fsItalic"
            << "255,0,0";
        // With no flag set the expected fontstyle is an empty text, not a missing one.
        QTest::newRow("no flags") << look("Ms Sans Serif", 10, false, false, false, false, {0, 0, 0},
                                          {1, 2, 3})
                                  << ""
                                  << "0,0,0";
        // Underline and strike-out alone must map to fsUnderLine and fsStrikeOut, with no bold or
        // italic in the text.
        QTest::newRow("effects only") << look("宋体", 1, false, false, true, true, {0, 128, 255}, {0, 0, 0})
                                      << "fsUnderLine,fsStrikeOut"
                                      << "0,128,255";
        // The largest accepted size must come back unchanged, while valuesThatAreNoNumbers shows
        // that a far larger one such as 100000 is refused.
        QTest::newRow("every flag, largest size") << look("Noto Sans CJK SC", StyleText::kMaxPointSize, true,
                                                          true, true, true, {7, 8, 9}, {250, 251, 252})
                                                  << "fsBold,fsItalic,fsUnderLine,fsStrikeOut"
                                                  << "7,8,9";
    }
    void lookRoundTrip() {
        QFETCH(StyleLook, look);
        QFETCH(QString, fontstyle);
        QFETCH(QString, fontcolor);
        QTemporaryDir dir;
        const QString path = dir.filePath("style.xml");
        StyleDocument document;
        // add returns the new style's position, 1 in an empty frame. The entry is given an empty
        // name, yet it reads back as "样式1", so the name comes from the position.
        QCOMPARE(document.add(StyleFrame::Record, StyleText::entry(QString(), look)), 1);
        QVERIFY(StyleFile::save(path, document).ok);

        const StyleFile::Opened opened = StyleFile::open(path);
        // An empty message means the file was read as a style file without being mended or set
        // aside.
        QVERIFY(opened.message.isEmpty());
        const StyleEntry entry = opened.document.entry(StyleFrame::Record, 1);
        QCOMPARE(entry.name, QString("样式1"));
        QCOMPARE(entry.charset, QString("DEFAULT_CHARSET"));
        QCOMPARE(entry.fontstyle, fontstyle);
        QCOMPARE(entry.fontcolor, fontcolor);
        // The size is stored as the decimal text of pointSize, e.g. 14 becomes "14".
        QCOMPARE(entry.fontsize, QString::number(look.pointSize));
        // look parses the stored texts back into a StyleLook. On failure, error holds the reason,
        // which QVERIFY2 prints.
        const Checked<StyleLook> back = StyleText::look(entry);
        QVERIFY2(back.ok(), qPrintable(back.error));
        QCOMPARE(back.value, look);
        // colourValue packs a parsed colour as red + 256*green + 65536*blue. For example,
        // "0,128,255" gives 0 + 32768 + 16711680 = 16744448, and "7,8,9" gives 7 + 2048 + 589824 =
        // 591879.
        QCOMPARE(StyleText::colourValue(*StyleText::parseColour(fontcolor)),
                 look.fontRed + 256 * look.fontGreen + 65536 * look.fontBlue);
        // Only the Record frame was given a style, so the Generation frame must still be empty
        // after the file round trip.
        QCOMPARE(opened.document.count(StyleFrame::Generation), 0);
    }

    // The form text depends only on bold and italic, and the effect text only on strike-out and
    // underline. The one row with both effects expects strike-out listed first, joined by a
    // full-width comma.
    void detailTexts_data() {
        QTest::addColumn<QString>("fontstyle");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("effect");
        QTest::newRow("none") << ""
                              << "常规"
                              << "无";
        QTest::newRow("bold italic") << "fsBold,fsItalic"
                                     << "粗斜体"
                                     << "无";
        QTest::newRow("bold") << "fsBold"
                              << "粗体"
                              << "无";
        QTest::newRow("italic") << "fsItalic"
                                << "斜体"
                                << "无";
        QTest::newRow("strike and underline") << "fsStrikeOut,fsUnderLine"
                                              << "常规"
                                              << "删除线，下划线";
        QTest::newRow("underline only") << "fsUnderLine"
                                        << "常规"
                                        << "下划线";
        QTest::newRow("strike only, bold") << "fsBold,fsStrikeOut"
                                           << "粗体"
                                           << "删除线";
    }
    void detailTexts() {
        QFETCH(QString, fontstyle);
        QFETCH(QString, form);
        QFETCH(QString, effect);
        // Built directly rather than through StyleText::entry, so fontstyle is exactly the row's
        // text.
        StyleEntry entry{"名", "DEFAULT_CHARSET", "宋体", "1,2,3", "12", fontstyle, "4,5,6"};
        // detailLabels gives seven lines in fixed order: font, form, colour, size, charset, effect
        // and background colour. Colours are shown as stored inside RGB(), and the size is shown
        // as stored.
        QCOMPARE(StyleText::detailLabels(entry),
                 QStringList({"字体：宋体", "字型：" + form, "颜色：RGB(1,2,3)", "大小：12",
                              "字符集：DEFAULT_CHARSET", "效果：" + effect, "背景颜色：RGB(4,5,6)"}));
    }

    // A colour or size that is no number is kept as stored and refused with a message naming it.
    void valuesThatAreNoNumbers_data() {
        // Each row spoils exactly one of the three values. "named" is the fragment the error must
        // contain: the field's label followed by the stored text in Chinese quotes.
        QTest::addColumn<QString>("fontcolor");
        QTest::addColumn<QString>("fontsize");
        QTest::addColumn<QString>("bgcolor");
        QTest::addColumn<QString>("named");
        QTest::newRow("colour word") << "red"
                                     << "12"
                                     << "1,2,3"
                                     << "颜色“red”";
        // A channel of 256 is one past 255, so a colour in the right form is still refused when a
        // part is out of range.
        QTest::newRow("colour above 255") << "256,0,0"
                                          << "12"
                                          << "1,2,3"
                                          << "颜色“256,0,0”";
        QTest::newRow("two colour parts") << "1,2"
                                          << "12"
                                          << "1,2,3"
                                          << "颜色“1,2”";
        QTest::newRow("negative part") << "-1,2,3"
                                       << "12"
                                       << "1,2,3"
                                       << "颜色“-1,2,3”";
        QTest::newRow("fractional size") << "1,2,3"
                                         << "12.5"
                                         << "1,2,3"
                                         << "大小“12.5”";
        // With an empty size the message quotes an empty value, so the field is still named when
        // nothing is stored.
        QTest::newRow("empty size") << "1,2,3"
                                    << ""
                                    << "1,2,3"
                                    << "大小“”";
        // Zero and 100000 are whole numbers, yet both are refused, so sizes are range-checked as
        // well as parsed.
        QTest::newRow("zero size") << "1,2,3"
                                   << "0"
                                   << "1,2,3"
                                   << "大小“0”";
        QTest::newRow("huge size") << "1,2,3"
                                   << "100000"
                                   << "1,2,3"
                                   << "大小“100000”";
        // The background colour is held to the same "r,g,b" form as the font colour; a hex colour
        // is refused.
        QTest::newRow("background hex") << "1,2,3"
                                        << "12"
                                        << "#ffffff"
                                        << "背景颜色“#ffffff”";
    }
    void valuesThatAreNoNumbers() {
        QFETCH(QString, fontcolor);
        QFETCH(QString, fontsize);
        QFETCH(QString, bgcolor);
        QFETCH(QString, named);
        const StyleEntry entry = storedEntry(fontcolor, fontsize, bgcolor);
        const Checked<StyleLook> result = StyleText::look(entry);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(named), qPrintable(result.error));
        QVERIFY(result.error.contains("手写"));
        // The details show what is stored.
        QCOMPARE(StyleText::detailLabels(entry).at(2), "颜色：RGB(" + fontcolor + ")");
        QCOMPARE(StyleText::detailLabels(entry).at(3), "大小：" + fontsize);
        QCOMPARE(StyleText::detailLabels(entry).at(4), QString("字符集：GB2312_CHARSET"));
    }

    void addRenameDeleteClear() {
        StyleDocument document;
        // A new document already has a Styles root and a Generation frame whose count is "0",
        // before anything is added.
        QCOMPARE(document.document().documentElement().tagName(), QString("Styles"));
        QCOMPARE(document.frame(StyleFrame::Generation).attribute("count"), QString("0"));
        const StyleEntry look = StyleText::entry("ignored", StyleLook{});
        QCOMPARE(document.add(StyleFrame::Generation, look), 1);
        // The frame's count attribute is updated on each add, not only when saving.
        QCOMPARE(document.frame(StyleFrame::Generation).attribute("count"), QString("1"));
        document.add(StyleFrame::Generation, look);
        document.add(StyleFrame::Generation, look);
        QCOMPARE(document.names(StyleFrame::Generation), QStringList({"样式1", "样式2", "样式3"}));
        // Adding to Generation leaves the Record frame empty.
        QCOMPARE(document.count(StyleFrame::Record), 0);

        // rename returns false and changes nothing for "a_b" and for position 4 when there are
        // only 3 styles.
        QVERIFY(!document.rename(StyleFrame::Generation, 1, "a_b"));
        QVERIFY(document.rename(StyleFrame::Generation, 1, "大字"));
        QVERIFY(!document.rename(StyleFrame::Generation, 4, "x"));
        // Removing position 2 of 3 shifts the old third style to position 2 and rewrites the count
        // to "2".
        QVERIFY(document.remove(StyleFrame::Generation, 2));
        QCOMPARE(document.names(StyleFrame::Generation), QStringList({"大字", "样式3"}));
        QCOMPARE(document.frame(StyleFrame::Generation).attribute("count"), QString("2"));
        // A new style is named after its position, even when that name exists.
        QCOMPARE(document.add(StyleFrame::Generation, look), 3);
        QCOMPARE(document.names(StyleFrame::Generation), QStringList({"大字", "样式3", "样式3"}));
        // clear removes every style element, leaving the frame with no children and a count of
        // "0".
        document.clear(StyleFrame::Generation);
        QCOMPARE(document.count(StyleFrame::Generation), 0);
        QCOMPARE(document.frame(StyleFrame::Generation).attribute("count"), QString("0"));
        QVERIFY(document.frame(StyleFrame::Generation).firstChild().isNull());
    }

    // The attributes are written in their documented order, and a loaded document's declaration stays.
    void writtenLayout() {
        QTemporaryDir dir;
        const QString path = dir.filePath("style.xml");
        // writeBytes and fileBytes come from the test support files and move raw bytes, so the
        // check is on the exact file content.
        writeBytes(path, kStyleFile);
        StyleFile::Opened opened = StyleFile::open(path);
        QVERIFY(opened.message.isEmpty());
        // The added record has an empty name; only the rframe count and the font name are checked
        // for it below.
        opened.document.add(StyleFrame::Record,
                            {"", "DEFAULT_CHARSET", "宋体", "255,0,0", "12", "fsBold,fsItalic", "0,0,0"});
        QVERIFY(StyleFile::save(path, opened.document).ok);
        const QByteArray written = fileBytes(path);
        // The loaded file's declaration, with its utf-8 encoding, is written back at the start.
        QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
        // The untouched style must be written back byte for byte, with attributes in the order
        // name, charset, fontname, fontcolor, fontsize, fontstyle, bgcolor and the empty fontstyle
        // kept as an empty attribute.
        QVERIFY2(written.contains("<style name=\"A\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" "
                                  "fontcolor=\"1,2,3\" fontsize=\"9\" fontstyle=\"\" bgcolor=\"4,5,6\"/>"),
                 written.constData());
        // The self-closing rframe with count 0 becomes an open element with count 1 once it holds
        // a style.
        QVERIFY(written.contains("<rframe count=\"1\">"));
        const StyleFile::Opened again = StyleFile::open(path);
        // A non-ASCII font name survives the write and the reread.
        QCOMPARE(again.document.entry(StyleFrame::Record, 1).fontname, QString("宋体"));
    }

    // A count that disagrees with the styles is mended; missing frames are added; a missing file is
    // created; an unreadable one is set aside, never overwritten.
    void openingOddFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("style.xml");
        // The root is not named Styles, the sframe claims 7 styles but holds 1, and there is no
        // rframe.
        writeBytes(path,
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><x><sframe count=\"7\"><style name=\"a\"/>"
                   "</sframe></x>");
        StyleFile::Opened opened = StyleFile::open(path);
        // open rewrites the count to the real number of styles and adds the missing Record frame,
        // and the result passes isStyleDocument.
        QCOMPARE(opened.document.count(StyleFrame::Generation), 1);
        QCOMPARE(opened.document.frame(StyleFrame::Generation).attribute("count"), QString("1"));
        QVERIFY(!opened.document.frame(StyleFrame::Record).isNull());
        QVERIFY(StyleDocument::isStyleDocument(opened.document.document()));

        // The folder exists but the file does not: open reports nothing and leaves a file on disk
        // that reads back as a style document.
        const QString missing = dir.filePath("new/style.xml");
        QDir().mkpath(dir.filePath("new"));
        QVERIFY(StyleFile::open(missing).message.isEmpty());
        QVERIFY(StyleDocument::isStyleDocument(XmlFile::read(missing).document));

        // Cut-off XML cannot be parsed: open returns a message and an empty document, and keptAs
        // names the copy that still holds the original bytes.
        writeBytes(path, "<Styles><sframe>");
        opened = StyleFile::open(path);
        QVERIFY(opened.message.startsWith("样式文件"));
        QVERIFY(opened.message.contains("空的样式列表"));
        QCOMPARE(fileBytes(opened.keptAs), QByteArray("<Styles><sframe>"));
        QCOMPARE(opened.document.count(StyleFrame::Generation), 0);
    }

    // A backup is the document as it stands; restoring it gives the same bytes. A file of the wrong
    // kind or no document at all is refused with a message.
    void backupAndRestoreFiles() {
        QTemporaryDir dir;
        StyleDocument document;
        document.add(StyleFrame::Generation, StyleText::entry({}, StyleLook{}));
        // The name holds all five characters that XML escapes, so the byte comparisons check
        // escaping and the restore checks decoding.
        document.rename(StyleFrame::Generation, 1, "未保存的样式 &<\"'>");
        // A Style-kind backup is written as StyleBackup.xml in the given folder.
        QVERIFY(DocumentBackup::write(DocumentBackup::Kind::Style, dir.path(), document.document()).ok);
        const QString backup = dir.filePath("StyleBackup.xml");
        const QByteArray bytes = fileBytes(backup);
        // The backup holds the live, unsaved document exactly as XmlFile::serialize writes it.
        QCOMPARE(bytes, XmlFile::serialize(document.document()));
        // A second backup replaces the first.
        document.add(StyleFrame::Record, StyleText::entry({}, StyleLook{}));
        QVERIFY(DocumentBackup::write(DocumentBackup::Kind::Style, dir.path(), document.document()).ok);
        // The second write replaces the first file; it is not kept beside it.
        QCOMPARE(fileBytes(backup), XmlFile::serialize(document.document()));

        // read returns both the file's raw bytes and the parsed document.
        const Checked<DocumentBackup::Restore> restored =
            DocumentBackup::read(DocumentBackup::Kind::Style, backup);
        QVERIFY2(restored.ok(), qPrintable(restored.error));
        QCOMPARE(restored.value.bytes, fileBytes(backup));
        const StyleDocument back(restored.value.document);
        QCOMPARE(back.names(StyleFrame::Generation), QStringList({"未保存的样式 &<\"'>"}));
        // Serializing the restored document reproduces the backup's bytes, so nothing is lost or
        // reordered on the way.
        QCOMPARE(XmlFile::serialize(back.document()), fileBytes(backup));
    }

    void refusedRestoreFiles_data() {
        // The kind is carried as an int, so that no meta-type has to be declared for
        // DocumentBackup::Kind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const int style = int(DocumentBackup::Kind::Style);
        const int config = int(DocumentBackup::Kind::Config);
        // Text that is not XML and cut-off XML get the same message whichever kind is asked for.
        QTest::newRow("not xml") << style << QByteArray("just text") << "不是有效的XML文档";
        QTest::newRow("cut off") << config << QByteArray("<XMLPackage><Configs>") << "不是有效的XML文档";
        // Well-formed XML of the other kind is refused with a message naming the kind that was
        // expected.
        QTest::newRow("config file as style")
            << style << QByteArray("<XMLPackage><Configs Count=\"0\"/></XMLPackage>") << "不是样式备份文件";
        QTest::newRow("style file as config") << config << kStyleFile << "不是配置备份文件";
        // A Styles root with only an sframe is refused as a backup, whereas StyleFile::open adds
        // missing frames.
        QTest::newRow("one frame only")
            << style << QByteArray("<Styles><sframe count=\"0\"/></Styles>") << "不是样式备份文件";
    }
    void refusedRestoreFiles() {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("Backup.xml");
        writeBytes(path, content);
        const Checked<DocumentBackup::Restore> result =
            DocumentBackup::read(DocumentBackup::Kind(kind), path);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(message), qPrintable(result.error));
        // Every refusal also says that nothing was restored.
        QVERIFY(result.error.contains("没有被还原"));
    }

    void restoreFromNoRegularFile() {
        QTemporaryDir dir;
        // A directory, a path that does not exist and a device file are each refused as
        // unreadable.
        for (const QString& path : {dir.path(), dir.filePath("missing.xml"), QString("/dev/zero")}) {
            const Checked<DocumentBackup::Restore> result =
                DocumentBackup::read(DocumentBackup::Kind::Config, path);
            QVERIFY2(!result.ok(), qPrintable(path));
            QVERIFY(result.error.contains("无法读取"));
        }
    }
};

// Runs the tests under a QCoreApplication, since these style tests create no widgets.
QTEST_GUILESS_MAIN(TestStyleDocument)
#include "test_style_document.moc"
