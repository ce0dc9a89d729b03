// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Rewrites an old record file (V1.4 or V1.5) as a current record: plain text in which every result is
// followed by two spaces, with CR LF line breaks, written as UTF-8 without BOM.
namespace OldRandConverter {

enum class Version { V14, V15 };

// "V1.4" or "V1.5"; nullopt for any other text.
std::optional<Version> versionOf(const QString& text);

// V1.4: the text with every space doubled. V1.5: the INI text's `recordline` lines 1 … `linecount`, each
// followed by two spaces. Line breaks are CR LF; nothing follows the last line.
QString convertText(const QString& text, Version version);

// The same from the old file's bytes (UTF-8 or GBK) to the new file's bytes.
QByteArray convert(const QByteArray& bytes, Version version);

}  // namespace OldRandConverter
