// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/arithmetic/ArithmeticForms.h"

namespace Arithmetic {

namespace {

QString withBlank(const char16_t* layout) {
    // The layouts below write the blank as "()" for legibility; the real blank holds U+3000.
    QString text = QString::fromUtf16(layout);
    text.replace(QStringLiteral("()"), blank());
    return text;
}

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
    auto form = [](const QString& type, const char16_t* layout, Condition condition, bool division = false,
                   bool orderCheck = false) {
        return Form{type, withBlank(layout), condition, division, orderCheck};
    };
    return {
        form(addition, u"a+b=()", C::None),
        form(addition, u"a+()=c", C::None),
        form(addition, u"()+b=c", C::None),
        form(addition, u"a+b+c=()", C::None),
        form(subtraction, u"a-b=()", C::FirstNotBelowSecond, false, true),
        form(subtraction, u"a-()=c", C::FirstNotBelowSecond, false, true),
        form(subtraction, u"()-b=c", C::SumNotNegative),
        form(signedSubtraction, u"a-b=()", C::None),
        form(signedSubtraction, u"a-()=c", C::None),
        form(signedSubtraction, u"()-b=c", C::None),
        form(mixed, u"a+b-c=()", C::PlusMinus),
        form(mixed, u"a-b+c=()", C::MinusPlus),
        form(multiplication, u"a×b=()", C::None),
        form(multiplication, u"a×b×c=()", C::None),
        form(wholeDivision, u"a÷b=()", C::WholeQuotient, true),
        form(wholeDivision, u"a÷()=c", C::WholeQuotient, true),
        form(wholeDivision, u"()÷b=c", C::WholeProduct, true),
        form(remainderDivision, u"a÷b=()...()", C::Remainder, true),
        form(decimalDivision, u"a÷b=()", C::None, true),
        form(decimalDivision, u"a÷()=c", C::None, true),
        form(decimalDivision, u"()÷b=c", C::None, true),
    };
}

const QList<Form>& forms() {
    static const QList<Form> all = makeForms();
    return all;
}

}  // namespace

QString blank() {
    return QStringLiteral("(\u3000)");
}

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
