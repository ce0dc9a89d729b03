// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QTest>

#include "platform/DesktopArguments.h"
#include "platform/InterfaceLanguage.h"

using Language = InterfaceLanguage::Language;
// Registers std::optional<Language> as a meta-type so it can be a QTest data column and be
// compared by QTEST.
Q_DECLARE_METATYPE(std::optional<Language>)

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --lang takes its value from the next argument or after '=', and only zh and en are accepted.
    // A missing value, an unknown value or an unknown option sets an error. "--" ends the options,
    // so a later "-x.rand" counts as a file.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("refused");
        // An empty optional marks the rows where no language is chosen.
        const std::optional<Language> none;
        QTest::newRow("nothing") << QStringList{} << false << false << none << QStringList{} << false;
        QTest::newRow("record file") << QStringList{"a.rand"} << false << false << none
                                     << QStringList{"a.rand"} << false;
        QTest::newRow("english") << QStringList{"--lang", "en", "a.rand"} << false << false
                                 << std::optional(Language::English) << QStringList{"a.rand"} << false;
        QTest::newRow("chinese, joined") << QStringList{"--lang=zh"} << false << false
                                         << std::optional(Language::Chinese) << QStringList{} << false;
        QTest::newRow("help") << QStringList{"-h"} << true << false << none << QStringList{} << false;
        QTest::newRow("version") << QStringList{"--version"} << false << true << none << QStringList{}
                                 << false;
        QTest::newRow("unknown language")
            << QStringList{"--lang", "fr"} << false << false << none << QStringList{} << true;
        QTest::newRow("language missing")
            << QStringList{"--lang"} << false << false << none << QStringList{} << true;
        QTest::newRow("unknown option")
            << QStringList{"--fast"} << false << false << none << QStringList{} << true;
        QTest::newRow("file named like an option")
            << QStringList{"--", "-x.rand"} << false << false << none << QStringList{"-x.rand"} << false;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        const DesktopArguments parsed = DesktopArguments::parse(arguments);
        QTEST(parsed.help, "help");
        QTEST(parsed.version, "version");
        QTEST(parsed.language, "language");
        QTEST(parsed.files, "files");
        // Refusal is judged only by a non-empty error text.
        QTEST(!parsed.error.isEmpty(), "refused");
    }

    // Only English locales, British as well as American, give English. Every other locale here,
    // including German and the C locale, gives Chinese.
    void localeChoosesLanguage() {
        QCOMPARE(InterfaceLanguage::forLocale(QLocale(QStringLiteral("en_US"))), Language::English);
        QCOMPARE(InterfaceLanguage::forLocale(QLocale(QStringLiteral("en_GB"))), Language::English);
        QCOMPARE(InterfaceLanguage::forLocale(QLocale(QStringLiteral("zh_CN"))), Language::Chinese);
        QCOMPARE(InterfaceLanguage::forLocale(QLocale(QStringLiteral("de_DE"))), Language::Chinese);
        QCOMPARE(InterfaceLanguage::forLocale(QLocale::c()), Language::Chinese);
    }

    // The compiled English translation is found beside the programs and turns the texts into English.
    void englishTranslationApplies() {
        // Before install the texts are the Chinese originals.
        const QString chinese = DesktopArguments::helpText();
        QVERIFY(chinese.startsWith(QStringLiteral("用法：")));
        // Install must succeed, so the compiled translation has to be found at run time.
        QVERIFY(InterfaceLanguage::install(Language::English));
        QVERIFY(DesktopArguments::helpText().startsWith(QStringLiteral("Usage: zorvane")));
        // The refusal message is translated as well, with the rejected value quoted inside it.
        QCOMPARE(DesktopArguments::parse({"--lang", "fr"}).error,
                 QStringLiteral("--lang accepts zh or en, not \"fr\""));
    }
};

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
