// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArithmeticWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "GridModeWidgets.h"
#include "widgets/InputLimit.h"
#include "ModeWidgets.h"
#include "WorksheetExport.h"
#include "engine/arithmetic/ArithmeticForms.h"

namespace {
// The text shown in an empty count field; inputs() passes the same text to textOrEmpty, so a field
// that still shows this prompt is read as an empty count rather than as a value.
QString countPrompt() {
    return ArithmeticWindow::tr("请输入题目数量");
}

// The exercise types and layouts are stored in configurations as they are: the lists show them in the
// interface language and keep the values as item data.
[[maybe_unused]] constexpr const char* kTypeTexts[] = {QT_TRANSLATE_NOOP("ArithmeticWindow", "加法"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "减法（非负）"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "减法（正负）"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "加减法混合"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "乘法"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "除法（整除）"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "除法（余数）"),
                                                       QT_TRANSLATE_NOOP("ArithmeticWindow", "除法（小数）")};

// The stored type value is looked up as a translation source in the ArithmeticWindow context,
// which is why kTypeTexts marks the same strings for translation; a value without a translation is
// shown as it is.
QString shownType(const QString& type) {
    return ArithmeticWindow::tr(type.toUtf8().constData());
}

// A layout's blank holds an ideographic space; the translation may show it otherwise.
QString shownLayout(QString layout) {
    // Every occurrence of Arithmetic::blank() in the stored layout is replaced by the translated
    // blank. The layout is taken by value, so the stored text kept as item data stays unchanged.
    return layout.replace(Arithmetic::blank(), ArithmeticWindow::tr("(　)"));
}

// Adds one item per value, showing the converted text and keeping the raw value as item data, so
// valueOf reads back the stored value whatever the interface language.
void fill(QComboBox* combo, const QStringList& values, QString (*shown)(QString)) {
    for (const QString& value : values)
        combo->addItem(shown(value), value);
}

// Reads the current item's data, not its shown text; an empty list gives an empty string.
QString valueOf(const QComboBox* combo) {
    return combo->currentData().toString();
}
}  // namespace

ArithmeticWindow::ArithmeticWindow(ModeEnvironment& environment, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Arithmetic), parent) {
    setContent(createContent());
    m_worksheet = new WorksheetExport(*this, Worksheet::Kind::Arithmetic);
}

void ArithmeticWindow::keepExercises(const ExerciseList& exercises) {
    m_worksheet->keep(exercises);
}

