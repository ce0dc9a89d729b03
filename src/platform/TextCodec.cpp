#include "TextCodec.h"

#include <QStringDecoder>

namespace TextCodec {

namespace {
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* ok) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}
}  // namespace

Decoded decode(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return {decodeWith(QStringConverter::Utf8, view.sliced(3), nullptr), Encoding::Utf8Bom};
    if (view.startsWith("\xFF\xFE"))
        return {decodeWith(QStringConverter::Utf16LE, view.sliced(2), nullptr), Encoding::Utf16LE};
    if (view.startsWith("\xFE\xFF"))
        return {decodeWith(QStringConverter::Utf16BE, view.sliced(2), nullptr), Encoding::Utf16BE};
    bool valid = false;
    QString text = decodeWith(QStringConverter::Utf8, view, &valid);
    if (valid)
        return {text, Encoding::Utf8};
    QStringDecoder gbk("GB18030");
    return {gbk.decode(view), Encoding::Gbk};
}

}  // namespace TextCodec
