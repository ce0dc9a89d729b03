// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program over one program folder: each reads config.xml or style.xml at start and
// saves later. A save never drops what the other saved meanwhile.
#include <fcntl.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTest>

#include "../support/ConfigSamples.h"
#include "../support/TestFiles.h"
#include "documents/ConfigFile.h"
#include "documents/StyleFile.h"
#include "platform/SafeFile.h"
#include "platform/XmlFile.h"

using Outcome = DocumentMerge::Saved::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {

// One running instance: its document as read from the file, and what it was read from.
struct ConfigInstance {
    QString path;
    ConfigDocument document;
    DocumentMerge::Base base;

    explicit ConfigInstance(const QString& at) : path(at) {
        ConfigFile::Opened opened = ConfigFile::open(at);
        document = std::move(opened.document);
        base = std::move(opened.base);
    }
    Outcome save(bool overwrite = false) {
        return ConfigFile::saveMerging(path, document, base, overwrite, nullptr);
    }
    // "add", "remove N", "rename N NAME", "clear"
    void apply(const QString& step) {
        const QStringList words = step.split(u' ');
        if (words.first() == u"add")
            document.add(ConfigSamples::range());
        else if (words.first() == u"remove")
            QVERIFY(document.remove(words.at(1).toInt()));
        else if (words.first() == u"rename")
            QVERIFY(document.rename(words.at(1).toInt(), words.at(2)));
        else if (words.first() == u"clear")
            document.clear();
    }
};

QStringList namesInFile(const QString& path) {
    const XmlFile::Loaded loaded = XmlFile::read(path);
    [&] { QVERIFY2(loaded.ok, qPrintable(loaded.error)); }();
    const ConfigDocument document(loaded.document);
    [&] {
        QCOMPARE(loaded.document.documentElement().firstChildElement("Configs").attribute("Count"),
                 QString::number(document.count()));
    }();
    return document.names();
}

void setModified(const QString& path, const timespec& when) {
    const timespec times[2] = {when, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

timespec modifiedOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

}  // namespace

class TestDocumentMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The change check goes by the bytes: a file rewritten with other bytes of the same size and given
    // back its old time is still changed; the same bytes written again are not.
    void writeIfUnchanged_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("written");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("same bytes written again") << "same" << true;
        QTest::newRow("other bytes, same size and time") << "other" << false;
        QTest::newRow("removed") << "remove" << false;
        QTest::newRow("made when it was missing") << "make" << false;
    }
    void writeIfUnchanged() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, written);
        const QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        const bool startsMissing = meanwhile == u"make";
        if (!startsMissing)
            writeBytes(path, "<a>1</a>");
        const std::optional<SafeFile::Version> read = SafeFile::currentVersion(path, 1024);
        QVERIFY(read);
        QCOMPARE(read->exists, !startsMissing);
        const timespec before = modifiedOf(path);
        if (meanwhile == u"same") {
            QVERIFY(SafeFile::write(path, "<a>1</a>").ok);
        } else if (meanwhile == u"other") {
            writeBytes(path, "<a>2</a>");
            setModified(path, before);
        } else if (meanwhile == u"remove") {
            QVERIFY(QFile::remove(path));
        } else if (meanwhile == u"make") {
            writeBytes(path, "<b/>");
        }
        const QByteArray before2 = fileBytes(path);
        const SafeFile::Result result = SafeFile::writeIfUnchanged(path, "<mine/>", *read, 1024);
        QCOMPARE(result.ok, written);
        QCOMPARE(result.changed, !written);
        QCOMPARE(fileBytes(path), written ? QByteArray("<mine/>") : before2);
        if (!written)
            QVERIFY(!result.error.isEmpty());
    }

    // Two instances start over one config.xml holding 配置1 and 配置2; the first saves its change, then
    // the second saves its own: the file and the second's list hold both changes.
    void secondSaveMerges_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both add") << "add"
                                  << "add" << QStringList{"配置1", "配置2", "配置3", "配置4"};
        QTest::newRow("remove, add") << "remove 1"
                                     << "add" << QStringList{"配置2", "配置3"};
        QTest::newRow("add, remove") << "add"
                                     << "remove 1" << QStringList{"配置2", "配置3"};
        QTest::newRow("rename, add") << "rename 2 周测"
                                     << "add" << QStringList{"配置1", "周测", "配置3"};
        QTest::newRow("add, rename") << "add"
                                     << "rename 1 期中" << QStringList{"期中", "配置2", "配置3"};
        // A removal does not take an entry the other instance changed; a change brings back an entry the
        // other removed or renamed (by name, a rename is a removal): both names stay.
        QTest::newRow("both rename one") << "rename 1 甲"
                                         << "rename 1 乙" << QStringList{"甲", "配置2", "乙"};
        QTest::newRow("rename, remove it") << "rename 1 期中"
                                           << "remove 1" << QStringList{"期中", "配置2"};
        QTest::newRow("remove, rename it") << "remove 1"
                                           << "rename 1 期中" << QStringList{"配置2", "期中"};
        QTest::newRow("both remove one") << "remove 2"
                                         << "remove 2" << QStringList{"配置1"};
        QTest::newRow("clear, add") << "clear"
                                    << "add" << QStringList{"配置3"};
        QTest::newRow("add, clear") << "add"
                                    << "clear" << QStringList{"配置3"};
        QTest::newRow("user's name kept") << "rename 2 周测"
                                          << "add;rename 3 周测" << QStringList{"配置1", "周测", "周测"};
    }
    void secondSaveMerges() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, expected);
        const QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        {
            ConfigInstance start(path);
            start.apply("add");
            start.apply("add");
            QCOMPARE(start.save(), Outcome::Saved);
        }
        ConfigInstance a(path);
        ConfigInstance b(path);
        for (const QString& step : first.split(u';'))
            a.apply(step);
        for (const QString& step : second.split(u';'))
            b.apply(step);
        QCOMPARE(a.save(), Outcome::Saved);
        QCOMPARE(b.save(), Outcome::Merged);
        QCOMPARE(namesInFile(path), expected);
        QCOMPARE(b.document.names(), expected);
        // The merge is the new base: saved again unchanged, it is written as it is.
        QCOMPARE(b.save(), Outcome::Saved);
        QCOMPARE(namesInFile(path), expected);
    }

    // Saves taking turns: every configuration either instance added is in the file at the end, and an
    // added configuration keeps its content through the merges.
    void alternatingSaves() {
        const QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        ConfigInstance a(path);
        ConfigInstance b(path);
        for (int round = 1; round <= 4; ++round) {
            for (ConfigInstance* instance : {&a, &b}) {
                const int n = instance->document.add(instance == &a ? ConfigSamples::range()
                                                                    : ConfigSamples::password());
                instance->document.rename(n, (instance == &a ? "A" : "B") + QString::number(round));
                QVERIFY(instance->save() != Outcome::Failed);
            }
        }
        const QStringList names = namesInFile(path);
        QCOMPARE(names, QStringList({"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}));
        const ConfigDocument saved(XmlFile::read(path).document);
        QCOMPARE(saved.mode(1), QStringLiteral("数值范围模式"));
        QCOMPARE(saved.mode(8), QStringLiteral("密码模式"));
    }

    // Each frame's styles merge apart; a changed look of one instance reaches the other's list.
    void styleFramesMerge() {
        const QTemporaryDir dir;
        const QString path = dir.filePath("style.xml");
        const StyleEntry look{"", "DEFAULT_CHARSET", "宋体", "1,2,3", "12", "", "4,5,6"};
        {
            StyleFile::Opened start = StyleFile::open(path);
            start.document.add(StyleFrame::Generation, look);
            QCOMPARE(StyleFile::saveMerging(path, start.document, start.base, false, nullptr),
                     Outcome::Saved);
        }
        StyleFile::Opened a = StyleFile::open(path);
        StyleFile::Opened b = StyleFile::open(path);
        a.document.add(StyleFrame::Generation, look);
        QVERIFY(a.document.setBackground(StyleFrame::Generation, 1, "9,9,9"));
        b.document.add(StyleFrame::Record, look);
        b.document.add(StyleFrame::Generation, look);
        QCOMPARE(StyleFile::saveMerging(path, a.document, a.base, false, nullptr), Outcome::Saved);
        QCOMPARE(StyleFile::saveMerging(path, b.document, b.base, false, nullptr), Outcome::Merged);
        const StyleDocument saved(XmlFile::read(path).document);
        QCOMPARE(saved.names(StyleFrame::Generation), QStringList({"样式1", "样式2", "样式3"}));
        QCOMPARE(saved.names(StyleFrame::Record), QStringList{"样式1"});
        QCOMPARE(saved.entry(StyleFrame::Generation, 1).bgcolor, QStringLiteral("9,9,9"));
        QCOMPARE(saved.frame(StyleFrame::Generation).attribute("count"), QStringLiteral("3"));
        QCOMPARE(b.document.names(StyleFrame::Generation), saved.names(StyleFrame::Generation));
    }

    // A file another program changed into something that is no such document is not replaced unless
    // the caller says so.
    void unreadableChange_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no XML") << QByteArray("<XMLPackage><Configs");
        QTest::newRow("no configuration list") << QByteArray("<Styles/>");
    }
    void unreadableChange() {
        QFETCH(QByteArray, bytes);
        const QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        ConfigInstance a(path);
        a.apply("add");
        writeBytes(path, bytes);
        QString error;
        QCOMPARE(ConfigFile::saveMerging(path, a.document, a.base, false, &error), Outcome::Unreadable);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(a.save(true), Outcome::Saved);
        QCOMPARE(namesInFile(path), QStringList{"配置1"});
    }
};

QTEST_GUILESS_MAIN(TestDocumentMerge)
#include "test_document_merge.moc"
