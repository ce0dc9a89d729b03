// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/gui/AccessibleFactory.h"
#include "widgets/InputLimit.h"
#include "widgets/LinkLabel.h"
#include "widgets/TextField.h"

namespace ModeWidgets {

namespace {

// The list hands its own palette down to its edit whenever the window's palette changes, so the
// colour is set on both.
void setComboPromptColour(QComboBox* combo, bool prompt) {
    // Both the combo and its line edit are painted: grey (128,128,128) for the prompt, black
    // otherwise. The combo must be editable, because its lineEdit() is used.
    for (QWidget* widget : {static_cast<QWidget*>(combo), static_cast<QWidget*>(combo->lineEdit())}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, prompt ? QColor(128, 128, 128) : QColor(Qt::black));
        widget->setPalette(palette);
    }
}

// Installed on the target widget; returning true from the filter swallows the key press before the
// edit sees it.
class KeyFilterObject final : public QObject {
public:
    KeyFilterObject(QObject* parent, QLineEdit* edit, KeyFilter filter)
        : QObject(parent), m_edit(edit), m_filter(filter) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only key presses are judged; every other event passes through.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Caret movement and Delete carry no character and pass unfiltered, as do the focus keys.
        if (key->text().size() != 1 || key->key() == Qt::Key_Delete || InputLimit::isNavigationKey(key))
            return false;
        // The selection is what the key replaces: the filter judges the text as it will be.
        const bool selected = m_edit->hasSelectedText();
        // Example: in "abc" with "bc" selected, cursor is 1 and selection is 2, so typing 'x'
        // calls the filter as ("abc", 1, 2, 'x').
        const int cursor = selected ? m_edit->selectionStart() : m_edit->cursorPosition();
        const int selection = selected ? int(m_edit->selectedText().size()) : 0;
        // The key is discarded only when the filter returns a null QChar. Any other result lets
        // the original key event go on to the edit.
        return m_filter(m_edit->text(), cursor, selection, key->text().at(0)).isNull();
    }

private:
    QLineEdit* m_edit;
    KeyFilter m_filter;
};

// Parented to the combo, so it is deleted with the combo.
class ComboPrompt final : public QObject {
public:
    ComboPrompt(QComboBox* combo, QString prompt)
        : QObject(combo), m_combo(combo), m_prompt(std::move(prompt)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QLineEdit* edit = m_combo->lineEdit();
        // The prompt is recognised by text equality, so an entry that happens to equal the prompt
        // is also cleared on focus in.
        if (event->type() == QEvent::FocusIn && edit->text() == m_prompt) {
            edit->clear();
            setComboPromptColour(m_combo, false);
        } else if (event->type() == QEvent::FocusOut && edit->text().isEmpty()) {
            edit->setText(m_prompt);
            setComboPromptColour(m_combo, true);
        }
        // Always returns false, so the combo still receives its own focus events.
        return false;
    }

private:
    QComboBox* m_combo;
    QString m_prompt;
};

}  // namespace

void inputMethodOff(QWidget* widget) {
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->setInputMethodHints(Qt::ImhLatinOnly);
}

void setAccessibleLabel(QWidget* field, const QString& label) {
    // A drop-down is then announced by its label, not by the text (or prompt) it shows.
    AccessibleFactory::install();
    field->setAccessibleName(label);
    // An editable list's edit is what a screen reader reaches: it carries the label too, not its text.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(label);
}

// A titled group that already has an accessible name is left alone. For each other group, the
// ancestors are walked up to, but not including, the window, and the first enclosing QGroupBox
// triggers the naming.
void nameInnerGroups(QWidget* root) {
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        if (group->title().isEmpty() || !group->accessibleName().isEmpty())
            continue;
        for (QWidget* outer = group->parentWidget(); outer != nullptr && outer != root->window();
             outer = outer->parentWidget()) {
            if (qobject_cast<QGroupBox*>(outer) != nullptr) {
                QString title = group->title();
                // Removes each '&' that is not followed by another '&': "&Options" becomes
                // "Options", and "A&&B" becomes "A&B".
                title.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                group->setAccessibleName(title);
                break;
            }
        }
    }
}

