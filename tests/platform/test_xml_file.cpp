// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "../support/TestFiles.h"
#include "platform/XmlFile.h"

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// "<?xml version="1.0" encoding="ENC"?><R V="...">" with the value's bytes as given.
QByteArray document8(const QByteArray& encoding, const QByteArray& valueBytes) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\r\n<R V=\"" + valueBytes + "\"/>\r\n";
}

QByteArray utf16(const QString& text, bool bigEndian, bool bom) {
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    QByteArray bytes = encoder.encode(text);
    if (bom)
        bytes.prepend(bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2));
    return bytes;
}

// The document element as markup, without the declaration.
QString markupOf(const QDomDocument& document) {
    QString text;
    QTextStream out(&text);
    document.documentElement().save(out, -1);
    return text;
}

QString valueOf(const QDomDocument& document) {
    return document.documentElement().attribute(QStringLiteral("V"));
}

// `count` attributes "a0" … as one run of markup; `repeat` names attribute `count` - 1 like the first.
QByteArray manyAttributes(int count, bool repeat = false) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(repeat && i == count - 1 ? 0 : i) + "=\"v" + QByteArray::number(i) +
               "\"";
    return out;
}

// What the plain DOM parse makes of the text: the saved bytes, or the error with its place.
QByteArray plainParse(const QByteArray& bytes) {
    QDomDocument document;
    int line = 0;
    int column = 0;
    if (!document.setContent(QString::fromUtf8(bytes), nullptr, &line, &column))
        return "error at " + QByteArray::number(line) + ":" + QByteArray::number(column);
    return XmlFile::serialize(document);
}

}  // namespace

class TestXmlFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Documents as older installations and other programs wrote them read with their declared encoding.
    void readsDeclaredEncodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoding");
        // 中文 D6D0 CEC4 in GB2312; 镕 E946 is GBK only; 𠮷 9534B235 is GB18030 four bytes.
        QTest::newRow("gb2312 holding a GBK character")
            << document8("gb2312", hex("d6d0cec4e946")) << "中文镕"
            << "gb2312";
        QTest::newRow("GBK upper case") << document8("GBK", hex("d6d0cec4")) << "中文"
                                        << "GBK";
        QTest::newRow("gb18030 four-byte") << document8("gb18030", hex("d6d09534b235")) << "中𠮷"
                                           << "gb18030";
        QTest::newRow("utf-8") << document8("utf-8", "中文𠮷") << "中文𠮷"
                               << "utf-8";
        QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBF") + document8("UTF-8", "€") << "€"
                                        << "UTF-8";
        QTest::newRow("no declaration is UTF-8") << QByteArray("<R V=\"中\"/>") << "中"
                                                 << "";
        QTest::newRow("says utf-8, holds GBK") << document8("utf-8", hex("d6d0cec4")) << "中文"
                                               << "utf-8";
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?><R V=\"中€𠮷\"/>");
        QTest::newRow("utf-16 LE with BOM") << utf16(text, false, true) << "中€𠮷"
                                            << "utf-16";
        QTest::newRow("utf-16 BE with BOM") << utf16(text, true, true) << "中€𠮷"
                                            << "utf-16";
        QTest::newRow("utf-16 LE without BOM") << utf16(text, false, false) << "中€𠮷"
                                               << "utf-16";
    }
    void readsDeclaredEncodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(QString, encoding);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QCOMPARE(valueOf(loaded.document), value);
        QCOMPARE(loaded.encoding, encoding);
    }

    // Saved again, a document keeps its declaration and every character, also those its encoding cannot
    // hold (as references, never as "?").
    void saveKeepsDeclarationAndCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("mustContain");
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?><R V=\"x\"/>");
        QTest::newRow("gb2312") << document8("gb2312", "x") << QByteArray("&#8364;");
        QTest::newRow("gbk") << document8("gbk", "x") << QByteArray("encoding=\"gbk\"");
        QTest::newRow("gb18030") << document8("gb18030", "x") << hex("9534b235");
        QTest::newRow("utf-8") << document8("utf-8", "x") << QByteArray("𠮷");
        QTest::newRow("utf-16") << utf16(text, false, true) << QByteArray("\xFF\xFE", 2);
        QTest::newRow("latin-1") << document8("iso-8859-1", "x") << QByteArray("&#20013;");
    }
    void saveKeepsDeclarationAndCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, mustContain);
        const QString value = QStringLiteral("中文镕€𠮷 <&\"> é");
        XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        loaded.document.documentElement().setAttribute(QStringLiteral("V"), value);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.xml"));
        const SafeFile::Result written = XmlFile::write(path, loaded.document);
        QVERIFY2(written.ok, qPrintable(written.error));
        const QByteArray saved = fileBytes(path);
        QVERIFY2(saved.contains(mustContain), saved.constData());
        // The declaration's two "?" and no substitute.
        QVERIFY2(saved.count('?') == 2, saved.constData());

        const XmlFile::Loaded again = XmlFile::read(path);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(again.encoding, loaded.encoding);
        QCOMPARE(valueOf(again.document), value);
    }

    void gb2312WritesOnlyWhatItHolds() {
        XmlFile::Loaded loaded = XmlFile::parse(document8("gb2312", "x"));
        QVERIFY(loaded.ok);
        loaded.document.documentElement().setAttribute(QStringLiteral("V"), QStringLiteral("中镕€𠮷"));
        const QByteArray saved = XmlFile::serialize(loaded.document);
        QVERIFY2(saved.contains(hex("d6d0") + "&#38229;&#8364;&#134071;"), saved.constData());
    }

    // A reference stands for a character only in text and attribute values: a name, comment or processing
    // instruction that the declared encoding cannot hold makes the saved document UTF-8, which reads back
    // unchanged.
    void markupTheEncodingCannotHoldIsSavedAsUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        // FF is no GBK byte: it reads as U+FFFD, a name character that gb2312 has no bytes for.
        QTest::newRow("attribute name")
            << QByteArray("<?xml version=\"1.0\" encoding=\"gb2312\"?><R V=\"\xD6\xD0\" W\xFF=\"1\"/>");
        QTest::newRow("processing instruction")
            << QByteArray("<?xml version=\"1.0\" encoding=\"gb2312\"?><R V=\"\xD6\xD0\"><?p \xFF?></R>");
        QTest::newRow("comment") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"gb2312\"?><R V=\"\xD6\xD0\"><!-- \xFF --></R>");
    }
    void markupTheEncodingCannotHoldIsSavedAsUtf8() {
        QFETCH(QByteArray, bytes);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        const QByteArray saved = XmlFile::serialize(loaded.document);
        QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), saved.constData());
        const XmlFile::Loaded again = XmlFile::parse(saved);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(markupOf(again.document), markupOf(loaded.document));
        QCOMPARE(valueOf(again.document), QStringLiteral("中"));
    }

    // A processing instruction without data is saved without a space after its target: the reader
    // accepts some targets (U+FFFD in them) only when "?>" follows at once, and must read back what it
    // read before.
    void processingInstructionWithoutDataReadsBack() {
        const XmlFile::Loaded loaded = XmlFile::parse(QByteArray("<?p\xEF\xBF\xBD?><R/>"));
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        const QByteArray saved = XmlFile::serialize(loaded.document);
        const XmlFile::Loaded again = XmlFile::parse(saved);
        QVERIFY2(again.ok, qPrintable(again.error + u'\n' + QString::fromUtf8(saved)));
        QCOMPARE(markupOf(again.document), markupOf(loaded.document));
    }

    // Saved in the declared encoding, these could not be read back: an escaping encoding puts shift
    // bytes before the declaration, and a name this system cannot convert (read before by its
    // byte-order mark) has no decoder. Such a document is saved as UTF-8, and declared so.
    void encodingsThatCannotReadBackAreSavedAsUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("escaping encoding") << document8("hzgb2312", "x");
        QTest::newRow("UTF-16 with BOM declaring an unknown name")
            << utf16(QString::fromLatin1(document8("UTF-06", "x")), false, true);
    }
    void encodingsThatCannotReadBackAreSavedAsUtf8() {
        QFETCH(QByteArray, bytes);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        const QByteArray saved = XmlFile::serialize(loaded.document);
        QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), saved.constData());
        const XmlFile::Loaded again = XmlFile::parse(saved);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(valueOf(again.document), QStringLiteral("x"));
    }

    // An encoding that does not write ASCII as itself (GSM 03.38: "@" is the byte 00, 40 is "¡") had a
    // document it could not hold whole written character by character, ASCII as its own bytes, so it
    // read back as other characters: such a document is saved as UTF-8.
    void encodingThatIsNoAsciiSupersetIsSavedAsUtf8() {
        const XmlFile::Loaded loaded = XmlFile::parse(document8("gsm338", QByteArray("\x00&#20013;", 9)));
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QCOMPARE(valueOf(loaded.document), QStringLiteral("@中"));
        const QByteArray saved = XmlFile::serialize(loaded.document);
        QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), saved.constData());
        const XmlFile::Loaded again = XmlFile::parse(saved);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(valueOf(again.document), QStringLiteral("@中"));
    }

    void newDocumentDeclaresGb2312() {
        QDomDocument document = XmlFile::create(QStringLiteral("XMLPackage"));
        QCOMPARE(XmlFile::declaredEncoding(document), QStringLiteral("gb2312"));
        const QByteArray saved = XmlFile::serialize(document);
        QVERIFY2(saved.startsWith("<?xml version=\"1.0\" encoding=\"gb2312\"?>"), saved.constData());
        QCOMPARE(XmlFile::parse(saved).document.documentElement().tagName(), QStringLiteral("XMLPackage"));
    }

    void refusesWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not XML") << QByteArray("just text");
        QTest::newRow("unclosed element") << document8("gb2312", "x").replace("/>", ">");
        QTest::newRow("unknown encoding") << document8("x-no-such-thing", "x");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("nested deeper than 256")
            << QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257);
    }
    // 256 levels are the most a document may nest: read and saved back as they were.
    void deepestDocumentReadsBack() {
        const QByteArray deep = QByteArray("<a>").repeated(256) + QByteArray("</a>").repeated(256);
        const XmlFile::Loaded loaded = XmlFile::parse(deep);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        const XmlFile::Loaded again = XmlFile::parse(XmlFile::serialize(loaded.document));
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(markupOf(again.document), markupOf(loaded.document));
    }

    void refusesWhatItCannotRead() {
        QFETCH(QByteArray, bytes);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY(!loaded.ok);
        QVERIFY(!loaded.error.isEmpty());
    }

    // Nested entities that would expand to gigabytes stop at the reader's limit, quickly.
    void boundsEntityExpansion() {
        QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n<!ENTITY a0 \"aaaaaaaaaa\">\n";
        for (int i = 1; i <= 9; ++i)
            bytes += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                     QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        bytes += "]>\n<R V=\"&a9;\">&a9;</R>\n";
        QElapsedTimer timer;
        timer.start();
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY(!loaded.ok || loaded.document.toString().size() < 1'000'000);
        QVERIFY(timer.elapsed() < 10'000);
    }

    void resolvesNoExternalEntity() {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("secret.txt"));
        writeBytes(secret, "TOP-SECRET");
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE R [<!ENTITY s SYSTEM \"file://" +
                                 secret.toUtf8() + "\">]>\n<R>&s;</R>\n";
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        QVERIFY(!loaded.document.toString().contains(QStringLiteral("TOP-SECRET")));
    }

    void readChecksTheFile() {
        QTemporaryDir dir;
        const XmlFile::Loaded missing = XmlFile::read(dir.filePath(QStringLiteral("missing.xml")));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.error, QStringLiteral("文件或文件夹不存在"));
        const XmlFile::Loaded folder = XmlFile::read(dir.path());
        QVERIFY(!folder.ok);
        QCOMPARE(folder.error, QStringLiteral("这是文件夹，不是文件"));
        // A sparse file over the limit is refused without being read.
        const QString big = dir.filePath(QStringLiteral("big.xml"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(XmlFile::kMaxBytes + 1));
        file.close();
        const XmlFile::Loaded tooBig = XmlFile::read(big);
        QVERIFY(!tooBig.ok);
        QCOMPARE(tooBig.error, QStringLiteral("文件大于32 MB"));
    }

    // Start tags of very many attributes are read apart from the rest (the reader's own check of
    // repeated names grows with the square of their number), into the same document, or the same error
    // at the same place, as a plain parse gives.
    void wideTagsReadAsAPlainParse_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray wide = manyAttributes(700);
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        QTest::newRow("two wide tags among others") << head + "<R><!-- <X" + wide + "/> --><A x=\"1\"/><B" +
                                                           wide + "/><C><D" + wide +
                                                           "><![CDATA[<E a=\"1\">]]></D></C><?pi <F?></R>";
        QTest::newRow("references and line breaks in values")
            << head + "<R" + wide + " b='&amp;&#20013;&lt;' c=\"x\n\ty\" d = \"1\"/>";
        QTest::newRow("the wide tag is the document element") << head + "<R" + wide + "><S/></R>";
        QTest::newRow("a name repeated in another slice")
            << head + "<R><S" + manyAttributes(700, true) + "/></R>";
        QTest::newRow("no space between two attributes") << head + "<R a=\"1\"b=\"2\"" + wide + "/>";
        QTest::newRow("a \"<\" in a value") << head + "<R" + wide + " b=\"<\"/>";
        QTest::newRow("an unknown entity") << head + "<R" + wide + " b=\"&x;\"/>";
        QTest::newRow("an error after the wide tag") << head + "<R>\n<S" + wide + "/>\n<T></R>";
        QTest::newRow("a document type")
            << head + "<!DOCTYPE R [<!ENTITY e \"E\">]><R" + wide + " b=\"&e;\"/>";
    }
    void wideTagsReadAsAPlainParse() {
        QFETCH(QByteArray, bytes);
        const XmlFile::Loaded loaded = XmlFile::parse(bytes);
        const QByteArray expected = plainParse(bytes);
        if (expected.startsWith("error at ")) {
            QVERIFY(!loaded.ok);
            QCOMPARE("error at " + QByteArray::number(loaded.line) + ":" + QByteArray::number(loaded.column),
                     expected);
        } else {
            QVERIFY2(loaded.ok, qPrintable(loaded.error));
            QCOMPARE(XmlFile::serialize(loaded.document), expected);
        }
    }

    void failedWriteKeepsOldFile() {
        QTemporaryDir dir;
        const SafeFile::Result result =
            XmlFile::write(dir.filePath(QStringLiteral("no/such/folder/doc.xml")), XmlFile::create("R"));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXmlFile)
#include "test_xml_file.moc"
