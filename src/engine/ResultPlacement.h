// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// The generation box: a single-line box whose whole text is replaced.
class GenerationBox {
public:
    virtual ~GenerationBox() = default;
    virtual bool isShowing() const = 0;
    virtual void setText(const QString& text) = 0;
};

// The record box: a multi-line box whose text grows at its end. Line breaks are CR LF.
class RecordBox {
public:
    virtual ~RecordBox() = default;
    virtual bool isShowing() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool endsWith(QStringView tail) const = 0;
    virtual void append(const QString& text) = 0;
    virtual void chop(qsizetype count) = 0;  // removes characters from the end
    virtual void moveCaretToEnd() = 0;       // nothing selected, the end in view
};

// The box model over two plain strings, for the command line and for tests.
class TextGenerationBox final : public GenerationBox {
public:
    bool showing = true;
    QString text;
    bool isShowing() const override { return showing; }
    void setText(const QString& value) override { text = value; }
};

class TextRecordBox final : public RecordBox {
public:
    bool showing = true;
    QString text;
    qsizetype caret = 0;
    bool isShowing() const override { return showing; }
    bool isEmpty() const override { return text.isEmpty(); }
    bool endsWith(QStringView tail) const override { return text.endsWith(tail); }
    void append(const QString& value) override { text.append(value); }
    void chop(qsizetype count) override {
        text.chop(count);
        caret = std::min(caret, text.size());
    }
    void moveCaretToEnd() override { caret = text.size(); }
};

// Starts the record-operations job "addnewline" after a placement.
using StartAddNewline = std::function<void()>;