void addLabelled(QGridLayout* grid, int row, const QString& label, QWidget* field) {
    // The label is created without a parent; adding it to the grid's layout reparents it.
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    setAccessibleLabel(field, label);
    grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, row, 1);
}

QLineEdit* labelledEdit(QGridLayout* grid, int row, const QString& label, const QString& name) {
    auto* edit = new TextField;
    edit->setObjectName(name);
    inputMethodOff(edit);
    addLabelled(grid, row, label, edit);
    return edit;
}

void installKeyFilter(QWidget* target, QLineEdit* edit, KeyFilter filter) {
    // The filter object's parent is the target, so it lives as long as the widget whose events it
    // sees.
    target->installEventFilter(new KeyFilterObject(target, edit, filter));
}

void withoutCompletion(QComboBox* combo) {
    combo->setCompleter(nullptr);
}

void installComboPrompt(QComboBox* combo, const QString& prompt) {
    combo->installEventFilter(new ComboPrompt(combo, prompt));
    // The prompt is written and greyed once at install time. A programmatic setText does not emit
    // textActivated, so only a pick from the list turns the text black.
    QLineEdit* edit = combo->lineEdit();
    edit->setText(prompt);
    setComboPromptColour(combo, true);
    QObject::connect(combo, &QComboBox::textActivated, combo,
                     [combo] { setComboPromptColour(combo, false); });
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QLabel* advancedLink(QWidget* parent, std::function<void()> clicked) {
    // The same translated text serves as both the caption and the accessible name. The navy colour
    // is set through WindowText, which is the role a label draws with.
    auto* link = new LinkLabel(QCoreApplication::translate("ModeWidgets", "高级"), parent);
    link->setObjectName(QStringLiteral("randomhigh"));
    link->setAccessibleName(QCoreApplication::translate("ModeWidgets", "高级"));
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    link->setPalette(palette);
    // The link is the context object, so the connection ends with it.
    QObject::connect(link, &LinkLabel::activated, link, std::move(clicked));
    return link;
}

// The caller creates the generate button and must place row.layout itself, since it is not set on
// any widget. The 12-pixel spacing separates the button from the switches, and the stretch pushes
// the link to the far end, bottom-aligned.
SwitchRow switchRow(QWidget* content, QPushButton* generate, std::function<void()> advancedClicked) {
    SwitchRow row;
    row.randomrepeat = checkBox(content, QStringLiteral("randomrepeat"),
                                QCoreApplication::translate("ModeWidgets", "是否允许重复？"), true);
    row.randomnewline = checkBox(content, QStringLiteral("randomnewline"),
                                 QCoreApplication::translate("ModeWidgets", "是否换行记录？"), false);
    row.randomhigh = advancedLink(content, std::move(advancedClicked));

    auto* switches = new QVBoxLayout;
    switches->addWidget(row.randomrepeat);
    switches->addWidget(row.randomnewline);
    row.layout = new QHBoxLayout;
    row.layout->addWidget(generate);
    row.layout->addSpacing(12);
    row.layout->addLayout(switches);
    row.layout->addStretch();
    row.layout->addWidget(row.randomhigh, 0, Qt::AlignBottom);
    return row;
}

void writeCountAndSwitches(QLineEdit* count, const SwitchRow& switches, const GenerationRequest& request) {
    count->setText(request.count);
    // The text may replace a grey prompt, so the colour is reset after the text is written.
    InputLimit::setPromptColour(count, false);
    switches.randomrepeat->setChecked(request.allowRepeat);
    switches.randomnewline->setChecked(request.newlineRecord);
}

}  // namespace ModeWidgets
