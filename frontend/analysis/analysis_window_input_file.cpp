// The analysis window's input steps: DATA OK! checks what the controls hold; SAVE DATA writes, and
// OPEN FILE reads back, the analysis input file (the steps themselves are DataWindow's).
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "frontend/analysis/analysis_input_checks.h"
#include "frontend/analysis/analysis_input_file_reader.h"
#include "frontend/analysis/analysis_input_file_writer.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_cells.h"

namespace torvi {

using analysis::WorkflowEvent;
using data_entry::DataGrid;

// Counts are taken as their caption text, not as numbers, so the checks and the input file see
// exactly what the count boxes show. The result names are the bytes the boxes hold.
analysis::AnalysisProblem AnalysisWindow::problemFromControls() const {
    analysis::AnalysisProblem p;
    p.layerCountCaption = countCaption(DataGrid::Layers);
    p.loadCountCaption = countCaption(DataGrid::Loads);
    p.pointCountCaption = countCaption(DataGrid::Points);
    p.inputName = inputName();
    p.resultsName = resultsFileName();
    p.principalName = principalFileName();
    p.layers = gridRows<4>(DataGrid::Layers);
    p.loads = gridRows<6>(DataGrid::Loads);
    p.points = gridRows<4>(DataGrid::Points);
    return p;
}

// Counts are shown first, each with its caption and the size of its row list, then the names, then
// the cells; empty cells are written as well.
void AnalysisWindow::fillFromProblem(const analysis::AnalysisProblem& p) {
    showCount(DataGrid::Layers, p.layerCountCaption, p.layers.size());
    showCount(DataGrid::Loads, p.loadCountCaption, p.loads.size());
    showCount(DataGrid::Points, p.pointCountCaption, p.points.size());
    setNameBoxes(p.inputName, p.resultsName, p.principalName);
    setGridCells(*layerGrid(), p.layers, EmptyCells::Write);
    setGridCells(*loadGrid(), p.loads, EmptyCells::Write);
    setGridCells(*pointGrid(), p.points, EmptyCells::Write);
}

// The reader parses the chosen file, and the callback fills the controls from the problem it read.
data_entry::InputFileOpening AnalysisWindow::openChosenFile(const data_entry::ChosenInputFile& chosen) {
    // The input name is the opened file's name without its folder.
    return openInto(chosen, analysis::readAnalysisInputFile, &analysis::AnalysisProblem::inputName,
                    [this](const analysis::AnalysisProblem& p) { fillFromProblem(p); });
}

// A refusal shows its message and applies DataOkRefused, which only re-enables DATA OK!. A pass
// puts the names the check returned into the boxes; DataOkPassed then locks the options, OPEN
// FILE, DATA OK!, names, scrolls and grids and moves the focus to SAVE DATA.
void AnalysisWindow::onDataOk() {
    const analysis::CheckOutcome outcome = analysis::checkAnalysisInput(problemFromControls());
    if (!outcome.passed()) {
        reportInputErrorK(this, languageBase(), outcome.refusal->messageId);
        applyWorkflow(WorkflowEvent::DataOkRefused);
        return;
    }
    setNameBoxes(outcome.names.inputName, outcome.names.resultsName, outcome.names.principalName);
    applyWorkflow(WorkflowEvent::DataOkPassed);
}

// The problem is read from the controls at the moment of writing, so the file holds what they show
// then, with the current unit system.
WriteReport AnalysisWindow::writeInputFile(const std::filesystem::path& file) const {
    return analysis::saveAnalysisInputFile(file, problemFromControls(), unitSystem(), fileTexts());
}

}  // namespace torvi
