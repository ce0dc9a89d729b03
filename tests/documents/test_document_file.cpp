// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "documents/DocumentFile.h"
#include "support/TestFiles.h"

// The start-up message for a program document that cannot be read: the file, the reason in the
// interface language (never the XML reader's English), and each sentence with one end mark.
class TestDocumentFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreadableDocumentMessage_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut off") << QByteArray("<XMLPackage><Configs")
                                 << "不是可读的XML文档（第1行第20列有误）";
        QTest::newRow("no start tag, second line")
            << QByteArray("<?xml version=\"1.0\"?>\ntext") << "不是可读的XML文档（第2行第1列有误）";
        QTest::newRow("undeclared encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"klingon\"?><R/>") << "不支持的编码“klingon”";
    }
    void unreadableDocumentMessage() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        writeBytes(path, content);
        const DocumentFile::Opened opened = DocumentFile::open(path, "配置文件", "空的配置列表", "保存配置");
        QVERIFY(!opened.found);
        QVERIFY(!opened.keptAs.isEmpty());
        QCOMPARE(opened.message, "配置文件“" + QDir::toNativeSeparators(path) + "”无法读取：" + reason +
                                     "。\r" + "原文件已改名为“" + QDir::toNativeSeparators(opened.keptAs) +
                                     "”保留，程序使用空的配置列表启动！");
        QCOMPARE(fileBytes(opened.keptAs), content);
    }

    // Opening the document at start removes the temporary file of a save that was killed before its
    // rename (older than the program), and the document reads as it was.
    void leftoverOfKilledSaveIsRemoved() {
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        writeBytes(path, "<XMLPackage/>");
        const QString leftover = path + ".Ab12Cd.zsave";
        writeBytes(leftover, "<XMLPack");
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        file.close();
        const DocumentFile::Opened opened = DocumentFile::open(path, "配置文件", "空的配置列表", "保存配置");
        QVERIFY(opened.found);
        QVERIFY(!QFile::exists(leftover));
    }

    // A folder in the document's place cannot be renamed aside: the message says why, in one sentence
    // with one mark.
    void folderInPlace() {
        QTemporaryDir dir;
        const QString path = dir.filePath("style.xml");
        QVERIFY(QDir().mkpath(path));
        const DocumentFile::Opened opened = DocumentFile::open(path, "样式文件", "空的样式列表", "保存样式");
        QVERIFY(opened.keptAs.isEmpty());
        QCOMPARE(opened.message, "样式文件“" + QDir::toNativeSeparators(path) +
                                     "”无法读取：这是文件夹，不是文件。\r" +
                                     "原文件无法改名保留（这是文件夹，不是文件），程序使用空的样式列表启动；"
                                     "保存样式时将替换该文件！");
    }
};

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "test_document_file.moc"
