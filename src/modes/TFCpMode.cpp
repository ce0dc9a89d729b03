// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFCpMode.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DwGridPanel.h"
#include "DwGridView.h"
#include "InputLimit.h"
#include "engine/AdvancedParams.h"
#include "forms/DwGridModel.h"

namespace {
// The same prompt text is installed on the edit and later passed to textOrEmpty(), so a field that
// still shows the prompt reads as empty.
QString countPrompt() {
    return TFCpMode::tr("请输入随机数数量");
}
}  // namespace

TFCpMode::TFCpMode(ModeEnvironment& environment, TFDwQuery& query, TFInput& input, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Combination), parent) {
    // The panel must exist before createContent(), which takes its view. "组" and "iteminfo" are
    // handed to the panel as given.
    m_grid = new DwGridPanel(QStringLiteral("组"), QStringLiteral("iteminfo"), this, query, input);
    setContent(createContent());
    resize(520, 430);
}

QWidget* TFCpMode::createContent() {
    auto* content = new QWidget;
    content->setMinimumWidth(440);
    auto* info = new QGroupBox(tr("请设置随机数的组参数和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* layout = new QVBoxLayout(info);

    m_count = DwCountRow::create(info, tr("随机数组数："), QStringLiteral("itemcount"),
                                 tr("请输入随机数组数"), QStringLiteral("setitemcount"));
    connect(m_count.button, &QPushButton::clicked, this, &TFCpMode::setitemcountClick);
    layout->addLayout(m_count.layout);
    DwGridView* view = m_grid->view();
    // The view is moved into the group box so it lays out inside it.
    view->setParent(info);
    view->setMinimumHeight(120);
    // Stretch factor 1 gives the grid any extra height when the window is resized; the count row
    // and switches keep their size.
    layout->addWidget(view, 1);

    auto* countRow = new QGridLayout;
    m_randomcount = ModeWidgets::labelledEdit(countRow, 0, tr("随机数数量："), QStringLiteral("randomcount"));
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomcount, countPrompt());
    countRow->setColumnStretch(1, 1);
    layout->addLayout(countRow);

    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(info, 1);
    outer->addLayout(m_switches.layout);
    return content;
}

void TFCpMode::setitemcountClick() {
    // applyCount() returns an empty text on success, otherwise the problem, which is shown to the
    // user.
    const QString problem = m_grid->model().applyCount(m_count.text());
    if (!problem.isEmpty())
        alert(problem);
}

CpModeForm::Inputs TFCpMode::inputs() const {
    CpModeForm::Inputs in;
    // Reads the count as empty while the prompt is showing.
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    in.rows = m_grid->model().rows();
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

void TFCpMode::writeRequest(const GenerationRequest& request) {
    // The stored rows fill both the group-count edit and the grid.
    m_grid->writeRows(m_count.edit, request.dimensions.rows);
    ModeWidgets::writeCountAndSwitches(m_randomcount, m_switches, request);
}

// Selects the combination entry when the advanced dialog is opened for this window.
int TFCpMode::advancedContext() const {
    return AdvancedContext::Combination;
}
