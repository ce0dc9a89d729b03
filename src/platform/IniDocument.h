// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The text of an INI profile file with Windows profile semantics: section and key names match without
// regard to case, the first matching section and key count, lines that are neither a section nor a
// key (comments, blank lines) are kept as they are. Changing one key rewrites that line only.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument parse(const QString& text);

    // The value of the key, trimmed, with one pair of enclosing quotes removed; nullopt when the
    // section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Sets the key, adding the key or the section when missing. Returns false (and changes nothing)
    // for names or values that the file cannot hold: a line break anywhere, "]" in a section name,
    // "=" in a key name, a key name that is empty after trimming.
    bool setValue(QStringView section, QStringView key, const QString& value);

    QString toText() const;

    // Every value of the file in one pass, by section and key names folded to lower case, with the
    // lookup rules of value(): the first section of a name and its first key of a name count.
    using Section = QHash<QString, QString>;
    QHash<QString, Section> allValues() const;

private:
    // Line index of the header of the first section named so, or -1.
    qsizetype findSection(QStringView section) const;
    // End of the section starting at header (index of the next header or line count).
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, QStringView key) const;

    QStringList lines_;
    QString lineBreak_ = QStringLiteral("\r\n");
    bool endsWithBreak_ = true;
};
