// The graphics data window's input steps: DATA OK! checks what the controls hold; SAVE DATA writes, and
// OPEN FILE reads back, the graphics input file (the steps themselves are DataWindow's).
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_data_checks.h"
#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/graphics/data_window/graphics_input_file_reader.h"
#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_cells.h"

namespace torvi {

using data_entry::DataGrid;
using graphics::DataWorkflowEvent;
namespace entry_text = data_entry::text;

graphics::GraphicsProblem GraphicsDataWindow::problemFromControls() const {
    graphics::GraphicsProblem p;
    p.layerCountCaption = countCaption(DataGrid::Layers);
    p.loadCountCaption = countCaption(DataGrid::Loads);
    p.fileName = inputName();
    p.layerRows = gridRows<4>(DataGrid::Layers);
    p.loadRows = gridRows<6>(DataGrid::Loads);
    return p;
}

graphics::GraphicsDataView GraphicsDataWindow::dataView() const { return problemFromControls(); }

void GraphicsDataWindow::fillFromProblem(const graphics::GraphicsProblem& p) {
    showCount(DataGrid::Layers, p.layerCountCaption, p.layerRows.size());
    showCount(DataGrid::Loads, p.loadCountCaption, p.loadRows.size());
    inputFileBox_->setText(nameText(p.fileName));
    // A cell the file leaves empty keeps what the grid holds.
    setGridCells(*layerGrid(), p.layerRows, EmptyCells::Skip);
    setGridCells(*loadGrid(), p.loadRows, EmptyCells::Skip);
}

void GraphicsDataWindow::onDataOk() {
    const graphics::GraphicsCheckOutcome outcome = graphics::checkGraphicsInput(problemFromControls());
    if (!outcome.passed()) {
        reportInputErrorK(this, languageBase(), outcome.refusal->messageId);
        const int id = outcome.refusal->messageId;
        applyWorkflow(id == entry_text::kInitialSettingError || id == entry_text::kInOutputFileError
                          ? DataWorkflowEvent::DataOkRefusedCountsOrName
                          : DataWorkflowEvent::DataOkRefusedRow);
        return;
    }
    inputFileBox_->setText(nameText(outcome.normalName));
    applyWorkflow(DataWorkflowEvent::DataOkPassed);
}

WriteReport GraphicsDataWindow::writeInputFile(const std::filesystem::path& file) const {
    return graphics::saveGraphicsInputFile(file, problemFromControls(), unitSystem(), fileTexts());
}

data_entry::InputFileOpening GraphicsDataWindow::openChosenFile(const data_entry::ChosenInputFile& chosen) {
    // The name box shows the opened file's name without its folder.
    return openInto(chosen, graphics::readGraphicsInputFile, &graphics::GraphicsProblem::fileName,
                    [this](const graphics::GraphicsProblem& p) { fillFromProblem(p); });
}

}  // namespace torvi
