// The record tabs of the record window: loading, switching, adding and deleting tabs.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

#include "RecordBoxes.h"
#include "TFInput.h"
#include "TFRecord.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/PlatformServices.h"

// Setting m_switchingTabs for the whole rebuild makes randomtabChange ignore the currentChanged
// signals sent while tabs are removed, added and index 0 is selected. Otherwise those signals
// would swap box contents mid-rebuild.
void TFRecord::loadTabs(const QString& group) {
    m_tabs = RecordTabModel(TabSet::namesFromGroup(group));
    m_switchingTabs = true;
    while (m_randomtab->count() > 0)
        m_randomtab->removeTab(0);
    for (const QString& caption : m_tabs.captions())
        m_randomtab->addTab(caption);
    m_randomtab->setCurrentIndex(0);
    m_switchingTabs = false;
}

// The pair is the generation box's line and the record box's text; it is what the model stores for
// the tab being left.
TabContents TFRecord::showingContents() const {
    return {m_randomvalue->text(), recordText()};
}

void TFRecord::showTabContents(const TabContents& contents) {
    m_randomvalue->setText(contents.generation);
    setRecordText(contents.record);
}

// This moves the strip's selection without letting randomtabChange swap any box contents.
void TFRecord::selectTab(int position) {
    m_switchingTabs = true;
    m_randomtab->setCurrentIndex(position);
    m_switchingTabs = false;
}

void TFRecord::randomtabChange(int position) {
    // A position below 0 arrives when the strip is emptied. Choosing the "新建" position asks for a
    // name instead of switching. Any other position hands the shown contents to the model, and the
    // model returns the target tab's contents.
    if (m_switchingTabs || position < 0)
        return;
    if (m_tabs.isNewTab(position)) {
        askNewTab(true);
        return;
    }
    showTabContents(m_tabs.switchTo(position, showingContents()));
}

void TFRecord::askNewTab(bool fromNewTab) {
    const auto accepted = [this, fromNewTab](const QString& name) {
        m_tabs.add(name);
        m_switchingTabs = true;
        // The new tab goes in just before the last ("新建") position.
        m_randomtab->insertTab(m_randomtab->count() - 1, name);
        m_switchingTabs = false;
        // Chosen through "新建", the new tab is the one the user goes to: it shows its own (empty)
        // record, so what is typed next never lands in the tab left behind.
        const int position = fromNewTab ? m_tabs.names().size() - 1 : m_tabs.current();
        if (fromNewTab)
            showTabContents(m_tabs.switchTo(position, showingContents()));
        selectTab(position);
    };
    // Closed without a name: the strip goes back to the tab whose record the boxes show.
    const auto cancelled = [this] { selectTab(m_tabs.current()); };
    // afterAccept is set before asking, so the tab names are written only once a name has been
    // accepted.
    m_input->afterAccept = [this] { saveTabNames(); };
    m_input->ask(QStringLiteral("新的选项卡的名称"),
                 QStringLiteral("选项卡的名称可以为任意字符，作为选项卡的标识。"), QString(), accepted,
                 cancelled);
}

// The model decides what a deletion means; when it reports no change, the boxes, strip and saved
// names stay as they were.
void TFRecord::deleteCurrentTab() {
    const int position = m_randomtab->currentIndex();
    const RecordTabModel::Removal removal = m_tabs.remove(position);
    if (!removal.changed)
        return;
    if (removal.clearBoxes) {
        m_randomvalue->clear();
        m_randrecord->clear();
    }
    // Position 0 is never removed from the strip; only later positions leave it.
    if (position > 0) {
        m_switchingTabs = true;
        m_randomtab->removeTab(position);
        m_switchingTabs = false;
    }
    if (removal.show)
        showTabContents(*removal.show);
    // The strip is moved to the model's current tab without a second content swap, then the
    // remaining names are saved.
    selectTab(m_tabs.current());
    saveTabNames();
}

void TFRecord::deleteAllTabs() {
    m_tabs.removeAll();
    m_switchingTabs = true;
    // Only the first tab and the last ("新建") entry stay. For example, with five entries index 1 is
    // removed three times.
    while (m_randomtab->count() > 2)
        m_randomtab->removeTab(1);
    m_switchingTabs = false;
    m_randomvalue->clear();
    m_randrecord->clear();
    selectTab(0);
    saveTabNames();
}

// The names are joined by single spaces and stored under main/group in recordoption.ini. A failed
// write is reported in a dialog.
void TFRecord::saveTabNames() {
    const SafeFile::Result written = IniFile(ProgramFolder::filePath(u"recordoption.ini"))
                                         .writeString(u"main", u"group", TabSet::groupText(m_tabs.names()));
    if (!written.ok)
        m_services.dialogs->error(this, QStringLiteral("保存"), written.error);
}

void TFRecord::deleteTabContent() {
    // One file per named position, 0 to count-1, is removed from the program folder.
    for (const QString& file : TabSet::tabContentFiles(int(m_tabs.names().size())))
        QFile::remove(ProgramFolder::filePath(file));
}
