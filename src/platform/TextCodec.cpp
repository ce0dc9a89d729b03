// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "FreshMemory.h"

namespace TextCodec {

namespace {
// UTF-16 may hold a surrogate without its other half, which no other encoding can hold: it would turn
// into something else when the text is saved as UTF-8 (a key then no longer found). Such a unit reads as
// U+FFFD, as invalid bytes of UTF-8 do.
void replaceLoneSurrogates(QString& text) {
    if (QStringView(text).isValidUtf16())
        return;
    QChar* const units = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate())
            ++i;
        else if (units[i].isSurrogate())
            units[i] = QChar(QChar::ReplacementCharacter);
    }
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes, bool* ok) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (encoding != QStringConverter::Utf8)
        replaceLoneSurrogates(text);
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
    text = QString();  // not kept next to the GBK text
    QStringDecoder gbk("GB18030");
    return {gbk.decode(view), Encoding::Gbk};
}

QByteArray encodeUtf8(QStringView text) {
    // A lone surrogate: QString::toUtf8 writes "?" where the encoder writes U+FFFD; keep the former.
    if (text.size() * 3 < FreshMemory::kAdviseBytes || !text.isValidUtf16())
        return text.toUtf8();
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    FreshMemory::reserve(bytes, encoder.requiredSpace(text.size()));
    bytes.resize(encoder.appendToBuffer(bytes.data(), text) - bytes.constData());
    return bytes;
}

QString decodeUtf8(QByteArrayView bytes) {
    if (bytes.size() * 2 < FreshMemory::kAdviseBytes)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text;
    FreshMemory::reserve(text, decoder.requiredSpace(bytes.size()));
    text.resize(decoder.appendToBuffer(text.data(), bytes) - text.constData());
    return text;
}

namespace {

// How many bytes at the end form an unfinished UTF-8 sequence (0 when the bytes end complete): a stateful
// decoder keeps such bytes waiting instead of reporting them. They are a lead byte (C2 … F4) followed only
// by continuation bytes, fewer than the lead asks for; anything else was already reported as invalid.
qsizetype unfinishedUtf8Bytes(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for the lead
        if (c < 0xC2 || c > 0xF4)
            return 0;
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return length > back ? back : 0;
    }
    return 0;
}

// Decodes the rest of the file into `text`, piece by piece; false when reading failed. `bytes` counts
// the bytes decoded.
// Room beyond the file's size for the last piece's worst case (pieces are 1 MiB).
constexpr qsizetype kPieceRoom = qsizetype(2) << 20;

bool decodePieces(BoundedFile::Reader& reader, QByteArray& piece, QStringDecoder& decoder, QString& text,
                  QByteArray* tail, qint64& bytes) {
    for (;;) {
        if (piece.isEmpty())
            return true;
        bytes += piece.size();
        const qsizetype old = text.size();
        // A few units more for bytes a previous piece left waiting.
        text.resize(old + decoder.requiredSpace(piece.size()) + 4);
        QChar* const end = decoder.appendToBuffer(text.data() + old, piece);
        text.resize(end - text.constData());
        if (tail)
            *tail = (*tail + piece.right(4)).right(4);
        if (!reader.next(piece))
            return false;
    }
}

}  // namespace

FileText readFile(const QString& path, qint64 limit) {
    FileText result;
    BoundedFile::Reader reader;
    if (!reader.open(path, limit)) {
        result.error = reader.error();
        return result;
    }
    // The text is decoded while the file is read, so the file's bytes are never held whole next to it.
    QByteArray piece;
    if (!reader.next(piece)) {
        result.error = reader.error();
        return result;
    }
    Encoding encoding = Encoding::Utf8;
    QStringConverter::Encoding converter = QStringConverter::Utf8;
    const QByteArrayView start(piece);
    if (start.startsWith("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8Bom;
        piece.remove(0, 3);
    } else if (start.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LE;
        converter = QStringConverter::Utf16LE;
        piece.remove(0, 2);
    } else if (start.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16BE;
        converter = QStringConverter::Utf16BE;
        piece.remove(0, 2);
    }
    QString text;
    // Each piece is decoded into room for its worst case, so the last one asks for about a piece more
    // than the file holds: reserved here, or the text would be grown (copied, doubled) at the very end.
    FreshMemory::reserve(text, static_cast<qsizetype>(reader.sizeHint()) + kPieceRoom);
    QStringDecoder decoder(converter);
    QByteArray tail;
    qint64 bytes = 0;
    if (!decodePieces(reader, piece, decoder, text, &tail, bytes)) {
        result.error = reader.error();
        return result;
    }
    if (encoding == Encoding::Utf8 && (decoder.hasError() || unfinishedUtf8Bytes(tail) > 0)) {
        // No valid UTF-8: read again as GBK into the same buffer.
        text.resize(0);
        QStringDecoder gbk("GB18030");
        if (!reader.restart() || !reader.next(piece) ||
            !decodePieces(reader, piece, gbk, text, nullptr, bytes)) {
            result.error = reader.error();
            return result;
        }
        encoding = Encoding::Gbk;
    }
    // Bytes a stateful decoder keeps waiting at the end are shown as decoding the file at once shows them:
    // an unfinished UTF-8 sequence after a BOM as its replacement characters, a lone last byte of UTF-16
    // after at least one whole unit as one (a BOM and one byte decode to nothing at once).
    if (encoding == Encoding::Utf8Bom) {
        if (const qsizetype waiting = unfinishedUtf8Bytes(tail); waiting > 0)
            text += QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
                        .decode(QByteArrayView(tail).last(waiting));
    } else if ((encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE) && bytes % 2 != 0 &&
               bytes > 1) {
        text += QChar(QChar::ReplacementCharacter);
    }
    if (encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE)
        replaceLoneSurrogates(text);
    result.ok = true;
    result.text = std::move(text);
    result.encoding = encoding;
    return result;
}

}  // namespace TextCodec
