// Saving the record box to a record file and opening one into it.
#include <QFileInfo>
#include <QPlainTextEdit>

#include "RecordFiles.h"
#include "RecordLook.h"
#include "TFRecord.h"
#include "platform/BoundedFile.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/SafeFile.h"
#include "platform/TextCodec.h"
#include "platform/gui/PlatformServices.h"

// The dialog proposes "txt" as the suffix and gives an empty name when cancelled.
// RandomFile::kindOf then decides from the chosen name whether the record is written as plain text
// or as RTF.
void TFRecord::saverecClick() {
    const QString fileName = m_services.dialogs->saveFileName(
        this, {RandomFile::saveTitle(), QString(), RandomFile::fileFilters(), QStringLiteral("txt")});
    if (fileName.isEmpty())
        return;
    const RandomFile::Kind kind = RandomFile::kindOf(fileName);
    if (kind == RandomFile::Kind::Other)
        return;  // neither saved nor reported
    // The question comes only when the file already exists. Declining leaves that file untouched,
    // and the helper's gesture plays before the question is asked.
    if (QFileInfo::exists(fileName)) {
        Helper::gesture(m_help, QStringLiteral("Suggest"));
        if (!m_services.dialogs->askYesNo(this, QStringLiteral("保存"),
                                          RandomFile::overwriteQuestion(fileName)))
            return;
    }
    // A Plain file gets the record text alone. The other kind is encoded as RTF carrying the
    // record box's font and text colour, so opening it again restores the look as well as the
    // lines.
    const QString text = recordText();
    const SafeFile::Result written =
        kind == RandomFile::Kind::Plain
            ? SafeFile::writeText(fileName, text)
            : SafeFile::write(fileName, Rtf::write(text, RandomFile::toRtfFont(
                                                             m_randrecord->font(),
                                                             m_randrecord->palette().color(QPalette::Text))));
    // The message is the file name, a '\r', then the error text from SafeFile.
    if (!written.ok)
        m_services.dialogs->error(this, RandomFile::saveTitle(), fileName + u'\r' + written.error);
}

// Here the dialog proposes "rand" as the suffix; a cancelled dialog gives an empty name and
// nothing is opened.
void TFRecord::openrecClick() {
    const QString fileName = m_services.dialogs->openFileName(
        this, {RandomFile::openTitle(), QString(), RandomFile::fileFilters(), QStringLiteral("rand")});
    if (!fileName.isEmpty())
        openRecordFile(fileName);
}

// Rich files are read with a size bound and tried as RTF, and if they are not RTF they are decoded
// as text. Any other accepted kind goes through TextCodec::readFile. Every failure is reported and
// leaves the boxes as they were.
void TFRecord::openRecordFile(const QString& fileName) {
    const RandomFile::Kind kind = RandomFile::kindOf(fileName);
    if (kind == RandomFile::Kind::Other)
        return;
    // Only a regular file up to the size limit is read; the record stays as it was otherwise.
    const auto failed = [&](const QString& error) {
        m_services.dialogs->error(this, RandomFile::openTitle(), fileName + u'\r' + error);
    };
    if (kind == RandomFile::Kind::Rich) {
        BoundedFile::Result file = BoundedFile::read(fileName);
        if (!file.ok)
            return failed(file.error);
        const Rtf::ReadResult rich = Rtf::read(file.bytes);
        if (rich.isRtf) {
            // A broken document is reported and the record stays as it was.
            if (!rich.ok())
                return failed(rich.error);
            // The raw bytes are dropped before the record lines are built, so the file and its
            // text are not both kept while the box is filled.
            file.bytes = QByteArray();
            setRecordText(RandomFile::recordLines(rich.text));
            m_randrecord->setFont(RandomFile::toQFont(rich.font));
            // Only the text colour comes from the document; the box keeps its current background
            // (Base) colour.
            RecordLook::setBoxColours(m_randrecord, m_randrecord->palette().color(QPalette::Base),
                                      RandomFile::toQColor(rich.font.color));
            return;
        }
        // A ".rand" file that holds plain text (as old versions' converter writes): the font stays.
        QString text = TextCodec::decode(file.bytes).text;
        file.bytes = QByteArray();
        setRecordText(RandomFile::recordLines(std::move(text)));
        return;
    }
    // TextCodec::readFile both reads and decodes the file, and on failure nothing in the box
    // changes.
    TextCodec::FileText file = TextCodec::readFile(fileName);
    if (!file.ok)
        return failed(file.error);
    setRecordText(RandomFile::recordLines(std::move(file.text)));
}
