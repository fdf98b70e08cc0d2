// The analysis window's input steps: DATA OK! checks what the controls hold, SAVE DATA writes the
// analysis input file, OPEN FILE reads one back into the controls.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "frontend/analysis/analysis_input_checks.h"
#include "frontend/analysis/analysis_input_file_reader.h"
#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_cells.h"
#include "frontend/shell/texts/fixed_texts.h"

namespace torvi {

using analysis::WorkflowEvent;
using data_entry::DataGrid;

analysis::AnalysisProblem AnalysisWindow::problemFromControls() const {
    analysis::AnalysisProblem p;
    p.layerCountCaption = layerCountBox_->text().toStdString();
    p.loadCountCaption = loadCountBox_->text().toStdString();
    p.pointCountCaption = pointCountBox_->text().toStdString();
    p.inputName = nameBytes(inputFileBox_->text());
    p.resultsName = nameBytes(resultsFileBox_->text());
    p.principalName = nameBytes(principalFileBox_->text());
    p.layers = gridCells<4>(*layerGrid_, rowsOfCountCaption(layerCountBox_->text(), *layerGrid_));
    p.loads = gridCells<6>(*loadGrid_, rowsOfCountCaption(loadCountBox_->text(), *loadGrid_));
    p.points = gridCells<4>(*pointGrid_, rowsOfCountCaption(pointCountBox_->text(), *pointGrid_));
    return p;
}

void AnalysisWindow::fillFromProblem(const analysis::AnalysisProblem& p) {
    setCountCaption(DataGrid::Layers, QString::fromStdString(p.layerCountCaption));
    setCountCaption(DataGrid::Loads, QString::fromStdString(p.loadCountCaption));
    setCountCaption(DataGrid::Points, QString::fromStdString(p.pointCountCaption));
    layerCountScroll_->setValue(static_cast<int>(p.layers.size()));
    loadCountScroll_->setValue(static_cast<int>(p.loads.size()));
    pointCountScroll_->setValue(static_cast<int>(p.points.size()));
    setNameBoxes(nameText(p.inputName), nameText(p.resultsName), nameText(p.principalName));
    setGridCells(*layerGrid_, p.layers, EmptyCells::Write);
    setGridCells(*loadGrid_, p.loads, EmptyCells::Write);
    setGridCells(*pointGrid_, p.points, EmptyCells::Write);
}

void AnalysisWindow::onDataOk() {
    const analysis::CheckOutcome outcome = analysis::checkAnalysisInput(problemFromControls());
    if (!outcome.passed()) {
        reportInputErrorK(this, languageBase(), outcome.refusal->messageId);
        applyWorkflow(WorkflowEvent::DataOkRefused);
        return;
    }
    setNameBoxes(nameText(outcome.names.inputName), nameText(outcome.names.resultsName),
                 nameText(outcome.names.principalName));
    applyWorkflow(WorkflowEvent::DataOkPassed);
}

void AnalysisWindow::onSaveData() {
    const analysis::AnalysisProblem problem = problemFromControls();
    const std::filesystem::path file = namePath(workingFolder()) / problem.inputName;
    if (!data_entry::mayWriteInputFile(*this, file)) {
        applyWorkflow(WorkflowEvent::SaveDeclined);
        return;
    }
    const WriteReport report =
        analysis::saveAnalysisInputFile(file, problem, unitSystem(), [this](int k) { return text(k).toStdString(); });
    if (!report.ok) {
        // Nothing was half-written; the window keeps its state so that SAVE DATA can be tried again.
        msgBox(this, failureMessage(data_entry::Failure::SaveInputFile, report.error), MsgStyle::Exclamation);
        return;
    }
    applyWorkflow(WorkflowEvent::SaveWritten);
}

void AnalysisWindow::onOpenFile() {
    const std::optional<data_entry::ChosenInputFile> chosen =
        data_entry::chooseInputFile(*this, workingFolder(), QString::fromLatin1(kAnalysisFileFilter));
    if (!chosen) return;

    const analysis::OpenOutcome outcome = analysis::openAnalysisInputFile(chosen->path);
    switch (outcome.kind) {
        case analysis::OpenOutcome::Kind::Failed:
            data_entry::reportReadFailure(*this, outcome.failure, chosen->name);
            return;
        case analysis::OpenOutcome::Kind::Refused:
            reportInputErrorK(this, languageBase(), outcome.refusal.messageId);
            if (outcome.focusToQuit) quitButton_->setFocus(Qt::OtherFocusReason);
            return;
        case analysis::OpenOutcome::Kind::Loaded:
            break;
    }
    // The input name is the opened file's name without its folder.
    analysis::AnalysisProblem problem = outcome.problem;
    problem.inputName = chosen->name;
    fillFromProblem(problem);
    const bool edit = msgBox(this, text(data_entry::text::kUpdateInputFile), MsgStyle::YesNo) == MsgAnswer::Yes;
    applyWorkflow(edit ? WorkflowEvent::OpenFileAnsweredYes : WorkflowEvent::OpenFileAnsweredNo);
}

}  // namespace torvi
