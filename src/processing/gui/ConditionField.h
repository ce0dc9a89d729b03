// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "processing/DataCondition.h"

class QLineEdit;

// A condition input whose grey prompt and accepted keys follow the current choice: entering the field
// while it shows the prompt empties it, leaving it empty puts the prompt back, and typed characters
// pass the choice's key rule (pasted text is not filtered).
class ConditionField final : public QObject {
    Q_OBJECT
public:
    explicit ConditionField(QLineEdit* edit);

    // A new choice: its prompt replaces the field's text, in grey.
    void setChoice(const DataCondition::Choice& choice);
    QString prompt() const { return m_prompt; }
    // The text, with the prompt read as empty.
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QString m_prompt;
    DataCondition::KeyRule m_keys = DataCondition::KeyRule::Anything;
};
