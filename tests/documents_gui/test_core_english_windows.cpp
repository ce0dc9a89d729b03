// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "documents/ConfigFile.h"
#include "documents/StyleFile.h"
#include "documents/StyleText.h"
#include "documents/gui/ConfigCenter.h"
#include "documents/gui/StyleCenter.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/IHelp.h"
#include "processing/gui/FilterDialog.h"
#include "processing/gui/Md5Dialog.h"
#include "processing/gui/NewLineDialog.h"
#include "processing/gui/ReplaceDialog.h"
#include "widgets/InputDialog.h"
#include "support/ConfigSamples.h"
#include "support/EnglishInterface.h"
#include "support/RecordingDialogs.h"
#include "support/TestFiles.h"

namespace {

// Two styles per box; the names are the user's and stay as typed.
const QByteArray kStyles =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Styles>\n"
    "  <sframe count=\"2\">\n"
    "    <style name=\"夜间\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans Mono\" "
    "fontcolor=\"0,255,0\" "
    "fontsize=\"15\" fontstyle=\"fsBold,fsItalic,fsUnderLine\" bgcolor=\"10,20,30\"/>\n"
    "    <style name=\"坏\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Serif\" fontcolor=\"red\" "
    "fontsize=\"9\" fontstyle=\"\" bgcolor=\"255,255,255\"/>\n"
    "  </sframe>\n"
    "  <rframe count=\"1\">\n"
    "    <style name=\"护眼\" charset=\"DEFAULT_CHARSET\" fontname=\"DejaVu Sans\" fontcolor=\"40,60,40\" "
    "fontsize=\"13\" fontstyle=\"fsStrikeOut\" bgcolor=\"204,232,207\"/>\n"
    "  </rframe>\n</Styles>\n";
const QStringList kUserNames = {"夜间", "坏", "护眼", "配置1", "配置2"};

// The windows of the configuration and style centers and of the record operations, over recording
// doubles, in an emptied program folder.
struct Windows {
    RecordingDialogs dialogs;
    IHelp help;
    InputDialog input{dialogs};
    QPlainTextEdit generationBox;
    QPlainTextEdit recordBox;
    ConfigCenter config{dialogs, input, help};
    StyleCenter style{dialogs, input, help, &generationBox, &recordBox};
    FilterDialog filter{dialogs, help};
    ReplaceDialog replace{dialogs, help};
    Md5Dialog md5;
    NewLineDialog newLine{dialogs, help};

    Windows() {
        QDir(ProgramFolder::path()).removeRecursively();
        QDir().mkpath(ProgramFolder::path());
        writeBytes(StyleFile::path(), kStyles);
        generationBox.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        style.open(StyleFile::path());
        config.open(ConfigFile::path());
    }

    // Adds a configuration and the generation box's look, then saves both documents: what a user does
    // in the centers, as the files it leaves.
    QList<QByteArray> addAndSave() {
        config.addCurrent(ConfigSamples::range());
        config.addCurrent(ConfigSamples::password());
        config.save();
        style.showFor(StyleFrame::Generation, true);
        style.save();
        return {fileBytes(ConfigFile::path()), fileBytes(StyleFile::path())};
    }
};

}  // namespace

// The English interface of the configuration and style centers and of the record operations' dialogs.
class TestCoreEnglishWindows : public QObject {
    Q_OBJECT
    QList<QByteArray> m_chineseFiles;

private Q_SLOTS:
    void initTestCase() {
        // The files a Chinese session writes, for the comparison once the translation is in.
        m_chineseFiles = Windows().addAndSave();
        QVERIFY(EnglishInterface::install());
    }

    void noChineseLeft_data() {
        QTest::addColumn<QString>("window");
        for (const char* name :
             {"config", "generation styles", "record styles", "keep", "remove", "replace", "md5", "newline"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void noChineseLeft() {
        QFETCH(QString, window);
        Windows w;
        w.addAndSave();
        QWidget* shown = nullptr;
        if (window == u"config") {
            w.config.selectRow(1);
            w.config.show();
            shown = &w.config;
        } else if (window.endsWith(u"styles")) {
            const auto frame = window.startsWith(u"generation") ? StyleFrame::Generation : StyleFrame::Record;
            w.style.showFor(frame, false);
            w.style.selectStyle(1);
            shown = &w.style;
        } else if (window == u"keep" || window == u"remove") {
            w.filter.showFor(window == u"remove");
            shown = &w.filter;
        } else if (window == u"replace") {
            w.replace.showDialog();
            shown = &w.replace;
        } else if (window == u"md5") {
            w.md5.showDialog();
            shown = &w.md5;
        } else {
            w.newLine.showDialog();
            shown = &w.newLine;
        }
        QVERIFY(shown->isVisible());
        QCOMPARE(EnglishInterface::chineseTexts(shown, kUserNames), QStringList{});
    }

    // A refusal reaches the user in English, with the user's own words kept.
    void refusals() {
        Windows w;
        w.filter.showFor(false);
        w.filter.findChild<QPushButton*>("filterbutton")->click();
        QCOMPARE(w.dialogs.shown.size(), 1);
        QCOMPARE(w.dialogs.shown.last().text, QStringLiteral("The filter condition cannot be empty!"));

        w.style.showFor(StyleFrame::Generation, false);
        w.style.selectStyle(2);
        w.style.applyCurrent();
        QCOMPARE(w.dialogs.shown.size(), 2);
        QCOMPARE(w.dialogs.shown.last().title, QStringLiteral("Style Cannot Be Applied"));
        QCOMPARE(w.dialogs.shown.last().text,
                 QStringLiteral("The color “red” of style “坏” is not a valid value (a color is three whole "
                                "numbers from 0 to 255 separated by “,”; a size is a whole number from 1 to "
                                "999); this style cannot be applied!"));
    }

    // The documents the centers write are the same bytes whichever language runs.
    void storedFilesUnchanged() {
        const QList<QByteArray> english = Windows().addAndSave();
        QCOMPARE(english.size(), m_chineseFiles.size());
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(english[i], m_chineseFiles[i]);
        QVERIFY(!english[0].isEmpty() && !english[1].isEmpty());
    }
};

QTEST_MAIN(TestCoreEnglishWindows)
#include "test_core_english_windows.moc"
