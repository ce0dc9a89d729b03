// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ModeWidgets.h"
#include "modes/RangeKeys.h"
#include "widgets/InputLimit.h"
#include "widgets/TextField.h"

namespace {

// Each prompt text is used twice: installPrompt puts it in the empty field, and inputs() passes
// the same text to textOrEmpty so that the prompt reads as empty. Both places must therefore call
// the same function.
QString smallValuePrompt() {
    return RangeWindow::tr("在这里输入最小值");
}
QString bigValuePrompt() {
    return RangeWindow::tr("在这里输入最大值");
}
QString precisionPrompt() {
    return RangeWindow::tr("请输入精确度");
}
QString countPrompt() {
    return RangeWindow::tr("请输入随机数数量");
}
QString smallCharPrompt() {
    return RangeWindow::tr("在这里输入最小字符");
}
QString bigCharPrompt() {
    return RangeWindow::tr("在这里输入最大字符");
}

// The new grid is handed back through `grid`. Only column 1 stretches, so the edits take the spare
// width while the labels in column 0 keep their size. The box has no parent until a layout takes
// it.
QGroupBox* group(const QString& name, const QString& title, QGridLayout*& grid) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    return box;
}

}  // namespace

RangeWindow::RangeWindow(ModeEnvironment& environment, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Range), parent) {
    setContent(createContent());
}

// The number page puts minimum, maximum, precision and count in grid rows 0 to 3 of one group box.
QWidget* RangeWindow::createNumberPage() {
    QGridLayout* grid = nullptr;
    QGroupBox* info = group(QStringLiteral("info"), tr("请设置最小值、最大值、精确度、随机数数量"), grid);
    m_smallvalue = ModeWidgets::labelledEdit(grid, 0, tr("最小值："), QStringLiteral("smallvalue"));
    m_bigvalue = ModeWidgets::labelledEdit(grid, 1, tr("最大值："), QStringLiteral("bigvalue"));

    m_precisiont = new QComboBox;
    m_precisiont->setObjectName(QStringLiteral("precisiont"));
    // The precision is an editable combo box: the user picks a preset or types a value, and either
    // way the text is read from its line edit.
    TextField::makeEditable(m_precisiont);
    // Enter must not add the typed text to the preset list.
    m_precisiont->setInsertPolicy(QComboBox::NoInsert);
    m_precisiont->addItems({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"),
                            QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000"),
                            QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.001"),
                            QStringLiteral("0.0001"), QStringLiteral("0.00001")});
    // The input method is turned off on both the combo and its line edit, since typing goes to the
    // line edit.
    ModeWidgets::withoutCompletion(m_precisiont);
    ModeWidgets::inputMethodOff(m_precisiont);
    ModeWidgets::inputMethodOff(m_precisiont->lineEdit());
    ModeWidgets::addLabelled(grid, 2, tr("精确度："), m_precisiont);
    ModeWidgets::installComboPrompt(m_precisiont, precisionPrompt());
    // The filter sits on the combo but judges the keys of its line edit with
    // RangeKeys::precisionKey.
    ModeWidgets::installKeyFilter(m_precisiont, m_precisiont->lineEdit(), &RangeKeys::precisionKey);

    m_randomcount = ModeWidgets::labelledEdit(grid, 3, tr("随机数数量："), QStringLiteral("randomcount"));

    // The minimum and maximum get one filter setting and the count another; what the second
    // argument means lies in InputLimit.
    InputLimit::installNumberFilter(m_smallvalue, 0);
    InputLimit::installNumberFilter(m_bigvalue, 0);
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_smallvalue, smallValuePrompt());
    InputLimit::installPrompt(m_bigvalue, bigValuePrompt());
    InputLimit::installPrompt(m_randomcount, countPrompt());

    // Unlike the character page, this page adds no stretch under its group box.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("numberfwmode"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(info);
    return page;
}