QWidget* ArithmeticWindow::createContent() {
    auto* content = new QWidget;
    // Wide enough for the whole menu bar of the frame.
    content->setMinimumWidth(410);
    auto* info = new QGroupBox(tr("请设置题目类型、填空选项、取值范围和题目数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* grid = new QGridLayout(info);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);

    m_testtype = GridModeWidgets::listOnly(QStringLiteral("testtype"));
    for (const QString& type : ArithmeticForm::types())
        m_testtype->addItem(shownType(type), type);
    ModeWidgets::addLabelled(grid, 0, tr("题目类型："), m_testtype);
    m_testoption = GridModeWidgets::listOnly(QStringLiteral("testoption"));
    ModeWidgets::addLabelled(grid, 1, tr("填空选项："), m_testoption);

    // The cell rule of a column is asked for with the type selected at that moment, so changing
    // the type changes what the grid accepts without rebuilding the grid.
    m_valueset = GridModeWidgets::editableGrid(
        QStringLiteral("valueset"), tr("取值设置："), {QString(), tr("最小值"), tr("最大值"), tr("精确度")},
        [this](int column) { return ArithmeticForm::cellRule(valueOf(m_testtype), column); });
    GridModeWidgets::fitHeight(m_valueset, 3);
    auto* gridLabel = new QLabel(tr("取值设置："));
    gridLabel->setBuddy(m_valueset);
    grid->addWidget(gridLabel, 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_valueset, 2, 1);

    m_testcount = ModeWidgets::labelledEdit(grid, 3, tr("题目数量："), QStringLiteral("testcount"));
    InputLimit::installNumberFilter(m_testcount, 1);
    InputLimit::installPrompt(m_testcount, countPrompt());

    auto* layout = new QVBoxLayout(content);
    layout->addWidget(info);
    layout->addLayout(GridModeWidgets::generateRow(content, randombotton(), m_randomnewline));

    // The keyboard walks the inputs top to bottom, then the button and the switch beside it.
    GridModeWidgets::setTabOrder(
        QList<QWidget*>{m_testtype, m_testoption, m_valueset, m_testcount, randombotton(), m_randomnewline});

    // Connected only after both lists are filled, so adding the types above fired nothing; the
    // explicit testtypeChange call then fills the form list and the grid once for the first type.
    connect(m_testtype, &QComboBox::currentIndexChanged, this, [this] { testtypeChange(); });
    connect(m_testoption, &QComboBox::currentIndexChanged, this, [this] { testoptionChange(); });
    testtypeChange();
    return content;
}

void ArithmeticWindow::testtypeChange() {
    {
        // The blocker keeps clear, refill and setCurrentIndex from firing testoptionChange for
        // each intermediate index; one explicit call follows once the blocker leaves scope and the
        // first form is selected.
        const QSignalBlocker quiet(m_testoption);
        m_testoption->clear();
        fill(m_testoption, ArithmeticForm::formsOf(valueOf(m_testtype)), shownLayout);
        m_testoption->setCurrentIndex(0);
    }
    testoptionChange();
}

void ArithmeticWindow::testoptionChange() {
    // Columns 1 and 2 (minimum and maximum) of each current row are recorded in m_kept under their
    // row index before the grid is replaced. rowsFor then receives m_kept when it builds the rows
    // of the newly chosen form.
    for (int row = 0; row < m_valueset->rowCount(); ++row) {
        const QStringList texts = GridModeWidgets::rowTexts(m_valueset, row);
        m_kept.remember(row, texts.value(1), texts.value(2));
    }
    QList<QStringList> rows;
    for (const ArithmeticRow& row : ArithmeticForm::rowsFor(valueOf(m_testoption), m_kept))
        rows.append({row.name, row.minimum, row.maximum, row.precision});
    GridModeWidgets::setRows(m_valueset, rows);
}

ArithmeticForm::Inputs ArithmeticWindow::inputs() const {
    ArithmeticForm::Inputs in;
    in.testType = valueOf(m_testtype);
    in.testOption = valueOf(m_testoption);
    // Each row is read in header order: name, minimum, maximum, precision. value() gives an empty
    // string for a missing cell.
    for (int row = 0; row < m_valueset->rowCount(); ++row) {
        const QStringList texts = GridModeWidgets::rowTexts(m_valueset, row);
        in.rows.append(ArithmeticRow{texts.value(0), texts.value(1), texts.value(2), texts.value(3)});
    }
    in.count = InputLimit::textOrEmpty(m_testcount, countPrompt());
    in.newlineRecord = m_randomnewline->isChecked();
    return in;
}

void ArithmeticWindow::writeRequest(const GenerationRequest& request) {
    const ArithmeticRequest& stored = request.arithmetic;
    // findData gives -1 for a type not in the list, and std::max falls back to the first type.
    // Changing the index fires testtypeChange, which refills the forms and resets the grid, so the
    // stored rows must be written after this.
    m_testtype->setCurrentIndex(std::max(0, m_testtype->findData(stored.testType)));
    // A stored form not offered for the chosen type leaves the first form that testtypeChange
    // selected.
    const int option = m_testoption->findData(stored.testOption);
    if (option >= 0)
        m_testoption->setCurrentIndex(option);
    QList<QStringList> rows;
    for (const ArithmeticRow& row : stored.valueSet)
        rows.append({row.name, row.minimum, row.maximum, row.precision});
    // The stored rows replace the rows that the type and form changes produced, so the grid shows
    // the saved values.
    GridModeWidgets::setRows(m_valueset, rows);
    m_testcount->setText(request.count);
    // setText does not touch the prompt state, so the count is set back to normal colour
    // explicitly.
    InputLimit::setPromptColour(m_testcount, false);
    m_randomnewline->setChecked(request.newlineRecord);
}
