// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "../support/ConfigSamples.h"
#include "../support/TestFiles.h"
#include "documents/ConfigFile.h"
#include "documents/ConfigMapping.h"
#include "documents/ConfigMenu.h"
#include "documents/DefaultConfig.h"
#include "platform/XmlFile.h"

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(DefaultConfig::Choice)

namespace {
QString countAttribute(const ConfigDocument& document) {
    return document.configs().attribute(QStringLiteral("Count"));
}
}  // namespace

class TestConfigDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addRenameDeleteClear() {
        ConfigDocument document;
        QCOMPARE(document.count(), 0);
        QCOMPARE(countAttribute(document), QStringLiteral("0"));
        QCOMPARE(document.document().documentElement().tagName(), QStringLiteral("XMLPackage"));

        QCOMPARE(document.add(ConfigSamples::range()), 1);
        QCOMPARE(document.name(1), QStringLiteral("配置1"));
        QCOMPARE(document.mode(1), QStringLiteral("数值范围模式"));
        QCOMPARE(countAttribute(document), QStringLiteral("1"));
        document.add(ConfigSamples::list());
        document.add(ConfigSamples::password());

        // Deleting the second of three and adding one gives two entries named 配置3.
        QVERIFY(document.remove(2));
        QCOMPARE(document.add(ConfigSamples::arithmetic()), 3);
        QCOMPARE(document.names(), QStringList({"配置1", "配置3", "配置3"}));
        QCOMPARE(document.mode(2), QStringLiteral("密码模式"));
        QCOMPARE(countAttribute(document), QStringLiteral("3"));

        QVERIFY(!document.rename(1, QStringLiteral("a_b")));
        QVERIFY(document.rename(1, QStringLiteral("每周练习")));
        QVERIFY(!document.rename(9, QStringLiteral("x")));
        QCOMPARE(document.name(1), QStringLiteral("每周练习"));
        QVERIFY(!document.remove(0));
        QVERIFY(!document.remove(4));

        // Deleting the last of three leaves the first two.
        QVERIFY(document.remove(3));
        QCOMPARE(document.names(), QStringList({"每周练习", "配置3"}));
        document.clear();
        QCOMPARE(document.count(), 0);
        QCOMPARE(countAttribute(document), QStringLiteral("0"));
        QVERIFY(document.configs().firstChild().isNull());
    }

    // A document whose Count disagrees with its entries is read by its entries.
    void countFollowsEntries() {
        const XmlFile::Loaded loaded = XmlFile::parse(
            "<XMLPackage><Configs Count=\"5\"><Config Name=\"a\" Mode=\"列举模式\"/></Configs></XMLPackage>");
        QVERIFY(loaded.ok);
        const ConfigDocument document(loaded.document);
        QCOMPARE(document.count(), 1);
        QCOMPARE(countAttribute(document), QStringLiteral("1"));
        QVERIFY(document.config(2).isNull());

        const ConfigDocument noConfigs(XmlFile::parse("<Other/>").document);
        QCOMPARE(noConfigs.count(), 0);
        QVERIFY(!noConfigs.configs().isNull());
    }

    void missingFileIsCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.xml"));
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
        writeBytes(path, "<XMLPackage><Configs Count=\"1\"><Config Name=\"x\"");
        const ConfigFile::Opened opened = ConfigFile::open(path);
        QCOMPARE(opened.document.count(), 0);
        QVERIFY2(opened.message.contains(QDir::toNativeSeparators(path)), qPrintable(opened.message));
        QVERIFY2(opened.message.contains(QStringLiteral("第1行")), qPrintable(opened.message));
        QVERIFY(!opened.keptAs.isEmpty());
        QVERIFY(opened.message.contains(QDir::toNativeSeparators(opened.keptAs)));
        QCOMPARE(fileBytes(opened.keptAs), QByteArray("<XMLPackage><Configs Count=\"1\"><Config Name=\"x\""));
        QVERIFY(!QFileInfo::exists(path));

        // A second bad file the same second gets a name of its own.
        writeBytes(path, "junk");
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
        ConfigFile::Opened opened = ConfigFile::open(path);
        QVERIFY2(opened.message.isEmpty(), qPrintable(opened.message));
        QCOMPARE(opened.document.name(1), QStringLiteral("中文"));
        QCOMPARE(opened.document.mode(1), QStringLiteral("列举模式"));
        QVERIFY(opened.document.rename(1, QStringLiteral("𠮷€")));
        opened.document.add(ConfigSamples::list());
        QVERIFY(ConfigFile::save(path, opened.document).ok);

        const QByteArray saved = fileBytes(path);
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"gb2312\"?>"));
        QVERIFY(saved.contains("&#134071;&#8364;"));
        const ConfigFile::Opened reopened = ConfigFile::open(path);
        QCOMPARE(reopened.document.names(), QStringList({"𠮷€", "配置2"}));
        QCOMPARE(ConfigMapping::fromElement(reopened.document.config(2))->request.randomItem,
                 QStringLiteral("红 黄 蓝 𠮷"));
    }

    void menuCaptions() {
        QCOMPARE(ConfigMenu::captions({"配置1", "", "a&b"}), QStringList({"配置1_1", "未命名2_2", "a&b_3"}));
    }

    void numberFromCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::optional<int>>("number");
        QTest::newRow("plain") << "配置1_1" << std::optional<int>(1);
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

QTEST_GUILESS_MAIN(TestConfigDocument)
#include "test_config_document.moc"