// The character page uses the same grid layout: two one-character fields and a count in rows 0 to
// 2.
QWidget* RangeWindow::createCharacterPage() {
    QGridLayout* grid = nullptr;
    QGroupBox* info = group(QStringLiteral("charinfo"), tr("请设置最小字符、最大字符、随机数数量"), grid);
    m_smallchar = ModeWidgets::labelledEdit(grid, 0, tr("最小字符："), QStringLiteral("smallchar"));
    m_bigchar = ModeWidgets::labelledEdit(grid, 1, tr("最大字符："), QStringLiteral("bigchar"));
    m_charrandomcount =
        ModeWidgets::labelledEdit(grid, 2, tr("随机数数量："), QStringLiteral("charrandomcount"));

    // Both character fields accept keys only through RangeKeys::oneCharacterKey.
    ModeWidgets::installKeyFilter(m_smallchar, m_smallchar, &RangeKeys::oneCharacterKey);
    ModeWidgets::installKeyFilter(m_bigchar, m_bigchar, &RangeKeys::oneCharacterKey);
    InputLimit::installNumberFilter(m_charrandomcount, 1);
    InputLimit::installPrompt(m_smallchar, smallCharPrompt());
    InputLimit::installPrompt(m_bigchar, bigCharPrompt());
    InputLimit::installPrompt(m_charrandomcount, countPrompt());

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("stringfwmode"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(info);
    layout->addStretch();
    return page;
}

// The tab order matters. inputs(), countInput() and advancedContext() all treat index 1 as the
// character page, so moving a tab changes which fields they use.
QWidget* RangeWindow::createContent() {
    auto* content = new QWidget;
    // Wide enough for the whole menu bar of the frame.
    content->setMinimumWidth(410);
    m_fwmodetype = new QTabWidget(content);
    m_fwmodetype->setObjectName(QStringLiteral("fwmodetype"));
    m_fwmodetype->addTab(createNumberPage(), tr("数值范围模式"));
    m_fwmodetype->addTab(createCharacterPage(), tr("字符范围模式"));
    m_fwmodetype->setCurrentIndex(0);

    // The switch row holds the repeat and new-line check boxes read in inputs() and written in
    // writeRequest(); its callback opens the advanced options.
    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });

    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_fwmodetype);
    layout->addLayout(m_switches.layout);
    return content;
}

// Both pages are read whatever tab is shown. characterPage tells RangeForm which set of values
// counts, so the hidden page's values are simply ignored.
RangeForm::Inputs RangeWindow::inputs() const {
    RangeForm::Inputs in;
    in.characterPage = m_fwmodetype->currentIndex() == 1;
    in.smallValue = InputLimit::textOrEmpty(m_smallvalue, smallValuePrompt());
    in.bigValue = InputLimit::textOrEmpty(m_bigvalue, bigValuePrompt());
    // The precision is read from the combo's line edit, because that is where the prompt shows.
    in.precision = InputLimit::textOrEmpty(m_precisiont->lineEdit(), precisionPrompt());
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    in.smallChar = InputLimit::textOrEmpty(m_smallchar, smallCharPrompt());
    in.bigChar = InputLimit::textOrEmpty(m_bigchar, bigCharPrompt());
    in.charCount = InputLimit::textOrEmpty(m_charrandomcount, countPrompt());
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

// Only the request's own page is filled in; the other page keeps whatever it held. The tab is
// switched first so that the page being written is the one shown.
void RangeWindow::writeRequest(const GenerationRequest& request) {
    const auto write = [](QLineEdit* edit, const QString& text) {
        edit->setText(text);
        InputLimit::setPromptColour(edit, false);
    };
    m_fwmodetype->setCurrentIndex(request.characterSubMode ? 1 : 0);
    if (request.characterSubMode) {
        write(m_smallchar, request.smallChar);
        write(m_bigchar, request.bigChar);
        write(m_charrandomcount, request.count);
    } else {
        write(m_smallvalue, request.smallValue);
        write(m_bigvalue, request.bigValue);
        // setEditText puts the text in the combo; writing the same text again through the helper
        // also takes the prompt colour off its line edit.
        m_precisiont->setEditText(request.precision);
        write(m_precisiont->lineEdit(), request.precision);
        write(m_randomcount, request.count);
    }
    m_switches.randomrepeat->setChecked(request.allowRepeat);
    m_switches.randomnewline->setChecked(request.newlineRecord);
}

// The count field is chosen by the active tab, using the same index-1 test as inputs().
QLineEdit* RangeWindow::countInput() const {
    return m_fwmodetype->currentIndex() == 1 ? m_charrandomcount : m_randomcount;
}

// The snapshot's count is the text of the active page's count field, as read by inputs(), so a
// prompt gives an empty count.
std::optional<ConfigSnapshot> RangeWindow::readConfig() {
    const RangeForm::Inputs in = inputs();
    return ConfigSnapshot::fromRequest(readRequest(), in.characterPage ? in.charCount : in.count);
}

// The form builds the request from the controls together with the advanced options from
// advancedEntry().
GenerationRequest RangeWindow::readRequest() {
    return RangeForm::request(inputs(), advancedEntry());
}

// Only the active tab decides the number passed on to RangeForm.
int RangeWindow::advancedContext() const {
    return RangeForm::advancedContext(m_fwmodetype->currentIndex() == 1);
}
