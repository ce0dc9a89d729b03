// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A drop-down: its list and, when editable, its edit as children, the popup as its action, and its
// accessible name (the label's text) as its name; what it shows is its value.
class ComboAccessible final : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    int childCount() const override { return edit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && edit() != nullptr)
            return QAccessible::queryAccessibleInterface(edit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (edit() != nullptr && child->object() == edit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QLineEdit* line = edit(); line != nullptr && line->isVisible()) {
            const QRect area(line->mapToGlobal(QPoint(0, 0)), line->size());
            if (area.contains(x, y))
                return child(1);
        }
        return nullptr;
    }

    QString text(QAccessible::Text type) const override {
        const QString shown = edit() != nullptr ? edit()->text() : combo()->currentText();
        if (type == QAccessible::Value)
            return shown;
        if (type == QAccessible::Name) {
            if (!combo()->accessibleName().isEmpty())
                return combo()->accessibleName();
            // Unnamed: what Qt itself says on this platform, the text shown.
            if (!shown.isEmpty())
                return shown;
        }
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* edit() const { return combo()->isEditable() ? combo()->lineEdit() : nullptr; }
};

// A link: named by its text, pressed like a button.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(QLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && link()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (!link()->isEnabled())
            return;
        // After the caller has its answer: what the link opens may run for a long time.
        QMetaObject::invokeMethod(link(), "activate", Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QLabel* link() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(widget));
    if (className == QLatin1String("LinkLabel") && qobject_cast<QLabel*>(widget) != nullptr)
        return new LinkAccessible(static_cast<QLabel*>(widget));
    // Reached only by classes that Qt describes no better than a plain QWidget (the result windows,
    // tool windows built on QWidget): shown as a window they are one, not a filler.
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        if (widget->windowType() == Qt::Window)
            return new QAccessibleWidget(widget, QAccessible::Window);
        if (widget->windowType() == Qt::Dialog)
            return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

namespace AccessibleFactory {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace AccessibleFactory
