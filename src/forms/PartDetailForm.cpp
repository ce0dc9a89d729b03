// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PartDetailForm.h"

#include <QCoreApplication>

#include "common/Decimal.h"
#include "engine/CandidateRange.h"
#include "engine/InputMessages.h"
#include "engine/PasswordGenerator.h"

namespace PartDetailForm {

namespace {

// Separator between the fields of the range and password detail texts; readRange splits on it and
// cutFirst cuts at its first occurrence.
const QString kSemicolon = QStringLiteral(";");

Outcome fail(const QString& message) {
    return Outcome::failure(message);
}

// A passed OK: the detail text with an empty message, the text the dialog writes into the grid's
// detail cell.
Outcome done(const QString& detail) {
    return {detail, {}};
}

// The text before the first ";" and everything after it; no value without a ";".
std::optional<std::pair<QString, QString>> cutFirst(const QString& detail) {
    // Only the first ";" separates, so "1;a;b" gives "1" and "a;b": a list or numbering set
    // holding ";" is kept whole.
    const qsizetype cut = detail.indexOf(u';');
    if (cut < 0)
        return std::nullopt;
    return std::pair{detail.left(cut), detail.mid(cut + 1)};
}

// Names of the four password classes, in the order of the detail text.
struct ClassName {
    // The word written into a password detail text for this class; readPassword matches it
    // exactly.
    const char16_t* name;
    // Pointer to the matching check box of PasswordInputs, so one table drives both writing the
    // names in password() and setting the flags in readPassword().
    bool PasswordInputs::*flag;
};
constexpr ClassName kClasses[] = {
    {u"Lower", &PasswordInputs::lower},
    {u"Upper", &PasswordInputs::upper},
    {u"Number", &PasswordInputs::number},
    {u"Sign", &PasswordInputs::sign},
};

}  // namespace

// Powers of ten from 1 to 100000000, then decimals down to 0.0000001; each is an integer or a
// decimal not above 1, so each passes range()'s precision rule.
QStringList precisionPresets() {
    return {QStringLiteral("1"),        QStringLiteral("10"),       QStringLiteral("100"),
            QStringLiteral("1000"),     QStringLiteral("10000"),    QStringLiteral("100000"),
            QStringLiteral("1000000"),  QStringLiteral("10000000"), QStringLiteral("100000000"),
            QStringLiteral("0.1"),      QStringLiteral("0.01"),     QStringLiteral("0.001"),
            QStringLiteral("0.0001"),   QStringLiteral("0.00001"),  QStringLiteral("0.000001"),
            QStringLiteral("0.0000001")};
}

// Four sets of ten symbols each, separated by spaces, for the custom numbering input.
QStringList numberingPresets() {
    return {QStringLiteral("① ② ③ ④ ⑤ ⑥ ⑦ ⑧ ⑨ ⑩"), QStringLiteral("⑴ ⑵ ⑶ ⑷ ⑸ ⑹ ⑺ ⑻ ⑼ ⑽"),
            QStringLiteral("㈠ ㈡ ㈢ ㈣ ㈤ ㈥ ㈦ ㈧ ㈨ ㈩"), QStringLiteral("Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ")};
}

// Lets a multi-row list live in one detail field; joinLines writes it and readList, through
// splitLines, turns it back into line breaks.
QString newlineMarker() {
    return QStringLiteral("//newline//");
}

QString joinLines(const QString& memoText) {
    QString text = memoText;
    // "\r\n" must become "\n" before lone "\r" is handled; in the other order "a\r\nb" would turn
    // into two markers and an empty line instead of "a//newline//b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.replace(u'\n', newlineMarker());
}

// The const argument is copied before replace() so the stored text is left as it is.
QString splitLines(const QString& joined) {
    return QString(joined).replace(newlineMarker(), QStringLiteral("\n"));
}

// The empty checks run in the dialog's order, minimum, maximum, precision, and the first failure's
// message is returned.
Outcome range(const RangeInputs& in) {
    if (in.minimum.isEmpty())
        return fail(QCoreApplication::translate("PartDetailForm", "最小值不能为空！"));
    if (in.maximum.isEmpty())
        return fail(QCoreApplication::translate("PartDetailForm", "最大值不能为空！"));
    if (in.precision.isEmpty())
        return fail(QCoreApplication::translate("PartDetailForm", "精确度不能为空！"));
    // The key filters let a lone "-" or "." through; a pasted text may hold anything.
    const std::optional<Decimal> minimum = Decimal::parse(in.minimum);
    const std::optional<Decimal> maximum = Decimal::parse(in.maximum);
    const std::optional<Decimal> precision = Decimal::parse(in.precision);
    if (!minimum)
        return fail(rangeProblemMessage(RangeProblem::MinimumNotNumber));
    if (!maximum)
        return fail(rangeProblemMessage(RangeProblem::MaximumNotNumber));
    if (!precision)
        return fail(rangeProblemMessage(RangeProblem::PrecisionNotNumber));
    if (*minimum > *maximum)
        return fail(QCoreApplication::translate("PartDetailForm", "最小值不可大于最大值！"));
    // An integer precision of any size passes (100), a decimal only up to 1: 0.5 passes, 1.5
    // fails.
    if (!precision->isInteger() && *precision > Decimal::fromInteger(1))
        return fail(QCoreApplication::translate("PartDetailForm", "精确度不能为大于1的小数！"));
    // Zero is an integer, so it gets past the decimal check above and is refused here.
    if (precision->isZero())
        return fail(QCoreApplication::translate("PartDetailForm", "精确度不能为0！"));
    // The multiples, the sign of the precision and a count of values too large to draw exactly: the
    // job's own reading of the text, said here so that no stored detail fails later.
    const CandidateRangeResult candidates = makeCandidateRange(in.minimum, in.maximum, in.precision);
    if (!candidates.candidates)
        return fail(rangeProblemMessage(candidates.problem));
    // The typed texts are stored, not the parsed decimals, so "0.10" stays "0.10"; for example
    // "1;10;0.5".
    return done(in.minimum + kSemicolon + in.maximum + kSemicolon + in.precision);
}

// The first field records the form: "0;" plus the single item, or "1;" plus the rows in one line,
// so readList can restore the right form.
Outcome list(const ListInputs& in) {
    if (!in.multiRow) {
        if (in.item.isEmpty())
            return fail(InputMessages::listEmpty());
        return done(QStringLiteral("0;") + in.item);
    }
    // The raw rows are tested, so a text made only of line breaks is not empty here.
    if (in.rows.isEmpty())
        return fail(InputMessages::listEmpty());
    return done(QStringLiteral("1;") + joinLines(in.rows));
}

// The length is checked by the generator's own reader, but the typed text is what gets stored,
// followed by the checked classes in table order, for example "12;Lower,Number".
Outcome password(const PasswordInputs& in) {
    const Checked<int> length = readPasswordLength(in.length);
    if (!length.ok())
        return fail(length.error);
    QStringList names;
    for (const ClassName& option : kClasses) {
        if (in.*option.flag)
            names.append(QString::fromUtf16(option.name));
    }
    if (names.isEmpty())
        return fail(passwordOptionsMessage(PwdOption{false, false, false, false}));
    return done(in.length + kSemicolon + names.join(u','));
}

// The default form stores its word and a bare ";" so that readNumbering's cutFirst still finds a
// form field; the custom form keeps its set after the first ";".
Outcome numbering(const NumberingInputs& in) {
    if (!in.custom)
        return done(QStringLiteral("数字;"));
    if (in.items.isEmpty())
        return fail(QCoreApplication::translate("PartDetailForm", "编号集合不能为空！"));
    return done(QStringLiteral("自定义;") + in.items);
}

// Splits on every ";"; missing fields come back empty through value(), so "1;10" gives an empty
// precision, and fields after the third are ignored.
std::optional<RangeInputs> readRange(const QString& detail) {
    if (detail.isEmpty())
        return std::nullopt;
    const QStringList fields = detail.split(u';');
    return RangeInputs{fields.value(0), fields.value(1), fields.value(2)};
}

std::optional<ListInputs> readList(const QString& detail) {
    const auto fields = cutFirst(detail);
    if (!fields)
        return std::nullopt;
    // Only the form fields "0" and "1" are recognised; any other first field gives no value.
    if (fields->first == u"0")
        return ListInputs{false, fields->second, {}};
    if (fields->first == u"1")
        return ListInputs{true, {}, splitLines(fields->second)};
    return std::nullopt;
}

std::optional<PasswordInputs> readPassword(const QString& detail) {
    if (detail.isEmpty())
        return std::nullopt;
    const auto fields = cutFirst(detail);
    PasswordInputs in;
    // A text without ";" is taken whole as the length, with every class unchecked.
    in.length = fields ? fields->first : detail;
    const QStringList names = fields ? fields->second.split(u',') : QStringList();
    // Unknown names in the list are ignored; a class is checked only when its exact name appears.
    for (const ClassName& option : kClasses)
        in.*option.flag = names.contains(QString::fromUtf16(option.name));
    return in;
}

std::optional<NumberingInputs> readNumbering(const QString& detail) {
    const auto fields = cutFirst(detail);
    if (!fields)
        return std::nullopt;
    // The form field must be one of the two words numbering() writes; anything else gives no
    // value.
    if (fields->first == u"数字")
        return NumberingInputs{false, {}};
    if (fields->first == u"自定义")
        return NumberingInputs{true, fields->second};
    return std::nullopt;
}

}  // namespace PartDetailForm
