// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFDwMode.h"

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

#include "DwCountRow.h"
#include "DwGridPanel.h"
#include "DwGridView.h"
#include "InputLimit.h"
#include "engine/AdvancedParams.h"
#include "forms/DwGridModel.h"

namespace {

// The same text serves as the count field's prompt and, in inputs(), as the text read back as
// empty.
QString countPrompt() {
    return TFDwMode::tr("请输入随机数数量");
}

// Builds a 34-pixel, centred edit for one piece of the custom-format template. The read-only ones
// show fixed pieces that the user cannot type into.
QLineEdit* templateEdit(QWidget* parent, const QString& name, const QString& text, const QString& accessible,
                        bool readOnly) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setReadOnly(readOnly);
    edit->setFixedWidth(34);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

}  // namespace

TFDwMode::TFDwMode(ModeEnvironment& environment, TFDwQuery& query, TFInput& input, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::MultiDimension), parent) {
    // The panel is built before createContent(), which places its view.
    m_grid = new DwGridPanel(QStringLiteral("维"), QStringLiteral("maininfo"), this, query, input);
    setContent(createContent());
}

QWidget* TFDwMode::createContent() {
    auto* content = new QWidget;
    content->setMinimumWidth(470);
    auto* info = new QGroupBox(tr("请设置随机数维数参数、生成格式和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* layout = new QVBoxLayout(info);

    m_count = DwCountRow::create(info, tr("随机数维数："), QStringLiteral("randomws"), tr("请输入随机数维数"),
                                 QStringLiteral("setws"));
    connect(m_count.button, &QPushButton::clicked, this, &TFDwMode::setwsClick);
    layout->addLayout(m_count.layout);

    DwGridView* view = m_grid->view();
    view->setParent(info);
    view->setMinimumHeight(150);
    // Unlike the combination window, no stretch factor is given, so the grid keeps its share when
    // the window is resized.
    layout->addWidget(view);

    auto* countRow = new QGridLayout;
    m_randomcount = ModeWidgets::labelledEdit(countRow, 0, tr("随机数数量："), QStringLiteral("randomcount"));
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomcount, countPrompt());
    countRow->setColumnStretch(1, 1);
    layout->addLayout(countRow);
    // The format group sits below the count row, inside the same group box.
    layout->addWidget(createFormat(info));

    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(info);
    outer->addLayout(m_switches.layout);
    return content;
}

QWidget* TFDwMode::createFormat(QWidget* parent) {
    auto* group = new QGroupBox(tr("生成格式"), parent);
    group->setObjectName(QStringLiteral("randomtype"));
    // Radio i gets the object name randomtype{i+1}, and its 1-based position is the formatChoice
    // number that inputs() reports and writeRequest() reads.
    const QString captions[3] = {QStringLiteral("(a,b,c)"), QStringLiteral("a-b-c"), tr("自定义格式")};
    auto* radios = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_randomtype[i] = new QRadioButton(captions[i], group);
        m_randomtype[i]->setObjectName(QStringLiteral("randomtype%1").arg(i + 1));
        radios->addWidget(m_randomtype[i]);
    }
    // Radios that share a parent are auto-exclusive, and checking the first here means one is
    // always chosen from the start.
    m_randomtype[0]->setChecked(true);

    // The four separator edits, in order: prefix "(", the separator ",", a read-only copy of the
    // separator shown between b and c, and suffix ")".
    m_rantype3query[0] = templateEdit(group, QStringLiteral("rantype3query1"), QStringLiteral("("),
                                      tr("自定义格式开头"), false);
    m_rantype3query[1] = templateEdit(group, QStringLiteral("rantype3query2"), QStringLiteral(","),
                                      tr("自定义格式分隔符"), false);
    m_rantype3query[2] = templateEdit(group, QStringLiteral("rantype3query3"), QStringLiteral(","),
                                      tr("自定义格式分隔符（同上）"), true);
    m_rantype3query[3] = templateEdit(group, QStringLiteral("rantype3query4"), QStringLiteral(")"),
                                      tr("自定义格式结尾"), false);
    // The placeholders a, b and c are read-only. For i = 0, u'a' + 0 gives "a", which is also used
    // as the accessible name.
    for (int i = 0; i < 3; ++i) {
        const QString letter(QChar(u'a' + i));
        m_rantypetext[i] =
            templateEdit(group, QStringLiteral("rantypetext%1").arg(i + 1), letter, letter, true);
    }
    // Every change of the separator shows in its copy between b and c.
    connect(m_rantype3query[1], &QLineEdit::textChanged, m_rantype3query[2], &QLineEdit::setText);

    // The row alternates template edits and placeholders, so the defaults read "(a,b,c)".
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
    // toggled is emitted for the radio losing its check as well as the one gaining it, so
    // chooseFormat() runs twice per change. It reads only the current state.
    for (QRadioButton* radio : m_randomtype)
        connect(radio, &QRadioButton::toggled, this, &TFDwMode::chooseFormat);
    // Sets the initial enabling: with the first radio checked, all seven template edits start
    // disabled.
    chooseFormat();
    return group;
}

void TFDwMode::chooseFormat() {
    // The template edits can be used only with the third, custom choice.
    const bool custom = m_randomtype[2]->isChecked();
    for (QLineEdit* edit : m_rantype3query)
        edit->setEnabled(custom);
    for (QLineEdit* edit : m_rantypetext)
        edit->setEnabled(custom);
}

void TFDwMode::setwsClick() {
    const QString problem = m_grid->model().applyCount(m_count.text());
    if (!problem.isEmpty())
        alert(problem);
}

DwModeForm::Inputs TFDwMode::inputs() const {
    DwModeForm::Inputs in;
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    in.rows = m_grid->model().rows();
    // Only one radio is checked at a time, so its 1-based index becomes formatChoice.
    for (int i = 0; i < 3; ++i) {
        if (m_randomtype[i]->isChecked())
            in.formatChoice = i + 1;
    }
    // The read-only copy at index 2 is not read; it always mirrors index 1.
    in.prefix = m_rantype3query[0]->text();
    in.separator = m_rantype3query[1]->text();
    in.suffix = m_rantype3query[3]->text();
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

// With formatChosen false the format controls keep what they show, and only the grid, count and
// switches are written.
void TFDwMode::writeRequest(const GenerationRequest& request, bool formatChosen) {
    m_grid->writeRows(m_count.edit, request.dimensions.rows);
    if (formatChosen) {
        const DwType& format = request.dimensions.format;
        // An out-of-range XType is pulled into 1..3. For example, 0 picks the first radio and 7
        // the custom one.
        const int choice = std::clamp(format.XType, 1, 3);
        m_randomtype[choice - 1]->setChecked(true);
        // Template texts are written only for the custom format; the others leave the edits as
        // they were.
        if (choice == 3) {
            m_rantype3query[0]->setText(format.Type3Query.Prefix);
            // The copy between b and c follows the separator by itself.
            m_rantype3query[1]->setText(DwTypeTexts::decodedSeparator(format.Type3Query.Separator));
            m_rantype3query[3]->setText(format.Type3Query.Suffix);
        }
    }
    // The count and the switches are written last, in the same way for every mode.
    ModeWidgets::writeCountAndSwitches(m_randomcount, m_switches, request);
}

// Selects the multi-dimension entry when the advanced dialog opens from this window.
int TFDwMode::advancedContext() const {
    return AdvancedContext::MultiDimension;
}
