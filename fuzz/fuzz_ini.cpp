// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the INI reader, then checks that setting a key reads back and leaves the
// other keys as they were.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/IniDocument.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TextCodec::decode(bytes).text;
    const IniDocument document = IniDocument::parse(text);
    // Names and a value taken from the input itself reach the odd corners.
    const QStringList lines = text.split(u'\n');
    const QString section = lines.value(0).trimmed().remove(u'[').remove(u']');
    const QString key = lines.value(1).section(u'=', 0, 0);
    const QString value = lines.value(2);
    const auto before = document.value(section, key);
    if (before) {
        IniValue::toInteger(*before);
        IniValue::toBool(*before);
    }
    IniDocument changed = document;
    if (changed.setValue(section, key, value)) {
        const IniDocument reread = IniDocument::parse(changed.toText());
        if (reread.value(section, key) != std::optional<QString>(value))
            std::abort();
        // Another key keeps its value.
        const QString other = lines.value(3).section(u'=', 0, 0);
        if (other.trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0 &&
            reread.value(section, other) != document.value(section, other))
            std::abort();
    }
    return 0;
}
