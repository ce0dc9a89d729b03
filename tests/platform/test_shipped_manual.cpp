// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ProgramFolder.h"

// The manual ships into the program folder with its pictures: every picture it shows is copied too.
class TestShippedManual : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void manualAndPicturesCopied() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The home variable is set to the fresh temporary folder before prepare() runs, so this
        // run prepares its program folder there.
        qputenv("ZORVANE_HOME", home.path().toUtf8());
        QVERIFY(ProgramFolder::prepare(ProgramFolder::defaultShippedFolder()).ok);

        QFile manual(ProgramFolder::filePath(u"help.html"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(manual.readAll());
        // The manual must declare UTF-8, matching the fromUtf8 decoding of its bytes just above.
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));

        // Captures a double-quoted src that directly follows "<img "; for example, <img
        // src="help/a.png"> yields help/a.png.
        const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
        QStringList shown;
        for (const QRegularExpressionMatch& match : picture.globalMatch(html))
            shown << match.captured(1);
        // Without any pictures, the loop below would pass having checked nothing.
        QVERIFY(!shown.isEmpty());
        for (const QString& file : shown) {
            QVERIFY2(file.startsWith(u"help/"), qPrintable(file));
            // A file that is missing or empty in the program folder fails here, and the file name
            // is shown in the message.
            QVERIFY2(QFileInfo(ProgramFolder::filePath(file)).size() > 0, qPrintable(file));
        }
        // Every internal link leads to a section of the manual.
        const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        // Each href="#x" needs id="x" somewhere in the text; a plain substring search, so any
        // element's id counts.
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))),
                     qPrintable(match.captured(1)));
    }
};

QTEST_GUILESS_MAIN(TestShippedManual)
#include "test_shipped_manual.moc"
