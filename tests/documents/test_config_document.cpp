// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../support/ConfigSamples.h"
#include "../support/TestFiles.h"
#include "documents/ConfigFile.h"
#include "documents/ConfigList.h"
#include "documents/ConfigMapping.h"
#include "documents/DefaultConfig.h"
#include "forms/ConfigMenu.h"
#include "platform/XmlFile.h"

// Tests how numbered configurations are kept in an XML tree, as Config elements under Configs with
// a Count attribute, and what sits around that tree. Around it are a one-pass list reader that
// must agree with the tree, the file layer that creates, reports, sets aside and saves the file in
// its declared encoding, and the caption and default-choice helpers built on entry numbers. Most
// tests drive ConfigDocument through add, remove, rename and clear, then check both its index
// (count, name, mode, config) and the stored Count, because the two must move together. The two
// metatype declarations let std::optional<int> and DefaultConfig::Choice serve as data-driven
// columns.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(DefaultConfig::Choice)

namespace {
// Reads Count as stored text, so a test can check it apart from count(), which the expectations
// show is taken from the entries.
QString countAttribute(const ConfigDocument& document) {
    return document.configs().attribute(QStringLiteral("Count"));
}
}  // namespace

class TestConfigDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addRenameDeleteClear() {
        // A fresh document already has an XMLPackage root and Count "0", before any entry exists.
        ConfigDocument document;
        QCOMPARE(document.count(), 0);
        QCOMPARE(countAttribute(document), QStringLiteral("0"));
        QCOMPARE(document.document().documentElement().tagName(), QStringLiteral("XMLPackage"));

        // Positions are one-based: add returns the new position, and the expectations show the new
        // entry named 配置 followed by that position.
        QCOMPARE(document.add(ConfigSamples::range()), 1);
        QCOMPARE(document.name(1), QStringLiteral("配置1"));
        QCOMPARE(document.mode(1), QStringLiteral("数值范围模式"));
        QCOMPARE(countAttribute(document), QStringLiteral("1"));
        document.add(ConfigSamples::list());
        document.add(ConfigSamples::password());

        // Deleting the second of three and adding one gives two entries named 配置3.
        QVERIFY(document.remove(2));
        // After remove(2), three entries became two, so this add lands at position 3 and is named
        // 配置3, the same name the old third entry still carries at position 2.
        QCOMPARE(document.add(ConfigSamples::arithmetic()), 3);
        QCOMPARE(document.names(), QStringList({"配置1", "配置3", "配置3"}));
        QCOMPARE(document.mode(2), QStringLiteral("密码模式"));
        QCOMPARE(countAttribute(document), QStringLiteral("3"));

        // The name a_b is refused while 每周练习 is accepted, and position 9 lies outside the three
        // entries, so neither failing call changes any name.
        QVERIFY(!document.rename(1, QStringLiteral("a_b")));
        QVERIFY(document.rename(1, QStringLiteral("每周练习")));
        QVERIFY(!document.rename(9, QStringLiteral("x")));
        QCOMPARE(document.name(1), QStringLiteral("每周练习"));
        // Position 0 and one past the end (4 with three entries) both fail without removing
        // anything.
        QVERIFY(!document.remove(0));
        QVERIFY(!document.remove(4));

