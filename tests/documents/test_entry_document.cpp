// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration and style documents held as entries of text (EntryDocument) against the whole tree
// they replace: what is read, what is looked up and what is saved must be what the tree gives.
#include <QStringEncoder>
#include <QTest>

#include "../support/ConfigSamples.h"
#include "documents/ConfigDocument.h"
#include "documents/ConfigMapping.h"
#include "documents/StyleDocument.h"
#include "platform/XmlFile.h"
#include "platform/XmlWriter.h"

namespace {

// Encodes as GB18030, which covers GB2312, so the bytes match files that declare gb2312 while
// keeping Chinese names readable.
QByteArray gb(const QString& text) {
    return QStringEncoder("GB18030").encode(text);
}

// The Count of 9 matches none of the lists built here, so a save that kept the read value would
// differ from savedAsTree, which counts the entries anew.
QByteArray configFile(const QString& configs) {
    return gb(QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<XMLPackage>\n  <Configs Count=\"9\">\n") +
              configs + QStringLiteral("  </Configs>\n</XMLPackage>\n"));
}

// What a save wrote when the document was a tree: `Configs` added when missing, its `Count` set.
QByteArray savedAsTree(QDomDocument tree) {
    // QDomDocument copies share their nodes, so the Count set below also changes the caller's
    // tree; readsAndSavesAsTheTree passes a clone for that reason.
    QDomElement root = tree.documentElement();
    QDomElement configs = root.firstChildElement(QStringLiteral("Configs"));
    if (configs.isNull())
        configs = root.appendChild(tree.createElement(QStringLiteral("Configs"))).toElement();
    // Only direct Config children of the first Configs are counted; comments, Other elements and
    // Config elements nested inside an entry are not.
    int count = 0;
    for (QDomElement e = configs.firstChildElement(QStringLiteral("Config")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Config")))
        ++count;
    configs.setAttribute(QStringLiteral("Count"), QString::number(count));
    return XmlFile::serialize(tree);
}

// Collects the same entries the count above sees, in file order, so index n - 1 here is entry n of
// a ConfigDocument.
QList<QDomElement> treeConfigs(const QDomDocument& tree) {
    QList<QDomElement> found;
    const QDomElement configs = tree.documentElement().firstChildElement(QStringLiteral("Configs"));
    for (QDomElement e = configs.firstChildElement(QStringLiteral("Config")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Config")))
        found.append(e);
    return found;
}

}  // namespace

class TestEntryDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives file bytes and whether ConfigDocument::read is expected to stream them. Rows
    // with false must still give the same result through the tree.
    void readsAndSavesAsTheTree_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("streamed");  // read in one pass; otherwise as the tree
        // Wraps the given entries in configFile's frame; streamed defaults to true.
        const auto row = [](const char* name, const QString& configs, bool streamed = true) {
            QTest::newRow(name) << configFile(configs) << streamed;
        };
        row("plain",
            QStringLiteral("    <Config Name=\"甲\" Mode=\"数值范围模式\">\n      <BaseInfo Smallest=\"1\" "
                           "Biggest=\"9\"/>\n    </Config>\n    <Config Name=\"乙\" Mode=\"列举模式\"/>\n"));
        row("attributes out of order, one line",
            QStringLiteral(
                "<Config Mode=\"m\" Zeta=\"z\" Name=\"n\"><RanCount Count=\"3\" Alpha=\"&lt;&amp;&quot;\"/>"
                "</Config>"));
        row("line breaks, tabs and references in values",
            QStringLiteral(
                "<Config Name=\"a&#10;b&#9;c&#13;\" Mode=\"x\"><Item>一\n二&#13;\t三</Item></Config>"));
        row("mixed content", QStringLiteral("<Config Name=\"m\">text <b>bold</b> tail<c/>\n</Config>"));
        row("whitespace-only and wide-space text",
            QStringLiteral("<Config Name=\"w\"><a>   </a><b>\u3000</b><c>\u00a0x</c></Config>"));
        row("comments, instructions, CDATA",
            QStringLiteral("<Config Name=\"c\"><!-- 注释 --><?pi some data?><?bare?><d><![CDATA[<x> & ]]></d>"
                           "<e><![CDATA[  ]]></e></Config>"));
        row("non-ASCII names", QStringLiteral("<Config Name=\"n\"><元素 属性=\"值\"/></Config>"));
        row("others among the entries",
            QStringLiteral(
                "<!-- 头 --><Config Name=\"1\"/><Other/><Config Name=\"2\"/><?pi x?><Config Name=\"3\"/>"));
        // A Configs with no entries: the count is 0 and the save must write Count="0" over the 9.
        row("empty list", QString());
        row("text beside the entries", QStringLiteral("loose text<Config Name=\"t\"><a/></Config>"), false);
        row("nested configs stay inside their entry",
            QStringLiteral("<Config Name=\"o\"><Config Name=\"inner\"/></Config>"));
        // Only the first Configs holds the list. The second, with its entry b, is carried through
        // the save unchanged.
        QTest::newRow("second Configs is part of the frame")
            << gb(QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"gb2312\"?><XMLPackage><Configs><Config Name=\"a\"/>"
                   "</Configs><Configs><Config Name=\"b\"/></Configs></XMLPackage>"))
            << true;
        // Without Configs, savedAsTree appends an empty one with Count="0", so a read document
        // must add it on save too.
        QTest::newRow("no Configs") << gb(QStringLiteral(
                                           "<?xml version=\"1.0\"?><XMLPackage><Other/></XMLPackage>"))
                                    << true;
        QTest::newRow("document type and entity")
            << QByteArray(
                   "<?xml version=\"1.0\"?><!DOCTYPE XMLPackage [<!ENTITY e \"ent\">]><XMLPackage><Configs>"
                   "<Config Name=\"&e;\"><a>&e;</a></Config></Configs></XMLPackage>")
            << false;
        // No declaration and no mark: the bytes are read as UTF-8, so "€" must come back as one
        // character.
        QTest::newRow("UTF-8 without declaration")
            << QStringLiteral("<XMLPackage><Configs><Config Name=\"€\"/></Configs></XMLPackage>").toUtf8()
            << true;
        // FF FE is the UTF-16 little-endian byte order mark, followed by the text encoded in that
        // order.
        QTest::newRow("UTF-16")
            << QByteArray("\xFF\xFE", 2) +
                   QStringEncoder(QStringConverter::Utf16LE)
                       .encode(
                           QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><XMLPackage><Configs>"
                                          "<Config Name=\"七\" Mode=\"m\"/></Configs></XMLPackage>"))
            << true;
        // A BaseInfo child with 300 attributes, a0="0" up to a299="299"; such a child still
        // streams.
        QString wide = QStringLiteral("<Config Name=\"wide\"><BaseInfo");
        for (int i = 0; i < 300; ++i)
            wide += QStringLiteral(" a%1=\"%1\"").arg(i);
        row("a tag of many attributes", wide + QStringLiteral("/></Config>"));
        // Moves the same 300 attributes onto the Config tag itself, after Name. This row is
        // expected not to stream.
        row("a wide entry tag",
            QStringLiteral("<Config Name=\"w\"") + wide.mid(wide.indexOf(QStringLiteral(" a0"))) +
                QStringLiteral("/>"),
            false);
        // The closing b does not match the opening a. The reported error, line and column must
        // equal the tree parser's.
        row("a broken entry", QStringLiteral("<Config Name=\"1\"/><Config Name=\"2\"><a></b></Config>"),
            false);
        row("unclosed", QStringLiteral("<Config Name=\"1\">"), false);
    }

    // Every reading gives what XmlFile::parse and the tree gave: the same outcome and error, the same
    // names, modes and elements, and a save of the same bytes, whether read in one pass or as a tree.
    void readsAndSavesAsTheTree() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, streamed);
        // The tree parser gives the expected outcome. The checks below compare each error field so
        // both readers fail alike.
        const XmlFile::Loaded tree = XmlFile::parse(bytes);
        const EntryDocument::Loaded read = ConfigDocument::read(bytes);
        QCOMPARE(read.streamed, streamed);
        QCOMPARE(read.ok, tree.ok);
        QCOMPARE(read.error, tree.error);
        QCOMPARE(read.line, tree.line);
        QCOMPARE(read.column, tree.column);
        // A failed read has no document to compare, so only the error fields above are checked.
        if (!tree.ok)
            return;
        // Cloned so that savedAsTree's Count edit and any added Configs leave tree.document as
        // read, for treeConfigs and for the second document below.
        const QByteArray expected = savedAsTree(tree.document.cloneNode(true).toDocument());
        const QList<QDomElement> elements = treeConfigs(tree.document);
        // Both a document from the streamed reading and one from the tree must give the same
        // lookups and the same saved bytes.
        for (const ConfigDocument& document :
             {ConfigDocument(read.document), ConfigDocument(tree.document.cloneNode(true).toDocument())}) {
            QCOMPARE(document.count(), elements.size());
            for (int n = 1; n <= document.count(); ++n) {
                const QDomElement e = elements.at(n - 1);
                QCOMPARE(document.name(n), e.attribute(QStringLiteral("Name")));
                QCOMPARE(document.mode(n), e.attribute(QStringLiteral("Mode")));
                QCOMPARE(XmlWriter::elementText(document.config(n), 2, true),
                         XmlWriter::elementText(e, 2, true));
            }
            QCOMPARE(document.serialize(), expected);
            // The tree the document hands out must serialize to the same bytes as its own
            // serialize.
            QCOMPARE(XmlFile::serialize(document.document()), expected);
        }
    }

    // Edits through the document and the same edits on the tree save the same bytes, and the file reads
    // back as what was saved.
    void editedThenSaved() {
        // Three entries with a comment between them. The comment is not an entry, but it must
        // survive into the saved bytes.
        const QByteArray bytes =
            configFile(QStringLiteral("    <Config Name=\"一\" Mode=\"a\"><x/></Config>\n    <!-- 说明 -->\n "
                                      "   <Config Name=\"二\" Mode=\"b\"/>\n"
                                      "    <Config Name=\"三\" Mode=\"c\"><y v=\"1\"/></Config>\n"));
        ConfigDocument document(ConfigDocument::read(bytes).document);
        QDomDocument tree = XmlFile::parse(bytes).document;
        QDomElement configs = tree.documentElement().firstChildElement(QStringLiteral("Configs"));
        const ConfigSnapshot snapshot = ConfigSamples::range();

        // add returns the new entry's 1-based index. The tree copy is named 配置4 to match the name
        // the document gives it.
        QCOMPARE(document.add(snapshot), 4);
        configs.appendChild(ConfigMapping::toElement(tree, QStringLiteral("配置4"), snapshot));
        QVERIFY(document.rename(2, QStringLiteral("改名")));
        QDomElement second = treeConfigs(tree).at(1);
        second.setAttribute(QStringLiteral("Name"), QStringLiteral("改名"));
        // This rename is refused, so no tree edit follows, and the saved bytes must still agree.
        QVERIFY(!document.rename(3, QStringLiteral("带_下划线")));
        // Removing entry 1 renumbers the rest: 改名 becomes entry 1, which is why mode(1) below is
        // "b".
        QVERIFY(document.remove(1));
        configs.removeChild(treeConfigs(tree).at(0));
        // Only three entries remain, so index 9 is refused and nothing changes.
        QVERIFY(!document.remove(9));

        QCOMPARE(document.names(), QStringList({"改名", "三", "配置4"}));
        QCOMPARE(document.mode(1), QStringLiteral("b"));
        // savedAsTree also sets Count="3" on this tree, the same count the document writes.
        QCOMPARE(document.serialize(), savedAsTree(tree));
        const ConfigDocument reread(ConfigDocument::read(document.serialize()).document);
        QCOMPARE(reread.names(), document.names());
        // Entry 3 of the reread file is the added 配置4. Mapping it back must give the snapshot it
        // was made from.
        QCOMPARE(ConfigMapping::fromElement(reread.config(3)), std::optional<ConfigSnapshot>(snapshot));
        QCOMPARE(reread.serialize(), document.serialize());

        // clear empties Configs entirely, the comment as well, and sets Count to 0. The next add
        // then numbers from 1 and is named 配置1.
        document.clear();
        QCOMPARE(document.count(), 0);
        QCOMPARE(document.configs().attribute(QStringLiteral("Count")), QStringLiteral("0"));
        QVERIFY(document.configs().firstChild().isNull());
        QCOMPARE(document.add(snapshot), 1);
        QCOMPARE(ConfigDocument(ConfigDocument::read(document.serialize()).document).names(),
                 QStringList({"配置1"}));
    }

    // The whole tree made on demand is a copy: a config() taken from it is its element; a change to the
    // document makes a new one.
    void treeOnDemand() {
        // A single entry named a.
        ConfigDocument document(
            ConfigDocument::read(configFile(QStringLiteral("<Config Name=\"a\"/>"))).document);
        // This tree is taken before the rename and keeps the old name afterwards, so it is a copy
        // and not a live view.
        const QDomElement configs = document.configs();
        QCOMPARE(document.config(1), configs.firstChildElement());
        QVERIFY(document.rename(1, QStringLiteral("b")));
        QCOMPARE(configs.firstChildElement().attribute(QStringLiteral("Name")), QStringLiteral("a"));
        QCOMPARE(document.configs().firstChildElement().attribute(QStringLiteral("Name")),
                 QStringLiteral("b"));
    }

    // Styles: both frames read in one pass, changed, and saved as the tree saved them.
    void stylesReadAndSavedAsTheTree() {
        // sframe claims count 5 for one style and rframe is empty, so the save must write the true
        // counts.
        const QByteArray bytes = gb(QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<Styles>\n  <sframe count=\"5\">\n"
            "    <style name=\"样式1\" charset=\"134\" fontname=\"宋体\" fontcolor=\"clBlack\" "
            "fontsize=\"9\" fontstyle=\"[]\" bgcolor=\"clWhite\"/>\n  </sframe>\n"
            "  <rframe count=\"0\"/>\n</Styles>\n"));
        // Reads through the style shape instead of ConfigDocument::read; both frames are taken in
        // one pass.
        const EntryDocument::Loaded read = EntryDocument::read(StyleDocument::shape(), bytes);
        QVERIFY(read.ok);
        StyleDocument document(read.document);
        QDomDocument tree = XmlFile::parse(bytes).document;
        QCOMPARE(document.count(StyleFrame::Generation), 1);
        QCOMPARE(document.entry(StyleFrame::Generation, 1).fontname, QStringLiteral("宋体"));
        QVERIFY(document.setBackground(StyleFrame::Generation, 1, QStringLiteral("clRed")));
        // Adds a copy of the changed Generation style to Record. The copy keeps clRed and becomes
        // that frame's 样式1.
        QCOMPARE(document.add(StyleFrame::Record, document.entry(StyleFrame::Generation, 1)), 1);
        QCOMPARE(document.names(StyleFrame::Record), QStringList({"样式1"}));
        QCOMPARE(document.entry(StyleFrame::Record, 1).bgcolor, QStringLiteral("clRed"));

        // The same edits by hand on the tree: the background set, the style cloned into rframe,
        // and both counts set to 1.
        const QDomElement root = tree.documentElement();
        QDomElement style = root.firstChildElement(QStringLiteral("sframe")).firstChildElement();
        style.setAttribute(QStringLiteral("bgcolor"), QStringLiteral("clRed"));
        root.firstChildElement(QStringLiteral("rframe")).appendChild(style.cloneNode(true));
        root.firstChildElement(QStringLiteral("sframe"))
            .setAttribute(QStringLiteral("count"), QStringLiteral("1"));
        root.firstChildElement(QStringLiteral("rframe"))
            .setAttribute(QStringLiteral("count"), QStringLiteral("1"));
        QCOMPARE(document.serialize(), XmlFile::serialize(tree));
    }
};

QTEST_GUILESS_MAIN(TestEntryDocument)
#include "test_entry_document.moc"
