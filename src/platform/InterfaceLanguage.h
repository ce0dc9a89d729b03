// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The language of the interface. Chinese is the language of the sources; English comes from a compiled
// translation beside the programs. Stored files never depend on it: only what is shown is translated.
namespace InterfaceLanguage {
enum class Language { Chinese, English };

// "zh" or "en" (as given to --lang); nothing for any other text.
std::optional<Language> fromCode(QStringView code);
QString code(Language language);

// English when the system's locale is English (LANG=en_*), Chinese otherwise.
Language forLocale(const QLocale& locale);

// The folder the translations are looked up in: share/zorvane/translations beside the programs' bin/.
QString translationFolder();

// Installs the translation of `language` into the application (nothing to do for Chinese). False when
// the English translation cannot be loaded; the interface then stays Chinese.
bool install(Language language);
}  // namespace InterfaceLanguage
