// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticForms.h"

namespace Arithmetic {

namespace {

// Turns a readable layout into the stored one; findForm() needs the stored text, so a request
// carrying a plain "()" finds no form.
QString withBlank(const char16_t* layout) {
    // The layouts below write the blank as "()" for legibility; the real blank holds U+3000.
    QString text = QString::fromUtf16(layout);
    // Replaces every occurrence, so the remainder layout ends with two blanks.
    text.replace(QStringLiteral("()"), blank());
    return text;
}

// The list order sets the order of types() and layoutsOf(). Answers work on operands in row order,
// which is the order of the letters: in "()+b=c" the rows are b and c, so SecondMinusFirst gives c
// − b; in "()-b=c" Sum gives b + c, and SumNotNegative keeps that blank at 0 or more.
QList<Form> makeForms() {
    const QString addition = QStringLiteral("加法");
    const QString subtraction = QStringLiteral("减法（非负）");
    const QString signedSubtraction = QStringLiteral("减法（正负）");
    const QString mixed = QStringLiteral("加减法混合");
    const QString multiplication = QStringLiteral("乘法");
    const QString wholeDivision = QStringLiteral("除法（整除）");
    const QString remainderDivision = QStringLiteral("除法（余数）");
    const QString decimalDivision = QStringLiteral("除法（小数）");
    using C = Condition;
    using A = Answer;
    // orderCheck is set only for the non-negative subtractions that show a and b or a and c; it
    // compares rows 1 and 2, which are a and c in "a-()=c".
    auto form = [](const QString& type, const char16_t* layout, Condition condition, Answer answer,
                   bool division = false, bool orderCheck = false) {
        return Form{type, withBlank(layout), condition, division, orderCheck, answer};
    };
    return {
        form(addition, u"a+b=()", C::None, A::Sum),
        form(addition, u"a+()=c", C::None, A::SecondMinusFirst),
        form(addition, u"()+b=c", C::None, A::SecondMinusFirst),
        form(addition, u"a+b+c=()", C::None, A::Sum),
        form(subtraction, u"a-b=()", C::FirstNotBelowSecond, A::FirstMinusSecond, false, true),
        form(subtraction, u"a-()=c", C::FirstNotBelowSecond, A::FirstMinusSecond, false, true),
        form(subtraction, u"()-b=c", C::SumNotNegative, A::Sum),
        form(signedSubtraction, u"a-b=()", C::None, A::FirstMinusSecond),
        form(signedSubtraction, u"a-()=c", C::None, A::FirstMinusSecond),
        form(signedSubtraction, u"()-b=c", C::None, A::Sum),
        form(mixed, u"a+b-c=()", C::PlusMinus, A::PlusMinus),
        form(mixed, u"a-b+c=()", C::MinusPlus, A::MinusPlus),
        form(multiplication, u"a×b=()", C::None, A::Product),
        form(multiplication, u"a×b×c=()", C::None, A::Product),
        form(wholeDivision, u"a÷b=()", C::WholeQuotient, A::Quotient, true),
        form(wholeDivision, u"a÷()=c", C::WholeQuotient, A::Quotient, true),
        form(wholeDivision, u"()÷b=c", C::WholeProduct, A::Product, true),
        form(remainderDivision, u"a÷b=()...()", C::Remainder, A::QuotientRemainder, true),
        form(decimalDivision, u"a÷b=()", C::None, A::Quotient, true),
        form(decimalDivision, u"a÷()=c", C::None, A::Quotient, true),
        form(decimalDivision, u"()÷b=c", C::None, A::Product, true),
    };
}

// Built once on the first call and shared by every lookup afterwards.
const QList<Form>& forms() {
    static const QList<Form> all = makeForms();
    return all;
}

}  // namespace

QString blank() {
    return QStringLiteral("(\u3000)");
}

// Keeps each type once, in the order of its first form.
QStringList types() {
    QStringList names;
    for (const Form& form : forms()) {
        if (!names.contains(form.type))
            names.append(form.type);
    }
    return names;
}

QStringList layoutsOf(const QString& type) {
    QStringList layouts;
    for (const Form& form : forms()) {
        if (form.type == type)
            layouts.append(form.layout);
    }
    return layouts;
}

// Both strings must match exactly, including the U+3000 inside the blank.
std::optional<Form> findForm(const QString& type, const QString& layout) {
    for (const Form& form : forms()) {
        if (form.type == type && form.layout == layout)
            return form;
    }
    return std::nullopt;
}

QStringList operandLetters(const QString& layout) {
    QStringList letters;
    for (const QChar c : layout) {
        if (c == u'a' || c == u'b' || c == u'c')
            letters.append(QString(c));
    }
    return letters;
}

}  // namespace Arithmetic
