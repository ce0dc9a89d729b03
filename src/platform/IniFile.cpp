// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include <QFileInfo>

#include <algorithm>

#include "IniDocument.h"
#include "TextCodec.h"

namespace IniValue {

std::optional<int> toInteger(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // toInt() would accept inner blanks and other forms that a profile number does not have.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> toBool(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // A whole number too long for int is still not 0.
    const bool digitsOnly = !trimmed.isEmpty() && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c.isDigit() && c.unicode() < 128;
    });
    if (const auto number = toInteger(trimmed))
        return *number != 0;
    if (digitsOnly)
        return true;
    return std::nullopt;
}

}  // namespace IniValue

namespace {
// A file that exists but cannot be read must not be rewritten from nothing: nullopt then.
std::optional<IniDocument> load(const QString& path, QString* error) {
    if (!QFileInfo::exists(path))
        return IniDocument();
    const TextCodec::FileText file = TextCodec::readFile(path);
    if (!file.ok) {
        if (error)
            *error = file.error;
        return std::nullopt;
    }
    return IniDocument::parse(file.text);
}
}  // namespace

QString IniFile::readString(QStringView section, QStringView key, const QString& defaultValue) const {
    const auto document = load(path_, nullptr);
    if (!document)
        return defaultValue;
    return document->value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(QStringView section, QStringView key, int defaultValue) const {
    const auto document = load(path_, nullptr);
    const auto text = document ? document->value(section, key) : std::nullopt;
    if (!text)
        return defaultValue;
    return IniValue::toInteger(*text).value_or(defaultValue);
}

bool IniFile::readBool(QStringView section, QStringView key, bool defaultValue) const {
    const auto document = load(path_, nullptr);
    const auto text = document ? document->value(section, key) : std::nullopt;
    if (!text)
        return defaultValue;
    return IniValue::toBool(*text).value_or(defaultValue);
}

SafeFile::Result IniFile::writeString(QStringView section, QStringView key, const QString& value) const {
    QString error;
    auto document = load(path_, &error);
    if (!document)
        return {false, error};
    if (!document->setValue(section, key, value))
        return {false, QStringLiteral("INI 文件的节名、键名或值中含有不能保存的字符")};
    return SafeFile::writeText(path_, document->toText());
}

SafeFile::Result IniFile::writeInteger(QStringView section, QStringView key, int value) const {
    return writeString(section, key, QString::number(value));
}

SafeFile::Result IniFile::writeBool(QStringView section, QStringView key, bool value) const {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
