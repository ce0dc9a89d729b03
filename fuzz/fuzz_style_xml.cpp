// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as style.xml: every style is listed with its details; a style whose look can be
// applied, stored again, gives the same look, and the document saved reads back with the same styles.
#include <QByteArray>
#include <QDomDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "documents/StyleDocument.h"
#include "documents/StyleText.h"
#include "platform/XmlFile.h"

// Bytes that do not parse end the run. Any XML that does parse must then be taken as a style
// document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const XmlFile::Loaded loaded =
        XmlFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!loaded.ok)
        return 0;
    StyleDocument document(loaded.document);
    if (!StyleDocument::isStyleDocument(document.document()))
        std::abort();
    // Both frames get the same checks on entries 1 to 16 at most. The name list must match the
    // count, and each entry's detail labels must match the bare labels in number.
    for (const StyleFrame frame : {StyleFrame::Generation, StyleFrame::Record}) {
        const int count = document.count(frame);
        if (document.names(frame).size() != count)
            std::abort();
        for (int n = 1; n <= count && n <= 16; ++n) {
            const StyleEntry entry = document.entry(frame, n);
            if (StyleText::detailLabels(entry).size() != StyleText::bareLabels().size())
                std::abort();
            StyleText::formText(entry.fontstyle);
            StyleText::effectText(entry.fontstyle);
            // A look that cannot be read is skipped. A readable one, made into an entry again
            // under the same name, must read back as an equal look and be accepted by setLook.
            const Checked<StyleLook> look = StyleText::look(entry);
            if (!look.ok())
                continue;
            const Checked<StyleLook> again = StyleText::look(StyleText::entry(entry.name, look.value));
            if (!again.ok() || !(again.value == look.value))
                std::abort();
            if (!document.setLook(frame, n, StyleText::entry(entry.name, look.value)))
                std::abort();
        }
    }

    // The document now holds the rewritten looks. It is serialized and parsed again, and names and
    // the first sixteen entries of each frame must compare equal.
    const XmlFile::Loaded saved = XmlFile::parse(XmlFile::serialize(document.document()));
    requireEqual("the saved document reads back", saved.error, QString());
    const StyleDocument reread(saved.document);
    for (const StyleFrame frame : {StyleFrame::Generation, StyleFrame::Record}) {
        requireEqual("names survive a save", reread.names(frame), document.names(frame));
        for (int n = 1; n <= document.count(frame) && n <= 16; ++n)
            if (!(reread.entry(frame, n) == document.entry(frame, n)))
                std::abort();
    }
    return 0;
}
