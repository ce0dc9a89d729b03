// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ResultPlacement.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A box takes part in placement only while it is showing: visible on a visible window. Hidden by the
// user's choice counts, so a box hidden through the menu stays out even while the window is minimised.
bool boxIsShowing(const QWidget* box);

// The generation box `randomvalue`.
class LineEditGenerationBox final : public GenerationBox {
public:
    explicit LineEditGenerationBox(QLineEdit* edit) : m_edit(edit) {}
    bool isShowing() const override;
    void setText(const QString& text) override;

private:
    QLineEdit* m_edit;
};

// The record box `randrecord`. The record's line breaks are CR LF; the editor keeps one block per line,
// so each block break stands for CR LF here.
class PlainTextRecordBox final : public RecordBox {
public:
    explicit PlainTextRecordBox(QPlainTextEdit* edit) : m_edit(edit) {}
    bool isShowing() const override;
    bool isEmpty() const override;
    bool endsWith(QStringView tail) const override;
    void append(const QString& text) override;
    void chop(qsizetype count) override;
    void moveCaretToEnd() override;

    // The whole record with CR LF line breaks, and its replacement.
    static QString text(const QPlainTextEdit* edit);
    static void setText(QPlainTextEdit* edit, const QString& record);

private:
    QPlainTextEdit* m_edit;
};
