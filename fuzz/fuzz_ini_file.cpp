// SPDX-License-Identifier: GPL-3.0-or-later
// Writes arbitrary bytes as a settings file through SafeFile and reads it through IniFile: every key
// must read as the document parsed from the same bytes says, and a key written through IniFile must
// read back while another key keeps its value.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "FuzzTempFile.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"

// Every input is saved twice. scripts/fuzz.sh puts the files in memory (/dev/shm), where the flush to
// the disk makes nothing more durable: it is left out through the seam tests use to inject its failure;
// the rest of the save stays as it is.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SafeFile::Testing::setSync([](int) { return 0; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = fuzzTempFile("settings.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!SafeFile::write(path, bytes).ok)
        return 0;
    const IniFile file(path);
    if (!file.readProblem().isEmpty())
        std::abort();

    const QString text = TextCodec::decode(bytes).text;
    const IniDocument expected = IniDocument::parse(text);
    const QStringList lines = text.split(u'\n');
    const QString section = lines.value(0).trimmed().remove(u'[').remove(u']');
    const QString key = lines.value(1).section(u'=', 0, 0);
    const QString other = lines.value(3).section(u'=', 0, 0);
    const QString value = lines.value(2);
    const QString absent = QStringLiteral("\x01absent");

    const std::optional<QString> stored = expected.value(section, key);
    requireEqual("a key reads as parsed", file.readString(section, key, absent), stored.value_or(absent));
    const std::optional<int> number = stored ? IniValue::toInteger(*stored) : std::nullopt;
    if (file.readInteger(section, key, -7) != number.value_or(-7))
        std::abort();
    const std::optional<bool> flag = stored ? IniValue::toBool(*stored) : std::nullopt;
    if (file.readBool(section, key, true) != flag.value_or(true) ||
        file.readBool(section, key, false) != flag.value_or(false))
        std::abort();

    IniDocument changed = expected;
    const bool writable = changed.setValue(section, key, value);
    requireEqual("a key is written when the document takes it", file.writeString(section, key, value).ok,
                 writable);
    if (writable) {
        requireEqual("a written key reads back", file.readString(section, key, absent), value);
        if (other.trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
            requireEqual("another key keeps its value", file.readString(section, other, absent),
                         expected.value(section, other).value_or(absent));
    }
    return 0;
}