        // Deleting the last of three leaves the first two.
        QVERIFY(document.remove(3));
        QCOMPARE(document.names(), QStringList({"每周练习", "配置3"}));
        document.clear();
        QCOMPARE(document.count(), 0);
        QCOMPARE(countAttribute(document), QStringLiteral("0"));
        // firstChild rather than firstChildElement: after clear, Configs holds no child node of
        // any kind.
        QVERIFY(document.configs().firstChild().isNull());
    }

    // A document whose Count disagrees with its entries is read by its entries.
    void countFollowsEntries() {
        const XmlFile::Loaded loaded = XmlFile::parse(
            "<XMLPackage><Configs Count=\"5\"><Config Name=\"a\" Mode=\"列举模式\"/></Configs></XMLPackage>");
        QVERIFY(loaded.ok);
        // Merely building the document corrects Count from 5 to 1, as the attribute read
        // afterwards shows, even for a const document.
        const ConfigDocument document(loaded.document);
        QCOMPARE(document.count(), 1);
        QCOMPARE(countAttribute(document), QStringLiteral("1"));
        // A position past the entries gives a null element rather than failing.
        QVERIFY(document.config(2).isNull());

        // A root without Configs still yields a non-null Configs element, so callers need not test
        // for it.
        const ConfigDocument noConfigs(XmlFile::parse("<Other/>").document);
        QCOMPARE(noConfigs.count(), 0);
        QVERIFY(!noConfigs.configs().isNull());
    }

    // The index of the entries keeps in step with adding, deleting, renaming and clearing over a long
    // list: positions, numbering and the stored count.
    void longListKeepsItsOrder() {
        ConfigDocument document;
        // 2500 entries make the index work over a long list; odd i adds range samples and even i
        // password samples, so each entry's mode shows whether it was added at an odd or even
        // step.
        const int n = 2500;
        for (int i = 1; i <= n; ++i)
            QCOMPARE(document.add(i % 2 ? ConfigSamples::range() : ConfigSamples::password()), i);
        // Trace: remove(1) drops 配置1, leaving 配置2..配置2500 at positions 1..2499; remove(2499) drops
        // 配置2500; remove(1200) drops 配置1201, so position 1200 then holds 配置1202, which is renamed
        // 中间; 2497 entries remain.
        QVERIFY(document.remove(1));
        QVERIFY(document.remove(n - 1));  // the last one
        QVERIFY(document.remove(1200));
        QVERIFY(document.rename(1200, QStringLiteral("中间")));
        QCOMPARE(document.count(), n - 3);
        QCOMPARE(countAttribute(document), QString::number(n - 3));
        // The appended entry lands at 2498 and, named by its position, becomes 配置2498.
        QCOMPARE(document.add(ConfigSamples::list()), n - 2);

        // The numbers as a walk of the document finds them.
        int position = 0;
        // Walks the tree element by element and checks config(position) returns that very node, so
        // the index agrees with document order at every position, not only at the sampled names.
        for (QDomElement e = document.configs().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            ++position;
            QCOMPARE(document.config(position), e);
        }
        QCOMPARE(position, n - 2);
        const QStringList names = document.names();
        QCOMPARE(names.size(), n - 2);
        QCOMPARE(names.at(0), QStringLiteral("配置2"));
        // Index 1198 is position 1199, holding 配置1200; index 1200 is position 1201, holding
        // 配置1203, because 配置1201 was removed and 配置1202 renamed.
        QCOMPARE(names.at(1198), QStringLiteral("配置1200"));
        QCOMPARE(names.at(1199), QStringLiteral("中间"));
        QCOMPARE(names.at(1200), QStringLiteral("配置1203"));
        QCOMPARE(names.at(n - 4), QStringLiteral("配置2499"));
        QCOMPARE(names.last(), QStringLiteral("配置%1").arg(n - 2));
        QCOMPARE(document.mode(n - 2), QStringLiteral("列举模式"));
        // Position 2497 holds 配置2499, added at an odd step and so a range sample.
        QCOMPARE(document.mode(n - 3), QStringLiteral("数值范围模式"));
        QVERIFY(document.config(n - 1).isNull());

        // Read back from its bytes, by the tree and by the one-pass list alike.
        const QByteArray bytes = XmlFile::serialize(document.document());
        // The tree reader parses the bytes into a document; ConfigList::read takes the same bytes
        // in one pass, and both must give the same names and modes.
        const ConfigDocument reread(XmlFile::parse(bytes).document);
        QCOMPARE(reread.names(), names);
        const ConfigList::Listed listed = ConfigList::read(bytes);
        QVERIFY(listed.ok);
        QCOMPARE(listed.entries.size(), n - 2);
        // Every 97th position (1, 98, 195, ...) is compared, which keeps the loop short over 2498
        // entries.
        for (int i = 1; i <= n - 2; i += 97) {
            QCOMPARE(listed.entries.at(i - 1).name, reread.name(i));
            QCOMPARE(listed.entries.at(i - 1).mode, reread.mode(i));
        }
        document.clear();
        QCOMPARE(document.count(), 0);
        // After clear, numbering restarts at 1 and the name 配置1 is given again.
        QCOMPARE(document.add(ConfigSamples::range()), 1);
        QCOMPARE(document.names(), QStringList({"配置1"}));
    }

    // The one-pass list reads what the document holds, and refuses what XmlFile::parse refuses, with
    // its message.
    void listReadsWhatTheDocumentHolds_data() {
        // Each row feeds the same bytes to both readers; a row passes when they agree, whether
        // they accept it or refuse it.
        QTest::addColumn<QByteArray>("bytes");
        QByteArray wide;
        // 400 attributes x0="0" to x399="399" make an element far wider than usual.
        for (int i = 0; i < 400; ++i)
            wide += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
        // Among the counted entries sit a Config under another element, a Config nested in a
        // Config, a comment, an Item, a Config without Name whose Mode holds an entity, and a
        // second Configs, so both readers must pick out the same entries.
        QTest::newRow("other elements around the entries") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><P><Other><Config Name=\"no\"/></Other>"
            "<Configs><Config Name=\"a\" Mode=\"m\"><Config Name=\"inner\"/></Config><!-- c -->"
            "<Item Name=\"no\"/><Config Mode=\"&amp;\"/></Configs><Configs><Config Name=\"no\"/>"
            "</Configs></P>");
        QTest::newRow("no Configs") << QByteArray("<P><Config Name=\"no\"/></P>");
        QTest::newRow("an entry of many attributes") << "<P><Configs><Config" + wide +
                                                            " Name=\"wide\" Mode=\"m\"/><Config Name=\"b\"" +
                                                            wide + "/></Configs></P>";
        // Non-ASCII name bytes under a gb2312 declaration, so both readers must decode them alike.
        QTest::newRow("GBK bytes declared gb2312") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><P><Configs><Config Name=\"\xC5\xE4\xD6\xC3\"/>"
            "</Configs></P>");
        QTest::newRow("not closed") << QByteArray("<P><Configs><Config Name=\"a\"/>\n</Configs>");
        // x7 is already among the wide attributes, so this element repeats an attribute.
        QTest::newRow("a repeated attribute")
            << "<P><Configs><Config" + wide + " x7=\"again\"/></Configs></P>";
        QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><P/>");
        QTest::newRow("empty") << QByteArray();
        // Nesting: the most the program reads, and one level more (refused where it starts).
        const auto nested = [](int levels) {
            // P and Configs count as two levels, so levels - 2 nested x elements bring the deepest
            // element to exactly levels; nested(256) holds 254 x elements.
            return "<P><Configs><Config Name=\"a\"/>\n" + QByteArray("<x>").repeated(levels - 2) +
                   QByteArray("</x>").repeated(levels - 2) + "</Configs></P>";
        };
        QTest::newRow("256 levels") << nested(256);
        QTest::newRow("257 levels") << nested(257);
        QTest::newRow("100,000 levels") << nested(100000);
    }
    void listReadsWhatTheDocumentHolds() {
        QFETCH(QByteArray, bytes);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        const ConfigList::Listed listed = ConfigList::read(bytes);
        // The flag and the error text must match even on refusal; entries are compared only after
        // a successful parse.
        QCOMPARE(listed.ok, loaded.ok);
        QCOMPARE(listed.error, loaded.error);
        if (!loaded.ok)
            return;
        const ConfigDocument document(loaded.document);
        QCOMPARE(listed.entries.size(), document.count());
        for (int n = 1; n <= document.count(); ++n) {
            QCOMPARE(listed.entries.at(n - 1).name, document.name(n));
            QCOMPARE(listed.entries.at(n - 1).mode, document.mode(n));
        }
    }

    void missingFileIsCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.xml"));
        // Opening a missing path reports nothing and writes an empty document at once, declared
        // gb2312 with Count "0".
        const ConfigFile::Opened opened = ConfigFile::open(path);
        QVERIFY(opened.message.isEmpty());
        QCOMPARE(opened.document.count(), 0);
        const QByteArray bytes = fileBytes(path);
        QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"gb2312\"?>"), bytes.constData());
        QVERIFY(bytes.contains("<Configs Count=\"0\"/>"));
    }

    // An unreadable file is reported with its name and the reason, kept aside, and never overwritten.
    void unreadableFileIsKeptAndReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.xml"));
        // The bytes stop inside a start tag, so parsing fails.
        writeBytes(path, "<XMLPackage><Configs Count=\"1\"><Config Name=\"x\"");
        const ConfigFile::Opened opened = ConfigFile::open(path);
        QCOMPARE(opened.document.count(), 0);
        // The message names the file with native separators and the failing line (第1行), and it
        // also names the path the bytes were moved to.
        QVERIFY2(opened.message.contains(QDir::toNativeSeparators(path)), qPrintable(opened.message));
        QVERIFY2(opened.message.contains(QStringLiteral("第1行")), qPrintable(opened.message));
        QVERIFY(!opened.keptAs.isEmpty());
        QVERIFY(opened.message.contains(QDir::toNativeSeparators(opened.keptAs)));
        QCOMPARE(fileBytes(opened.keptAs), QByteArray("<XMLPackage><Configs Count=\"1\"><Config Name=\"x\""));
        // The original path is gone: the bytes were moved aside, not copied, and no new file was
        // written in their place.
        QVERIFY(!QFileInfo::exists(path));

        // A second bad file the same second gets a name of its own.
        writeBytes(path, "junk");
        // Opened right after the first, so the kept name must differ from the first one, and the
        // first kept copy must stay untouched.
        const ConfigFile::Opened again = ConfigFile::open(path);
        QVERIFY(!again.keptAs.isEmpty());
        QVERIFY(again.keptAs != opened.keptAs);
        QCOMPARE(fileBytes(opened.keptAs), QByteArray("<XMLPackage><Configs Count=\"1\"><Config Name=\"x\""));
    }

    // A GBK document of an older installation is saved again in its encoding, with what GB2312 cannot
    // hold as references.
    void savesInTheDeclaredEncoding() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.xml"));
        // <Config Name="中文" Mode="列举模式">, the names in GBK bytes.
        writeBytes(
            path,
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><XMLPackage><Configs Count=\"1\"><Config Name=\"" +
                QByteArray::fromHex("d6d0cec4") + "\" Mode=\"" + QByteArray::fromHex("c1d0bed9c4a3cabd") +
                "\"/></Configs></XMLPackage>");
        // An empty message means the GBK bytes were read under the gb2312 declaration.
        ConfigFile::Opened opened = ConfigFile::open(path);
        QVERIFY2(opened.message.isEmpty(), qPrintable(opened.message));
        QCOMPARE(opened.document.name(1), QStringLiteral("中文"));
        QCOMPARE(opened.document.mode(1), QStringLiteral("列举模式"));
        QVERIFY(opened.document.rename(1, QStringLiteral("𠮷€")));
        opened.document.add(ConfigSamples::list());
        QVERIFY(ConfigFile::save(path, opened.document).ok);

        const QByteArray saved = fileBytes(path);
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"gb2312\"?>"));
        // &#134071; and &#8364; are the decimal code points U+20BB7 and U+20AC, of 𠮷 and €.
        QVERIFY(saved.contains("&#134071;&#8364;"));
        const ConfigFile::Opened reopened = ConfigFile::open(path);
        // The added entry took 配置2, and its item text holding 𠮷 survives the save and reopen.
        QCOMPARE(reopened.document.names(), QStringList({"𠮷€", "配置2"}));
        QCOMPARE(ConfigMapping::fromElement(reopened.document.config(2))->request.randomItem,
                 QStringLiteral("红 黄 蓝 𠮷"));
    }

    void menuCaptions() {
        // Each caption is the name, an underscore and the one-based position; an empty name shows
        // as 未命名 with its position, and & passes through unchanged.
        QCOMPARE(ConfigMenu::captions({"配置1", "", "a&b"}), QStringList({"配置1_1", "未命名2_2", "a&b_3"}));
    }

    void numberFromCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::optional<int>>("number");
        QTest::newRow("plain") << "配置1_1" << std::optional<int>(1);
        // The number is the digits after the underscore; a trailing accelerator such as (&A) is
        // ignored, and a zero or non-numeric part gives no number.
        QTest::newRow("accelerator suffix") << "配置1_12(&A)" << std::optional<int>(12);
        QTest::newRow("five digits stay whole") << "x_10000" << std::optional<int>(10000);
        QTest::newRow("no underscore") << "配置中心(&M)" << std::optional<int>();
        QTest::newRow("not a number") << "a_b" << std::optional<int>();
        QTest::newRow("zero") << "a_0" << std::optional<int>();
        QTest::newRow("unnamed") << "未命名3_3" << std::optional<int>(3);
    }
    void numberFromCaption() {
        QFETCH(QString, caption);
        QFETCH(std::optional<int>, number);
        QCOMPARE(ConfigMenu::numberFromCaption(caption), number);
    }

    void defaultConfig_data() {
        using DefaultConfig::Action;
        QTest::addColumn<QString>("stored");
        QTest::addColumn<DefaultConfig::Choice>("choice");
        QTest::newRow("empty") << "" << DefaultConfig::Choice{};
        // Against the names {"改名了", "配置2"}: 配置2_2 names position 2 and matches, so Apply 2; 配置1_1
        // points at position 1, which is now 改名了, so ClearKey 1; 配置3_3 points past both entries
        // and gives the empty Choice.
        QTest::newRow("match") << "配置2_2" << DefaultConfig::Choice{Action::Apply, 2};
        QTest::newRow("renamed since") << "配置1_1" << DefaultConfig::Choice{Action::ClearKey, 1};
        QTest::newRow("beyond the list is kept") << "配置3_3" << DefaultConfig::Choice{};
        QTest::newRow("number part not a number") << "配置2_x" << DefaultConfig::Choice{};
        QTest::newRow("no underscore") << "配置2" << DefaultConfig::Choice{};
    }
    void defaultConfig() {
        QFETCH(QString, stored);
        QFETCH(DefaultConfig::Choice, choice);
        QCOMPARE(DefaultConfig::choose(stored, {"改名了", "配置2"}), choice);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestConfigDocument)
#include "test_config_document.moc"
