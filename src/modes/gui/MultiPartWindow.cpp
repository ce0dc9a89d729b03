// SPDX-License-Identifier: GPL-3.0-or-later
#include "MultiPartWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "PartCountRow.h"
#include "PartDetailDialog.h"
#include "PartGridPanel.h"
#include "PartGridView.h"
#include "engine/AdvancedParams.h"
#include "forms/PartGridModel.h"
#include "widgets/InputLimit.h"
#include "widgets/TextField.h"

namespace {

// Both the count edit's prompt and its read-back in inputs() use this text, so the prompt is read
// as empty only while the two match.
QString countPrompt() {
    return MultiPartWindow::tr("请输入随机数数量");
}

// Builds one 34-pixel, centred cell of the custom format template. The read-only cells only
// display text: the letters, and the copy of the separator. The accessible name gives each cell a
// spoken label that differs from its object name.
QLineEdit* templateEdit(QWidget* parent, const QString& name, const QString& text, const QString& accessible,
                        bool readOnly) {
    auto* edit = new TextField(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setReadOnly(readOnly);
    edit->setFixedWidth(34);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

}  // namespace

// m_grid must exist before createContent() runs, because that method takes the grid's view out of
// it. The grid's detail requests are forwarded to the shared detail dialog's openFor.
MultiPartWindow::MultiPartWindow(ModeEnvironment& environment, PartDetailDialog& query, InputDialog& input,
                                 QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::MultiDimension), parent) {
    // "维" is the unit text that PartDetailDialog::setCaptions tests for to choose its dimension
    // wording.
    m_grid = new PartGridPanel(QStringLiteral("维"), QStringLiteral("maininfo"), this, input);
    // The dialog's target() returns the first registered target that reports itself showing. This
    // is how details entered in the dialog come back to this grid.
    query.addTarget(m_grid);
    connect(m_grid, &PartGridPanel::detailRequested, &query, &PartDetailDialog::openFor);
    setContent(createContent());
}

// Stacks the dimension count row, the grid, the result count and the format group inside one group
// box. The switch row goes below that box.
QWidget* MultiPartWindow::createContent() {
    auto* content = new QWidget;
    content->setMinimumWidth(470);
    auto* info = new QGroupBox(tr("请设置随机数维数参数、生成格式和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* layout = new QVBoxLayout(info);

    // The row's edit starts at "2". Its text is read, with the prompt taken as empty, only when
    // the apply button is clicked.
    m_count = PartCountRow::create(info, tr("随机数维数："), QStringLiteral("randomws"),
                                   tr("请输入随机数维数"), QStringLiteral("setws"));
    connect(m_count.button, &QPushButton::clicked, this, &MultiPartWindow::setwsClick);
    layout->addLayout(m_count.layout);

    // The grid panel creates the view, and here it is reparented into the info group so that it
    // lays out inside the box.
    PartGridView* view = m_grid->view();
    view->setParent(info);
    view->setMinimumHeight(150);
    layout->addWidget(view);

    auto* countRow = new QGridLayout;
    m_randomcount = ModeWidgets::labelledEdit(countRow, 0, tr("随机数数量："), QStringLiteral("randomcount"));
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomcount, countPrompt());
    // Column 1 holds the edit, so the edit takes all spare width.
    countRow->setColumnStretch(1, 1);
    layout->addLayout(countRow);
    layout->addWidget(createFormat(info));

    // The switch row's checkboxes are read back in inputs(). The lambda opens the advanced
    // settings.
    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });
    auto* outer = new QVBoxLayout(content);
    // Zero margins keep the info group flush with the window's content edges.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(info);
    outer->addLayout(m_switches.layout);
    return content;
}

