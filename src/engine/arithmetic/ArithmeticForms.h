// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The question types of the arithmetic mode, their layouts and the condition each layout puts on its
// operands. The window fills its lists from here; the job looks its form up here.
namespace Arithmetic {

// What a drawn set of operands must meet; "first", "second", "third" are the operands in row order.
enum class Condition {
    None,
    FirstNotBelowSecond,  // a − b ≥ 0, a − c ≥ 0
    SumNotNegative,       // b + c ≥ 0
    PlusMinus,            // a + b − c ≥ 0
    MinusPlus,            // a − b ≥ 0 and a − b + c ≥ 0
    WholeQuotient,        // first ÷ second is a whole number
    WholeProduct,         // first × second is a whole number
    Remainder,            // second < first and first ÷ second is not a whole number
};

// How the blanks of a form are filled from its operands in row order (first, second, third).
enum class Answer {
    Sum,                // a + b (+ c); also (　)-b=c: b + c
    FirstMinusSecond,   // a − b; also a-(　)=c: a − c
    SecondMinusFirst,   // a+(　)=c: c − a; (　)+b=c: c − b
    PlusMinus,          // a + b − c
    MinusPlus,          // a − b + c
    Product,            // a × b (× c); also (　)÷b=c: b × c
    Quotient,           // a ÷ b; also a÷(　)=c: a ÷ c
    QuotientRemainder,  // a ÷ b as a whole quotient and the remainder, two blanks
};

struct Form {
    QString type;
    QString layout;
    Condition condition = Condition::None;
    bool division = false;    // a zero operand is drawn again (the division types)
    bool orderCheck = false;  // before drawing: row 1's maximum may not lie below row 2's minimum
    Answer answer = Answer::Sum;
};

// The blank of every exercise: "(", the ideographic space U+3000, ")".
QString blank();

// The question types in list order.
QStringList types();
// The layouts of a type in list order; empty for an unknown type.
QStringList layoutsOf(const QString& type);
// The form of a type and one of its layouts.
std::optional<Form> findForm(const QString& type, const QString& layout);
// The operand letters of a layout in the order they appear, which is the order of the grid's rows:
// "a+(　)=c" gives a, c.
QStringList operandLetters(const QString& layout);

}  // namespace Arithmetic
