// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {
// Both live as long as the application; install() swaps what they hold.
QTranslator& programTexts() {
    static QTranslator translator;
    return translator;
}
QTranslator& qtTexts() {
    static QTranslator translator;
    return translator;
}

bool load(QTranslator& translator, const QString& name, const QString& folder) {
    return translator.load(name, folder) && QCoreApplication::installTranslator(&translator);
}
}  // namespace

std::optional<Language> fromCode(QStringView code) {
    if (code == u"zh")
        return Language::Chinese;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

QString code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

Language forLocale(const QLocale& locale) {
    return locale.language() == QLocale::English ? Language::English : Language::Chinese;
}

QString translationFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorvane/translations");
}

QString qtTranslationFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool install(Language language) {
    QCoreApplication::removeTranslator(&programTexts());
    QCoreApplication::removeTranslator(&qtTexts());
    // Our sources are Chinese and Qt's are English: each needs a translation in the other language only.
    if (language == Language::English)
        return load(programTexts(), QStringLiteral("zorvane_en"), translationFolder());
    return load(qtTexts(), QStringLiteral("qtbase_zh_CN"), qtTranslationFolder());
}

}  // namespace InterfaceLanguage
