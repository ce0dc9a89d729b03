// SPDX-License-Identifier: GPL-3.0-or-later
#include "CombinationWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "PartDetailDialog.h"
#include "PartGridPanel.h"
#include "PartGridView.h"
#include "engine/AdvancedParams.h"
#include "forms/PartGridModel.h"
#include "widgets/InputLimit.h"

namespace {
// The prompt of an empty random count field; inputs() reads a field still showing it as empty.
QString countPrompt() {
    return CombinationWindow::tr("请输入随机数数量");
}
}  // namespace

CombinationWindow::CombinationWindow(ModeEnvironment& environment, PartDetailDialog& query,
                                     InputDialog& input, QWidget* parent)
    : ModeWindow(environment, ModeInfos::of(ModeKind::Combination), parent) {
    // The panel is created before createContent because createContent places its view. Registering
    // it with the shared detail dialog and connecting detailRequested lets that dialog open for
    // this window's groups.
    m_grid = new PartGridPanel(QStringLiteral("组"), QStringLiteral("iteminfo"), this, input);
    query.addTarget(m_grid);
    connect(m_grid, &PartGridPanel::detailRequested, &query, &PartDetailDialog::openFor);
    setContent(createContent());
    resize(520, 430);
}

QWidget* CombinationWindow::createContent() {
    auto* content = new QWidget;
    content->setMinimumWidth(440);
    auto* info = new QGroupBox(tr("请设置随机数的组参数和随机数数量"), content);
    info->setObjectName(QStringLiteral("info"));
    auto* layout = new QVBoxLayout(info);

    m_count = PartCountRow::create(info, tr("随机数组数："), QStringLiteral("itemcount"),
                                   tr("请输入随机数组数"), QStringLiteral("setitemcount"));
    connect(m_count.button, &QPushButton::clicked, this, &CombinationWindow::setitemcountClick);
    layout->addLayout(m_count.layout);
    PartGridView* view = m_grid->view();
    // The view is moved into the group box, and stretch factor 1 gives it the extra height when
    // the window is enlarged.
    view->setParent(info);
    view->setMinimumHeight(120);
    layout->addWidget(view, 1);

    auto* countRow = new QGridLayout;
    m_randomcount = ModeWidgets::labelledEdit(countRow, 0, tr("随机数数量："), QStringLiteral("randomcount"));
    InputLimit::installNumberFilter(m_randomcount, 1);
    InputLimit::installPrompt(m_randomcount, countPrompt());
    countRow->setColumnStretch(1, 1);
    layout->addLayout(countRow);

    // Builds the generate button with the repeat and newline switches, which inputs() reads; the
    // callback opens the advanced dialog.
    m_switches = ModeWidgets::switchRow(content, randombotton(), [this] { openAdvanced(); });
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(info, 1);
    outer->addLayout(m_switches.layout);
    return content;
}

void CombinationWindow::setitemcountClick() {
    // applyCount returns an empty string when the group count was applied, otherwise a problem
    // text that is shown as an alert.
    const QString problem = m_grid->model().applyCount(m_count.text());
    if (!problem.isEmpty())
        alert(problem);
}

// Gathers the random count, the groups from the grid model and both switches; the advanced entry
// is added separately in readRequest.
CombinationForm::Inputs CombinationWindow::inputs() const {
    CombinationForm::Inputs in;
    in.count = InputLimit::textOrEmpty(m_randomcount, countPrompt());
    in.rows = m_grid->model().rows();
    in.allowRepeat = m_switches.randomrepeat->isChecked();
    in.newlineRecord = m_switches.randomnewline->isChecked();
    return in;
}

void CombinationWindow::writeRequest(const GenerationRequest& request) {
    m_grid->writeRows(m_count.edit, request.dimensions.rows);
    ModeWidgets::writeCountAndSwitches(m_randomcount, m_switches, request);
}

// Selects the advanced-parameter context whose entry this window's requests use.
int CombinationWindow::advancedContext() const {
    return AdvancedContext::Combination;
}
