// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as config.xml: every configuration is listed, its details are written and it
// is mapped to a window's values; a mapped configuration stored again must map to the same values, and
// the document saved under its own declaration must read back with the same configurations.
#include <QByteArray>
#include <QDomDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "documents/ConfigDetails.h"
#include "documents/ConfigDocument.h"
#include "documents/ConfigMapping.h"
#include "platform/XmlFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const XmlFile::Loaded loaded =
        XmlFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!loaded.ok)
        return 0;
    ConfigDocument document(loaded.document);
    const int count = document.count();
    if (document.names().size() != count)
        std::abort();
    QDomDocument scratch;
    for (int n = 1; n <= count && n <= 16; ++n) {
        const QDomElement config = document.config(n);
        ConfigDetails::lines(config, n);
        const std::optional<ConfigSnapshot> snapshot = ConfigMapping::fromElement(config);
        if (!snapshot)
            continue;
        const QDomElement stored = ConfigMapping::toElement(scratch, document.name(n), *snapshot);
        if (ConfigMapping::fromElement(stored) != snapshot)
            std::abort();
        ConfigDetails::lines(stored, n);
    }

    const XmlFile::Loaded again = XmlFile::parse(XmlFile::serialize(document.document()));
    requireEqual("the saved document reads back", again.error, QString());
    const ConfigDocument reread(again.document);
    requireEqual("names survive a save", reread.names(), document.names());

    // The center's edits keep the list consistent.
    if (count > 0) {
        document.rename(1, QStringLiteral("改名"));
        document.remove(count);
        if (document.count() != count - 1 || document.names().size() != count - 1)
            std::abort();
    }
    return 0;
}
