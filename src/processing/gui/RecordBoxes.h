// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ResultPlacement.h"

class GenerationEdit;
class RecordEditor;
class QWidget;

// A box takes part in placement only while it is showing: visible on a visible window. Hidden by the
// user's choice counts, so a box hidden through the menu stays out even while the window is minimised.
bool boxIsShowing(const QWidget* box);

// The generation box `randomvalue`.
class LineEditGenerationBox final : public GenerationBox {
public:
    explicit LineEditGenerationBox(GenerationEdit* edit) : m_edit(edit) {}
    bool isShowing() const override;
    void setText(const QString& text) override;

private:
    GenerationEdit* m_edit;
};

// The record box `randrecord` over the record editor: every call costs the size of the change, not of
// the record.
class EditorRecordBox final : public RecordBox {
public:
    explicit EditorRecordBox(RecordEditor* editor) : m_editor(editor) {}
    bool isShowing() const override;
    bool isEmpty() const override;
    bool endsWith(QStringView tail) const override;
    void append(const QString& text) override;
    void chop(qsizetype count) override;
    void moveCaretToEnd() override;

private:
    RecordEditor* m_editor;
};
