// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquationWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "GridModeWidgets.h"
#include "ModeWidgets.h"
#include "WorksheetExport.h"
#include "common/WholeNumber.h"
#include "engine/equations/EquationSetup.h"
#include "widgets/InputLimit.h"
#include "widgets/ModeLook.h"
#include "widgets/TextField.h"

namespace {
// The prompt of an empty element count field, read back as empty by textOrEmpty.
QString elementCountPrompt() {
    return EquationWindow::tr("请输入方程元数");
}
QString countPrompt() {
    return EquationWindow::tr("请输入题目数量");
}
// The number of unknowns the window opens with: both the initial text of the element count field
// and the argument of the first setTerms.
constexpr int kStartTerms = 2;
}  // namespace

EquationWindow::EquationWindow(ModeEnvironment& environment, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Equation), parent) {
    setContent(createContent());
    m_worksheet = new WorksheetExport(*this, Worksheet::Kind::Equations);
}

void EquationWindow::keepExercises(const ExerciseList& exercises) {
    m_worksheet->keep(exercises);
}

QWidget* EquationWindow::createContent() {
    auto* content = new QWidget;
    // Wide enough for the whole menu bar of the frame.
    content->setMinimumWidth(440);
    auto* info = new QGroupBox(tr("请设置方程元数、取值范围和题目数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* grid = new QGridLayout(info);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);

    m_elementcount = new TextField(QString::number(kStartTerms));
    m_elementcount->setObjectName(QStringLiteral("elementcount"));
    ModeWidgets::inputMethodOff(m_elementcount);
    InputLimit::installNumberFilter(m_elementcount, 1);
    InputLimit::installPrompt(m_elementcount, elementCountPrompt());
    m_setelementcount = new QPushButton;
    m_setelementcount->setObjectName(QStringLiteral("setelementcount"));
    m_setelementcount->setAccessibleName(tr("设置方程元数"));
    m_setelementcount->setToolTip(tr("设置方程元数"));
    // A missing image leaves the button with a caption.
    if (!ModeLook::setButtonImage(m_setelementcount, QStringLiteral("ok.bmp")))
        m_setelementcount->setText(tr("确定"));
    connect(m_setelementcount, &QPushButton::clicked, this, [this] { setelementcountClick(); });
    auto* countRow = new QWidget;
    auto* countLayout = new QHBoxLayout(countRow);
    countLayout->setContentsMargins(0, 0, 0, 0);
    countLayout->addWidget(m_elementcount, 1);
    countLayout->addWidget(m_setelementcount);
    auto* countLabel = new QLabel(tr("方程元数："));
    countLabel->setBuddy(m_elementcount);
    m_elementcount->setAccessibleName(tr("方程元数："));
    grid->addWidget(countLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(countRow, 0, 1);

    m_eqquery = new TextField;
    m_eqquery->setObjectName(QStringLiteral("eqquery"));
    // Read-only, since it only shows the equation form for the current count, which showQuery
    // rewrites.
    m_eqquery->setReadOnly(true);
    m_eqquery->setAccessibleName(tr("方程形式"));
    grid->addWidget(m_eqquery, 1, 0, 1, 2);

    // The unknown grid has five columns (name, letter, minimum, maximum, precision) and the
    // coefficient grid four. Unlike the arithmetic grid, each column's rule depends only on the
    // column.
    m_elementset1 =
        GridModeWidgets::editableGrid(QStringLiteral("elementset1"), tr("取值设置："),
                                      {QString(), tr("未知数"), tr("最小值"), tr("最大值"), tr("精确度")},
                                      [](int column) { return EquationForm::unknownCellRule(column); });
    m_elementset2 =
        GridModeWidgets::editableGrid(QStringLiteral("elementset2"), tr("x元素取值设置"),
                                      {QString(), tr("最小值"), tr("最大值"), tr("精确度")},
                                      [](int column) { return EquationForm::coefficientCellRule(column); });
    GridModeWidgets::fitHeight(m_elementset1, 3);
    GridModeWidgets::fitHeight(m_elementset2, 3);
    auto* gridLabel = new QLabel(tr("取值设置："));
    gridLabel->setBuddy(m_elementset1);
    grid->addWidget(gridLabel, 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_elementset1, 2, 1);
    grid->addWidget(m_elementset2, 3, 1);

    m_testcount = ModeWidgets::labelledEdit(grid, 4, tr("题目数量："), QStringLiteral("testcount"));
    InputLimit::installNumberFilter(m_testcount, 1);
    InputLimit::installPrompt(m_testcount, countPrompt());

    auto* layout = new QVBoxLayout(content);
    layout->addWidget(info);
    layout->addLayout(GridModeWidgets::generateRow(content, randombotton(), m_randomnewline));

    // The keyboard walks the inputs top to bottom, then the button and the switch beside it.
    GridModeWidgets::setTabOrder(QList<QWidget*>{m_elementcount, m_setelementcount, m_eqquery, m_elementset1,
                                                 m_elementset2, m_testcount, randombotton(),
                                                 m_randomnewline});

    // Fills both grids and the form line for the starting count; this must come after the grids
    // and the form field exist.
    setTerms(kStartTerms);
    return content;
}

// Returns whether the count was applied. The text, with the prompt read as empty, is checked by
// elementCountProblem; on a problem an alert is shown and the grids are left as they are.
// Otherwise the count is read with readWholeNumber and the grids are rebuilt.
bool EquationWindow::setelementcountClick() {
    const QString count = InputLimit::textOrEmpty(m_elementcount, elementCountPrompt());
    const QString problem = EquationForm::elementCountProblem(count);
    if (!problem.isEmpty()) {
        alert(problem);
        return false;
    }
    setTerms(int(readWholeNumber(count, kMaxUnknowns).value));
    return true;
}

// Before the grids are rebuilt, each row's minimum and maximum are remembered under its row index.
// These are columns 2 and 3 in the unknown grid, after the name and letter, and columns 1 and 2 in
// the coefficient grid. Both memories are handed to the row builders for the new count n.
void EquationWindow::setTerms(int n) {
    for (int row = 0; row < m_elementset1->rowCount(); ++row) {
        const QStringList texts = GridModeWidgets::rowTexts(m_elementset1, row);
        m_keptK.remember(row, texts.value(2), texts.value(3));
    }
    for (int row = 0; row < m_elementset2->rowCount(); ++row) {
        const QStringList texts = GridModeWidgets::rowTexts(m_elementset2, row);
        m_keptX.remember(row, texts.value(1), texts.value(2));
    }
    QList<QStringList> unknowns;
    for (const EquationUnknownRow& row : EquationForm::unknownRows(n, m_keptK))
        unknowns.append({row.name, row.letter, row.minimum, row.maximum, row.precision});
    QList<QStringList> coefficients;
    for (const EquationCoefficientRow& row : EquationForm::coefficientRows(n, m_keptX))
        coefficients.append({row.name, row.minimum, row.maximum, row.precision});
    GridModeWidgets::setRows(m_elementset1, unknowns);
    GridModeWidgets::setRows(m_elementset2, coefficients);
    showQuery(n);
}

void EquationWindow::showQuery(int n) {
    // A line edit shows the end of a text set into it; the form reads from its first term, and 26
    // terms do not fit: the tooltip holds all of them, a few to a line.
    constexpr int kTermsPerTooltipLine = 5;
    m_eqquery->setText(EquationForm::query(n));
    m_eqquery->setCursorPosition(0);
    // The tooltip lists all terms, five to a line, because the one-line field cannot show a long
    // form whole.
    m_eqquery->setToolTip(EquationForm::queryLines(n, kTermsPerTooltipLine));
}

// Rows are read in header order, five texts per unknown row and four per coefficient row; value()
// gives an empty string for a missing cell.
EquationForm::Inputs EquationWindow::inputs() const {
    EquationForm::Inputs in;
    for (int row = 0; row < m_elementset1->rowCount(); ++row) {
        const QStringList t = GridModeWidgets::rowTexts(m_elementset1, row);
        in.unknowns.append({t.value(0), t.value(1), t.value(2), t.value(3), t.value(4)});
    }
    for (int row = 0; row < m_elementset2->rowCount(); ++row) {
        const QStringList t = GridModeWidgets::rowTexts(m_elementset2, row);
        in.coefficients.append({t.value(0), t.value(1), t.value(2), t.value(3)});
    }
    in.count = InputLimit::textOrEmpty(m_testcount, countPrompt());
    in.newlineRecord = m_randomnewline->isChecked();
    return in;
}

// Besides the request, the snapshot keeps the element count field's text, with the prompt read as
// empty, in elementCount.
std::optional<ConfigSnapshot> EquationWindow::readConfig() {
    ConfigSnapshot snapshot = ConfigSnapshot::fromRequest(readRequest(), inputs().count);
    snapshot.elementCount = elementCount();
    return snapshot;
}

QString EquationWindow::elementCount() const {
    return InputLimit::textOrEmpty(m_elementcount, elementCountPrompt());
}

// Row names are rebuilt from the index as k[1], k[2], … and x[1], x[2], …; for example, the second
// stored unknown gets "k[2]". The form line follows the number of stored unknown rows, not the
// elementCount text written above.
void EquationWindow::writeRequest(const GenerationRequest& request, const QString& elementCount) {
    m_elementcount->setText(elementCount);
    // setText does not touch the prompt state, so both the element count and the test count are
    // set back to normal colour explicitly.
    InputLimit::setPromptColour(m_elementcount, false);
    const EquationRequest& stored = request.equations;
    QList<QStringList> unknowns;
    for (qsizetype i = 0; i < stored.unknowns.size(); ++i) {
        const EquationUnknown& row = stored.unknowns.at(i);
        unknowns.append(
            {QStringLiteral("k[%1]").arg(i + 1), row.name, row.minimum, row.maximum, row.precision});
    }
    QList<QStringList> coefficients;
    for (qsizetype i = 0; i < stored.coefficients.size(); ++i) {
        const EquationCoefficientRange& row = stored.coefficients.at(i);
        coefficients.append({QStringLiteral("x[%1]").arg(i + 1), row.minimum, row.maximum, row.precision});
    }
    GridModeWidgets::setRows(m_elementset1, unknowns);
    GridModeWidgets::setRows(m_elementset2, coefficients);
    showQuery(int(unknowns.size()));
    // The stored count text is written as it was saved, followed by the newline switch.
    m_testcount->setText(request.count);
    InputLimit::setPromptColour(m_testcount, false);
    m_randomnewline->setChecked(request.newlineRecord);
}
