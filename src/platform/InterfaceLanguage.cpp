// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

namespace InterfaceLanguage {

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

bool install(Language language) {
    if (language == Language::Chinese)
        return true;
    // Lives as long as the application: the translation is chosen once, at start.
    static QTranslator translator;
    if (!translator.load(QStringLiteral("zorvane_en"), translationFolder()))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace InterfaceLanguage
