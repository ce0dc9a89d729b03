// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "ModeWindow.h"
#include "forms/ListForm.h"
#include "modes/ListWindowLogic.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class MultiRowPopup;

// The list mode window: a set of items, typed on one line or one per line in the multi-row popup,
// from which the job draws.
class ListWindow final : public ModeWindow {
    Q_OBJECT
public:
    explicit ListWindow(ModeEnvironment& environment, QWidget* parent = nullptr);
    ~ListWindow() override;

    // The popup exists as long as the window; the detail dialogs use its second memo.
    MultiRowPopup& query() const { return *m_query; }

    GenerationRequest readRequest() override;
    // The controls' values (the count's prompt read as empty).
    ListForm::Inputs inputs() const;
    // Fills the controls from a request (a configuration being applied): one line in black, or the
    // rows in the popup with "多行" in blue.
    void writeRequest(const GenerationRequest& request);
    std::optional<ConfigSnapshot> readConfig() override;
    void writeConfig(const ConfigSnapshot& snapshot) override { writeRequest(snapshot.request); }
    int advancedContext() const override { return AdvancedContext::List; }
    void leaving() override;

    // "导入": the open dialog, then the file into the set in its current form.
    void importSet();

protected:
    ModeCheck check() const override { return ListForm::check(inputs()); }
    QLineEdit* countInput() const override { return m_randomcount; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createContent();
    void userowsClick();
    void randomitemClick();
    void hidePopup();

    std::unique_ptr<MultiRowPopup> m_query;
    bool m_clickOdd = false;  // the click parity of randomitem

    QLineEdit* m_randomitem = nullptr;
    QCheckBox* m_userows = nullptr;
    QPushButton* m_randomlead = nullptr;
    QLineEdit* m_randomcount = nullptr;
    QCheckBox* m_randomrepeat = nullptr;
    QCheckBox* m_randomnewline = nullptr;
    QLabel* m_randomhigh = nullptr;
};
