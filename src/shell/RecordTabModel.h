// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/TabSet.h"

struct TabContents {
    QString generation;
    QString record;  // line breaks CR LF
    friend bool operator==(const TabContents&, const TabContents&) = default;
};

// The tab list with one slot pair per named tab and the current tab index.
class RecordTabModel {
public:
    explicit RecordTabModel(QStringList names = {TabSet::firstTabCaption()});

    const QStringList& names() const { return m_names; }
    QStringList captions() const;  // the names and "新建"
    int current() const { return m_current; }
    bool isNewTab(int position) const { return position == m_names.size(); }
    const TabContents& contents(int position) const { return m_slots.at(position); }

    // Stores what the boxes show into the current tab and returns the contents of `position`, which
    // becomes current.
    TabContents switchTo(int position, const TabContents& showing);
    // Inserts a named tab before "新建"; the current tab stays.
    void add(const QString& name);

    struct Removal {
        bool changed = false;  // false: nothing was deleted (the "新建" position)
        bool clearBoxes = false;
        std::optional<TabContents> show;  // contents the boxes take, when the current tab went away
    };
    // Deletes the tab at `position`: the first tab stays and only its boxes are cleared.
    Removal remove(int position);
    // Keeps the first tab, emptied, and makes it current.
    void removeAll();

private:
    QStringList m_names;
    QList<TabContents> m_slots;
    int m_current = 0;
};
