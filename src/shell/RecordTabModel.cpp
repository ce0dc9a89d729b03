// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RecordTabModel.h"

RecordTabModel::RecordTabModel(QStringList names) : m_names(std::move(names)) {
    // A tab strip always has its first tab.
    if (m_names.isEmpty())
        m_names.append(TabSet::firstTabCaption());
    // One slot per name: m_slots and m_names keep the same length throughout.
    m_slots.resize(m_names.size());
}

QStringList RecordTabModel::captions() const {
    // "新建" is always last, so position names().size() is the new-tab position that isNewTab()
    // checks.
    return m_names + QStringList{TabSet::newTabCaption()};
}

TabContents RecordTabModel::switchTo(int position, const TabContents& showing) {
    // An out-of-range position returns the boxes' contents unchanged, and the current tab stays.
    if (position < 0 || position >= m_names.size())
        return showing;
    // For example, going from tab 0 to tab 2 stores the boxes in slot 0 and returns slot 2.
    m_slots[m_current] = showing;
    m_current = position;
    return m_slots.at(position);
}

void RecordTabModel::add(const QString& name) {
    m_names.append(name);
    m_slots.append(TabContents{});
}

RecordTabModel::Removal RecordTabModel::remove(int position) {
    Removal removal;
    if (position < 0 || position >= m_names.size())
        return removal;
    removal.changed = true;
    // The first tab is never removed: its slot is emptied only when it is current, and the caller
    // clears the boxes.
    if (position == 0) {
        removal.clearBoxes = true;
        if (m_current == 0)
            m_slots[0] = {};
        return removal;
    }
    m_names.removeAt(position);
    m_slots.removeAt(position);
    // Removing current tab 3 makes tab 2 current and puts slot 2 in show.
    if (position == m_current) {
        // The tab before the deleted one takes over, with what it holds.
        m_current = position - 1;
        removal.show = m_slots.at(m_current);
    } else if (position < m_current) {
        // A tab removed before the current one shifts the current index down by one.
        --m_current;
    }
    return removal;
}

void RecordTabModel::removeAll() {
    m_names = m_names.mid(0, 1);
    m_slots = {TabContents{}};
    m_current = 0;
}
