// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The language of the interface. Chinese is the language of the sources; English comes from a compiled
// translation beside the programs. Qt's own texts (the standard buttons of message boxes, the file and
// colour dialogs) are English and take Qt's Chinese translation in the Chinese interface. Stored files
// never depend on it: only what is shown is translated.
namespace InterfaceLanguage {
enum class Language { Chinese, English };

// "zh" or "en" (as given to --lang); nothing for any other text.
std::optional<Language> fromCode(QStringView code);
QString code(Language language);

// English when the system's locale is English (LANG=en_*), Chinese otherwise.
Language forLocale(const QLocale& locale);

// The folder the translations are looked up in: share/zorvane/translations beside the programs' bin/.
QString translationFolder();

// The folder of Qt's own translations (qtbase_zh_CN.qm, from Debian's qt6-translations-l10n).
QString qtTranslationFolder();

// Installs the translations of `language` into the application, in place of those of a language installed
// before: for English our own English translation, for Chinese Qt's Chinese texts. False when it cannot be
// loaded: without the English translation the interface stays Chinese; without Qt's Chinese texts, Qt's
// buttons and dialogs stay English.
bool install(Language language);
}  // namespace InterfaceLanguage