// Radio index i stands for format choice i + 1. The template cells spell out the custom format.
// With the defaults, the seven cells read "(", "a", ",", "b", ",", "c", ")", which is the same
// shape as caption 1, "(a,b,c)".
QWidget* MultiPartWindow::createFormat(QWidget* parent) {
    auto* group = new QGroupBox(tr("生成格式"), parent);
    group->setObjectName(QStringLiteral("randomtype"));
    const QString captions[3] = {QStringLiteral("(a,b,c)"), QStringLiteral("a-b-c"), tr("自定义格式")};
    auto* radios = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_randomtype[i] = new QRadioButton(captions[i], group);
        m_randomtype[i]->setObjectName(QStringLiteral("randomtype%1").arg(i + 1));
        radios->addWidget(m_randomtype[i]);
    }
    // All three radios share the group as parent, so auto-exclusivity keeps exactly one checked
    // from the start. Because of this, inputs() always finds a choice.
    m_randomtype[0]->setChecked(true);

    m_rantype3query[0] = templateEdit(group, QStringLiteral("rantype3query1"), QStringLiteral("("),
                                      tr("自定义格式开头"), false);
    m_rantype3query[1] = templateEdit(group, QStringLiteral("rantype3query2"), QStringLiteral(","),
                                      tr("自定义格式分隔符"), false);
    // This is a read-only copy of the separator placed between b and c. It is filled only through
    // the textChanged connection below.
    m_rantype3query[2] = templateEdit(group, QStringLiteral("rantype3query3"), QStringLiteral(","),
                                      tr("自定义格式分隔符（同上）"), true);
    m_rantype3query[3] = templateEdit(group, QStringLiteral("rantype3query4"), QStringLiteral(")"),
                                      tr("自定义格式结尾"), false);
    // The letters come from u'a' + i, giving "a", "b" and "c".
    for (int i = 0; i < 3; ++i) {
        const QString letter(QChar(u'a' + i));
        m_rantypetext[i] =
            templateEdit(group, QStringLiteral("rantypetext%1").arg(i + 1), letter, letter, true);
    }
    // Every change of the separator shows in its copy between b and c.
    connect(m_rantype3query[1], &QLineEdit::textChanged, m_rantype3query[2], &QLineEdit::setText);

    // The widgets are added in the order the custom format is written: prefix, a, separator, b,
    // separator copy, c, suffix.
    auto* templateRow = new QHBoxLayout;
    templateRow->setSpacing(2);
    templateRow->addWidget(m_rantype3query[0]);
    templateRow->addWidget(m_rantypetext[0]);
    templateRow->addWidget(m_rantype3query[1]);
    templateRow->addWidget(m_rantypetext[1]);
    templateRow->addWidget(m_rantype3query[2]);
    templateRow->addWidget(m_rantypetext[2]);
    templateRow->addWidget(m_rantype3query[3]);
    templateRow->addStretch();

    auto* layout = new QHBoxLayout(group);
    layout->addLayout(radios);
    layout->addSpacing(12);
    layout->addLayout(templateRow);
    // toggled fires for the radio being unchecked as well as the one being checked. Each fire
    // calls chooseFormat, which only reads the current state.
    for (QRadioButton* radio : m_randomtype)
        connect(radio, &QRadioButton::toggled, this, &MultiPartWindow::chooseFormat);
    // This runs once so that the template starts disabled, since choice 1 is checked at this
    // point.
    chooseFormat();
    return group;
}

// The template cells are enabled only while the third radio ("自定义格式") is checked. This includes
// the read-only cells, so the whole template greys out together.
void MultiPartWindow::chooseFormat() {
    const bool custom = m_randomtype[2]->isChecked();
    for (QLineEdit* edit : m_rantype3query)
        edit->setEnabled(custom);
    for (QLineEdit* edit : m_rantypetext)
        edit->setEnabled(custom);
}

// applyCount returns an error text, or an empty string when the count was taken. The text is read
// with its prompt as empty, so an untouched edit passes "".
void MultiPartWindow::setwsClick() {
    const QString problem = m_grid->model().applyCount(m_count.text());
    if (!problem.isEmpty())
        alert(problem);
}

// formatChoice is 1 to 3, taken from the checked radio. Only the three editable template cells are
// read, because the copy between b and c always equals the separator.
MultiPartForm::Inputs MultiPartWindow::inputs() const {
    MultiPartForm::Inputs in;
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    in.rows = m_grid->model().rows();
    for (int i = 0; i < 3; ++i) {
        if (m_randomtype[i]->isChecked())
            in.formatChoice = i + 1;
    }
    in.prefix = m_rantype3query[0]->text();
    in.separator = m_rantype3query[1]->text();
    in.suffix = m_rantype3query[3]->text();
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

// The rows and the dimension count are always written. When formatChosen is false, the radios and
// template keep what the user had. The custom cells are written only for choice 3, and for other
// choices they keep their earlier text.
void MultiPartWindow::writeRequest(const GenerationRequest& request, bool formatChosen) {
    m_grid->writeRows(m_count.edit, request.dimensions.rows);
    if (formatChosen) {
        const PartType& format = request.dimensions.format;
        // Out-of-range stored values are pulled into the valid range: an XType of 0 selects radio
        // 1, and 7 selects radio 3.
        const int choice = std::clamp(format.XType, 1, 3);
        // Checking the radio emits toggled, so chooseFormat enables or disables the template to
        // match.
        m_randomtype[choice - 1]->setChecked(true);
        if (choice == 3) {
            m_rantype3query[0]->setText(format.Type3Query.Prefix);
            // The copy between b and c follows the separator by itself.
            m_rantype3query[1]->setText(PartTypeTexts::decodedSeparator(format.Type3Query.Separator));
            m_rantype3query[3]->setText(format.Type3Query.Suffix);
        }
    }
    // The result count and switches are written whether or not a format was chosen.
    ModeWidgets::writeCountAndSwitches(m_randomcount, m_switches, request);
}

int MultiPartWindow::advancedContext() const {
    return AdvancedContext::MultiDimension;
}
