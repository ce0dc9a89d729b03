// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "platform/RtfCodePages.h"

namespace Rtf {

namespace {

// Text collects the document's text, FontTable and ColorTable fill fonts_ and colors_, and Skip
// drops everything. Each group starts as a copy of its parent's state, so a destination set inside
// a group holds for its nested groups and ends at its closing brace.
enum class Destination { Text, Skip, FontTable, ColorTable };

struct CharFormat {
    // halfPoints 24 is 12 points. color indexes colors_; resolve() only uses indexes above 0.
    int font = -1;  // -1: the document's default font
    int halfPoints = 24;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// One entry per open brace: openGroup pushes a copy of the parent and closeGroup pops it, so
// formatting changed inside braces is undone at "}".
struct GroupState {
    Destination destination = Destination::Text;
    CharFormat format;
    int unicodeSkip = 1;  // \ucN: fallback characters after each \uN
};

struct FontEntry {
    QString name;
    int charset = -1;
};

struct ControlWord {
    QByteArray name;
    bool hasParameter = false;
    // Set for a name over kMaxControlWordLength letters, whose name is then left empty, or for a
    // number over 10 digits, whose parameter then holds only its first 10.
    bool overflow = false;  // a name or number longer than any real one
    qint64 parameter = 0;
};

// Control words that stand for one character; "\n" is written to the text as "\r\n" by
// character().
const std::map<QByteArrayView, char16_t>& specialCharacters() {
    static const std::map<QByteArrayView, char16_t> table = {
        {"par", u'\n'},           {"line", u'\n'},          {"sect", u'\n'},        {"page", u'\n'},
        {"row", u'\n'},           {"tab", u'\t'},           {"cell", u'\t'},        {"emdash", u'\u2014'},
        {"endash", u'\u2013'},    {"bullet", u'\u2022'},    {"lquote", u'\u2018'},  {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
        {"qmspace", u'\u2005'},
    };
    return table;
}

// Destinations whose content is no part of the text.
bool isSkippedDestination(QByteArrayView word) {
    static const QByteArrayView names[] = {
        "stylesheet",   "info",
        "pict",         "object",
        "objdata",      "header",
        "headerl",      "headerr",
        "headerf",      "footer",
        "footerl",      "footerr",
        "footerf",      "footnote",
        "fldinst",      "xe",
        "tc",           "txe",
        "template",     "nonshppict",
        "themedata",    "colorschememapping",
        "latentstyles", "datastore",
        "listtable",    "listoverridetable",
        "rsidtbl",      "generator",
        "filetbl",      "revtbl",
        "userprops",    "xmlnstbl",
        "annotation",   "atnid",
        "atnauthor",    "private",
        "pgdsctbl",     "bkmkstart",
        "bkmkend",
    };
    return std::find(std::begin(names), std::end(names), word) != std::end(names);
}

// Reads the document in one pass: pos_ walks in_, stack_ holds the open groups, decoded text
// accumulates in text_, and 8-bit text waits in bytes_ until a change of code page, a group
// boundary or a character added directly forces flushBytes().
class Reader {
public:
    explicit Reader(QByteArrayView in) : in_(in) {}
    ReadResult run();

private:
    GroupState& state() { return stack_.back(); }
    bool atEnd() const { return pos_ >= in_.size(); }
    char peek() const { return in_[pos_]; }

    void openGroup();
    void closeGroup();
    void controlSequence();
    ControlWord readControlWord();
    void controlWord(const ControlWord& word);
    // The kinds of control word controlWord hands on; each says whether the word was one of its own.
    bool destinationWord(QByteArrayView name, GroupState& s);
    bool documentWord(const ControlWord& word, int parameter, GroupState& s);
    void tableWord(const ControlWord& word, int parameter, Destination table);
    void formatWord(const ControlWord& word, CharFormat& format);
    void byte(uchar b, bool literal);
    void character(char16_t c);
    void unicodeCharacter(const ControlWord& word);

    int textCodePage() const;
    void flushBytes();
    void noteFormat();
    void finishFont();
    RtfFont resolve(const CharFormat& format) const;

    QByteArrayView in_;
    qsizetype pos_ = 0;
    std::vector<GroupState> stack_;
    QString error_;
    bool done_ = false;

    RtfCodePages codePages_;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;

    QString text_;
    QByteArray bytes_;  // 8-bit text not yet decoded, all of one code page
    int bytesCodePage_ = 0;
    int fallbackLeft_ = 0;

    std::map<int, FontEntry> fonts_;
    int fontIndex_ = -1;
    FontEntry font_;
    QByteArray fontBytes_;

    std::vector<RtfColor> colors_;
    RtfColor color_;

    // firstFormat_ is the format of the first text added; lastFormat_ is the latest format change,
    // used when the document has no text.
    bool formatTaken_ = false;
    CharFormat firstFormat_;
    CharFormat lastFormat_;
};

// Input not starting with "{\rtf" returns isRtf false and no text. The loop stops at the end of
// input, when the outermost group closes, or on the first error.
ReadResult Reader::run() {
    ReadResult result;
    if (!in_.startsWith("{\\rtf"))
        return result;
    result.isRtf = true;
    while (!atEnd() && !done_ && error_.isEmpty()) {
        const char c = peek();
        if (c == '{') {
            ++pos_;
            fallbackLeft_ = 0;
            openGroup();
        } else if (c == '}') {
            ++pos_;
            fallbackLeft_ = 0;
            closeGroup();
        } else if (c == '\\') {
            controlSequence();
        } else {
            ++pos_;
            // Raw line breaks are no text in RTF.
            if (c == '\r' || c == '\n')
                continue;
            if (fallbackLeft_ > 0) {
                --fallbackLeft_;
                continue;
            }
            byte(uchar(c), false);
        }
    }
    // A document cut short keeps what it had.
    if (!stack_.empty()) {
        // flushBytes() needs a state on the stack, so this runs only when groups are still open.
        flushBytes();
        if (state().destination == Destination::FontTable)
            finishFont();
    }
    result.text = std::move(text_);
    // A lone surrogate would be no character.
    for (qsizetype i = 0; i < result.text.size(); ++i) {
        const QChar c = result.text.at(i);
        if (c.isHighSurrogate() && i + 1 < result.text.size() && result.text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            result.text[i] = QChar::ReplacementCharacter;
    }
    result.font = resolve(formatTaken_ ? firstFormat_ : lastFormat_);
    result.error = error_;
    return result;
}

void Reader::openGroup() {
    // Setting error_ here also stops run() at its next turn.
    if (stack_.size() >= std::size_t(kMaxDepth)) {
        error_ = QCoreApplication::translate("RtfReader", "RTF 文档的分组嵌套超过 %1 层").arg(kMaxDepth);
        return;
    }
    flushBytes();
    stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
}

// A "}" with no open group is ignored.
void Reader::closeGroup() {
    if (stack_.empty())
        return;
    flushBytes();
    const Destination closing = state().destination;
    stack_.pop_back();
    if (stack_.empty()) {
        done_ = true;  // whatever follows the document's group is no part of it
        return;
    }
    // A font entry in braces may lack its ";".
    if (closing == Destination::FontTable)
        finishFont();
}

void Reader::controlSequence() {
    ++pos_;  // the backslash
    if (atEnd())
        return;
    const char c = peek();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        const ControlWord word = readControlWord();
        // The \bin byte count is skipped without reading; a count running past the input, or too
        // long to read, stops reading with an error. The whole block counts as one fallback item.
        if (word.name == "bin") {
            // Binary data is skipped whole, wherever it stands.
            const qint64 left = in_.size() - pos_;
            if (word.overflow || word.parameter > left) {
                error_ = QCoreApplication::translate("RtfReader", "RTF 文档中的二进制数据不完整");
                return;
            }
            if (word.parameter > 0)
                pos_ += word.parameter;
            if (fallbackLeft_ > 0)
                --fallbackLeft_;
            return;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return;
        }
        controlWord(word);
        return;
    }
    ++pos_;
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        // Reads at most two hex digits; "(h | 0x20)" lower-cases A to F. Example: \'e9 gives 14 *
        // 16 + 9 = 233, passed on as a literal byte. With fewer than two digits nothing is added.
        while (digits < 2 && !atEnd() && std::isxdigit(uchar(peek()))) {
            const char h = peek();
            value = value * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
            ++digits;
            ++pos_;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            return;
        }
        if (digits == 2)
            byte(uchar(value), true);
        return;
    }
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return;
    }
    switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(uchar(c), true);
            break;
        // The group becomes Skip, so the destination that follows, known or not, is dropped.
        case '*':
            state().destination = Destination::Skip;
            break;
        case '~':
            character(u'\u00A0');
            break;
        case '_':
            character(u'\u2011');
            break;
        case '\r':
        case '\n':
            character(u'\n');
            break;
        default:
            break;  // \- optional hyphen, \| \: and unknown symbols show nothing
    }
}

// Reads letters, then "-" only when a digit follows it, then digits, then swallows one space as
// the delimiter. Example: "\fs-24 x" gives name "fs", parameter -24, and leaves pos_ at "x".
ControlWord Reader::readControlWord() {
    ControlWord word;
    const qsizetype start = pos_;
    while (!atEnd() && std::isalpha(uchar(peek())))
        ++pos_;
    if (pos_ - start > kMaxControlWordLength)
        word.overflow = true;
    else
        word.name = in_.sliced(start, pos_ - start).toByteArray();
    bool negative = false;
    if (!atEnd() && peek() == '-' && pos_ + 1 < in_.size() && std::isdigit(uchar(in_[pos_ + 1]))) {
        negative = true;
        ++pos_;
    }
    int digits = 0;
    while (!atEnd() && std::isdigit(uchar(peek()))) {
        word.hasParameter = true;
        if (++digits > 10)
            word.overflow = true;
        else
            word.parameter = word.parameter * 10 + (peek() - '0');
        ++pos_;
    }
    if (negative)
        word.parameter = -word.parameter;
    if (!atEnd() && peek() == ' ')
        ++pos_;
    return word;
}

void Reader::controlWord(const ControlWord& word) {
    // A number too long for any real control word; \u still stands for one (unknown) character.
    if (word.overflow && word.name != "u")
        return;
    GroupState& s = state();
    if (s.destination == Destination::Skip)
        return;
    const QByteArrayView name = word.name;
    if (destinationWord(name, s))
        return;
    const int parameter = int(std::clamp<qint64>(word.parameter, -1'000'000, 1'000'000));
    if (documentWord(word, parameter, s))
        return;
    // Inside the font or colour table, every other word goes to tableWord, and tableWord sees only
    // words that are neither destinations nor document words.
    if (s.destination != Destination::Text) {
        tableWord(word, parameter, s.destination);
        return;
    }
    if (name == "u") {
        unicodeCharacter(word);
        return;
    }
    const auto special = specialCharacters().find(name);
    if (special != specialCharacters().end()) {
        character(special->second);
        return;
    }
    flushBytes();  // the font, and so the code page of what follows, may change
    formatWord(word, s.format);
    // A group-local change still becomes lastFormat_, even when the group closes before any text.
    lastFormat_ = s.format;
}

// Words that start a destination: the font table, the colour table, or one whose content is skipped.
bool Reader::destinationWord(QByteArrayView name, GroupState& s) {
    if (name == "fonttbl") {
        // Pending text bytes are decoded before the table can change the fonts that textCodePage()
        // looks up.
        flushBytes();
        s.destination = Destination::FontTable;
        fontIndex_ = -1;
        font_ = {};
        fontBytes_.clear();
        return true;
    }
    if (name == "colortbl") {
        s.destination = Destination::ColorTable;
        // A second colour table replaces the first.
        colors_.clear();
        color_ = {};
        return true;
    }
    if (isSkippedDestination(name)) {
        s.destination = Destination::Skip;
        return true;
    }
    return false;
}

// Words that hold in any destination: the code page, the default font, the \u fallback length.
bool Reader::documentWord(const ControlWord& word, int parameter, GroupState& s) {
    const QByteArrayView name = word.name;
    if (name == "ansicpg") {
        if (parameter > 0)
            ansiCodePage_ = parameter;
        return true;
    }
    if (name == "ansi" || name == "mac" || name == "pc" || name == "pca") {
        ansiCodePage_ = name == "ansi" ? 1252 : name == "mac" ? 10000 : name == "pc" ? 437 : 850;
        return true;
    }
    if (name == "deff") {
        defaultFont_ = parameter;
        return true;
    }
    if (name == "uc") {
        s.unicodeSkip = std::clamp(word.hasParameter ? parameter : 1, 0, 16);
        return true;
    }
    return false;
}

// Inside the font or colour table: a font's number and character set, a colour's components.
void Reader::tableWord(const ControlWord& word, int parameter, Destination table) {
    const QByteArrayView name = word.name;
    if (table == Destination::FontTable) {
        // A new \f finishes the entry before it, so entries not ended by ";" are still kept.
        if (name == "f") {
            finishFont();
            fontIndex_ = parameter;
        } else if (name == "fcharset") {
            font_.charset = parameter;
        } else if (name == "u") {
            unicodeCharacter(word);
        }
    } else if (table == Destination::ColorTable) {
        // Each component is clamped to 0 to 255, e.g. \red300 gives 255.
        const int component = std::clamp(parameter, 0, 255);
        if (name == "red")
            color_.red = component;
        else if (name == "green")
            color_.green = component;
        else if (name == "blue")
            color_.blue = component;
    }
}

void Reader::formatWord(const ControlWord& word, CharFormat& format) {
    const QByteArrayView name = word.name;
    const int parameter = int(std::clamp<qint64>(word.parameter, -1'000'000, 1'000'000));
    // A word with no number or a nonzero one switches on: \b and \b1 on, \b0 off.
    const bool on = !word.hasParameter || parameter != 0;
    if (name == "plain") {
        format = CharFormat{};
    } else if (name == "f") {
        format.font = parameter;
    } else if (name == "fs") {
        // \fs0, a negative size or no number resets to 24 half points; larger values stop at 3276.
        format.halfPoints = word.hasParameter && parameter > 0 ? std::min(parameter, 3276) : 24;
    } else if (name == "cf") {
        format.color = parameter;
    } else if (name == "b") {
        format.bold = on;
    } else if (name == "i") {
        format.italic = on;
    } else if (name == "ulnone") {
        format.underline = false;
    } else if (name.startsWith("ul") && (name.size() == 2 || !name.startsWith("ulc"))) {
        format.underline = on;  // \ul and its styles: \uld, \uldb, \ulw, \ulwave, ...
    } else if (name == "strike" || name == "striked") {
        format.strikeOut = on;
    }
}

void Reader::unicodeCharacter(const ControlWord& word) {
    fallbackLeft_ = state().unicodeSkip;
    if (!word.hasParameter)
        return;
    qint64 value = word.parameter;
    if (value < 0)
        value += 65536;  // \u takes a signed 16-bit number
    if (word.overflow || value < 0 || value > 0xFFFF)
        value = QChar::ReplacementCharacter;
    character(char16_t(value));
}

int Reader::textCodePage() const {
    // The group's font, or \deff when the group names none; a font whose character set maps to no
    // code page, or an unknown font, uses the document's ANSI code page.
    const int fontNumber = stack_.back().format.font >= 0 ? stack_.back().format.font : defaultFont_;
    const auto it = fonts_.find(fontNumber);
    if (it != fonts_.end()) {
        if (const int codePage = RtfCodePages::codePageOfCharset(it->second.charset))
            return codePage;
    }
    return ansiCodePage_;
}

void Reader::noteFormat() {
    if (!formatTaken_) {
        formatTaken_ = true;
        firstFormat_ = state().format;
    }
}

void Reader::byte(uchar b, bool literal) {
    switch (state().destination) {
        case Destination::Text:
            // Bytes below 0x20 are dropped unless they came escaped or as \'hh; a byte of another
            // code page first flushes the run before it, so each run decodes whole in its own code
            // page.
            if (b == '\t') {
                character(u'\t');
            } else if (b >= 0x20 || literal) {
                const int codePage = textCodePage();
                if (!bytes_.isEmpty() && codePage != bytesCodePage_)
                    flushBytes();
                bytesCodePage_ = codePage;
                noteFormat();
                bytes_.append(char(b));
            }
            return;
        case Destination::FontTable:
            // An unescaped ";" ends the entry; name bytes stop growing at four times
            // kMaxFontNameLength.
            if (b == ';' && !literal)
                finishFont();
            else if ((b >= 0x20 || literal) && fontBytes_.size() < kMaxFontNameLength * 4)
                fontBytes_.append(char(b));
            return;
        case Destination::ColorTable:
            // Each ";" closes one colour, so a table starting with ";" has an all-zero entry 0,
            // which resolve() never uses; colours past kMaxColors are dropped.
            if (b == ';' && !literal) {
                if (colors_.size() < std::size_t(kMaxColors))
                    colors_.push_back(color_);
                color_ = {};
            }
            return;
        case Destination::Skip:
            return;
    }
}

void Reader::character(char16_t c) {
    switch (state().destination) {
        case Destination::Text:
            // Pending bytes go first so text keeps its order.
            flushBytes();
            noteFormat();
            if (c == u'\n')
                text_ += QStringLiteral("\r\n");
            else
                text_ += QChar(c);
            return;
        case Destination::FontTable: {
            const int codePage = RtfCodePages::codePageOfCharset(font_.charset);
            // Name bytes read so far are decoded before this character so the name's parts stay in
            // order.
            font_.name += codePages_.decode(codePage ? codePage : ansiCodePage_, fontBytes_);
            fontBytes_.clear();
            if (font_.name.size() < kMaxFontNameLength && c != u'\n' && c != u'\t')
                font_.name += QChar(c);
            return;
        }
        case Destination::ColorTable:
        case Destination::Skip:
            return;
    }
}

void Reader::flushBytes() {
    if (bytes_.isEmpty())
        return;
    text_ += codePages_.decode(bytesCodePage_, bytes_);
    bytes_.clear();
}

void Reader::finishFont() {
    const int codePage = RtfCodePages::codePageOfCharset(font_.charset);
    font_.name += codePages_.decode(codePage ? codePage : ansiCodePage_, fontBytes_);
    fontBytes_.clear();
    // Once kMaxFonts numbers are known a new number is refused, but known numbers can still be
    // updated; a font with no \f number is never stored.
    if (fontIndex_ >= 0 && (fonts_.size() < std::size_t(kMaxFonts) || fonts_.count(fontIndex_))) {
        FontEntry& entry = fonts_[fontIndex_];
        // The name may come in pieces (a font group closing after its ";" adds nothing).
        if (entry.name.isEmpty() || !font_.name.isEmpty()) {
            entry.name = font_.name.trimmed().left(kMaxFontNameLength);
        }
        if (font_.charset >= 0)
            entry.charset = font_.charset;
    }
    font_ = {};
}

// Example: halfPoints 21 gives 10.5 points. A colour index of 0 or past the table keeps the
// default black.
RtfFont Reader::resolve(const CharFormat& format) const {
    RtfFont font;
    const auto it = fonts_.find(format.font >= 0 ? format.font : defaultFont_);
    if (it != fonts_.end())
        font.name = it->second.name;
    font.pointSize = format.halfPoints / 2.0;
    if (format.color > 0 && std::size_t(format.color) < colors_.size())
        font.color = colors_[std::size_t(format.color)];
    font.bold = format.bold;
    font.italic = format.italic;
    font.underline = format.underline;
    font.strikeOut = format.strikeOut;
    return font;
}

}  // namespace

// Each call reads with a fresh Reader, so no font, colour or decoder state is kept from one
// document to the next.
ReadResult read(QByteArrayView rtf) {
    return Reader(rtf).run();
}

}  // namespace Rtf
