// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/IntervalUnits.h"

namespace IntervalUnits {

namespace {

// An empty text fails here, so convert returns it as it is.
bool allDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

// The loop stops before the last character, so "000" becomes "0" and not empty.
QString withoutLeadingZeros(const QString& digits) {
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits.at(first) == u'0')
        ++first;
    return digits.mid(first);
}

// Adds one to a text of digits.
QString plusOne(const QString& digits) {
    QString result = digits;
    // The carry runs from the right: "199" becomes "200". When every digit is 9, a "1" is put in
    // front, so "99" becomes "100".
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        if (result.at(i) != u'9') {
            result[i] = QChar(result.at(i).unicode() + 1);
            return result;
        }
        result[i] = u'0';
    }
    return u'1' + result;
}

}  // namespace

QString convert(const QString& interval, bool toMilliseconds) {
    if (!allDigits(interval))
        return interval;
    const QString digits = withoutLeadingZeros(interval);
    if (toMilliseconds)
        return digits == u"0" ? digits : digits + QStringLiteral("000");
    // Whole seconds and the thousandths left over.
    const qsizetype split = digits.size() > 3 ? digits.size() - 3 : 0;
    QString whole = split > 0 ? digits.left(split) : QStringLiteral("0");
    const int rest = digits.mid(split).toInt();
    const bool wholeIsOdd = (whole.back().unicode() - u'0') % 2 == 1;
    if (rest > 500 || (rest == 500 && wholeIsOdd))
        whole = plusOne(whole);
    return whole;
}

}  // namespace IntervalUnits
