// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// Typing into an editable precision list as the user does: a click into it, then key after key to the
// widget that has the keyboard focus. The keys are characters, with four that stand for keys without
// a character of their own: '\b' backspace, '\r' Enter, '<' the left arrow, '^' Shift+Home (selects
// from the caret to the start).

inline void typeKeys(QWidget* target, const QString& keys) {
    for (const QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(target, Qt::Key_Backspace);
        else if (key == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (key == u'<')
            QTest::keyClick(target, Qt::Key_Left);
        else if (key == u'^')
            QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
        else
            QTest::keyClick(target, static_cast<char>(key.unicode()));
    }
}

// Clicks into `combo` (its prompt goes), types `keys` at the focus and returns what the list shows.
inline QString typeIntoPrecision(QComboBox* combo, const QString& keys) {
    QWidget* window = combo->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return QStringLiteral("<window not active>");
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    if (focus != combo && focus != combo->lineEdit())
        return QStringLiteral("<no focus in the list>");
    typeKeys(focus, keys);
    return combo->lineEdit()->text();
}

// Key sequences and what the precision list then holds. No preset may complete a typed text into
// another number ("0" is not "0.1"), and the one decimal point is judged on the text as it will be,
// with any selection replaced.
inline void addPrecisionTypingRows() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.5") << "0.5"
                         << "0.5";
    QTest::newRow(".5") << ".5"
                        << ".5";
    QTest::newRow("0.05") << "0.05"
                          << "0.05";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("1.5") << "1.5"
                         << "1.5";
    QTest::newRow("100000 whole preset") << "100000"
                                         << "100000";
    QTest::newRow("0 then backspace") << "0\b"
                                      << "";
    QTest::newRow("0.1 backspace twice") << "0.1\b\b"
                                         << "0";
    QTest::newRow("Enter keeps a typed 0") << "0\r"
                                           << "0";
    QTest::newRow("Enter keeps a typed 1") << "1\r"
                                           << "1";
    QTest::newRow("second point refused") << "1..5"
                                          << "1.5";
    QTest::newRow("point before the point refused") << "0.5<<."
                                                    << "0.5";
    QTest::newRow("point over the selected point") << "1.5<^."
                                                   << ".5";
    QTest::newRow("point over everything selected") << "0.5^."
                                                    << ".";
    QTest::newRow("letters and minus refused") << "-a0,5"
                                               << "05";
}
