// The graphics data window's input steps: DATA OK! checks what the controls hold, SAVE DATA writes the
// graphics input file, OPEN FILE reads one back into the controls.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_data_checks.h"
#include "frontend/graphics/data_window/graphics_data_window.h"
#include "frontend/graphics/data_window/graphics_input_file_reader.h"
#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_cells.h"
#include "frontend/shell/texts/fixed_texts.h"

namespace torvi {

using graphics::DataWorkflowEvent;
namespace entry_text = data_entry::text;

graphics::GraphicsProblem GraphicsDataWindow::problemFromControls() const {
    graphics::GraphicsProblem p;
    p.layerCountCaption = layerCountBox_->text().toStdString();
    p.loadCountCaption = loadCountBox_->text().toStdString();
    p.fileName = nameBytes(inputFileBox_->text());
    p.layerRows = gridCells<4>(*layerGrid_, rowsOfCountCaption(layerCountBox_->text(), *layerGrid_));
    p.loadRows = gridCells<6>(*loadGrid_, rowsOfCountCaption(loadCountBox_->text(), *loadGrid_));
    return p;
}

graphics::GraphicsDataView GraphicsDataWindow::dataView() const { return problemFromControls(); }

void GraphicsDataWindow::fillFromProblem(const graphics::GraphicsProblem& p) {
    setCountCaption(data_entry::DataGrid::Layers, QString::fromStdString(p.layerCountCaption));
    setCountCaption(data_entry::DataGrid::Loads, QString::fromStdString(p.loadCountCaption));
    layerCountScroll_->setValue(static_cast<int>(p.layerRows.size()));
    loadCountScroll_->setValue(static_cast<int>(p.loadRows.size()));
    inputFileBox_->setText(nameText(p.fileName));
    // A cell the file leaves empty keeps what the grid holds.
    setGridCells(*layerGrid_, p.layerRows, EmptyCells::Skip);
    setGridCells(*loadGrid_, p.loadRows, EmptyCells::Skip);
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

void GraphicsDataWindow::onSaveData() {
    const graphics::GraphicsProblem problem = problemFromControls();
    const std::filesystem::path file = namePath(workingFolder()) / problem.fileName;
    if (!data_entry::mayWriteInputFile(*this, file)) {
        applyWorkflow(DataWorkflowEvent::SaveNotWritten);
        return;
    }
    const WriteReport report =
        graphics::saveGraphicsInputFile(file, problem, unitSystem(), [this](int k) { return text(k).toStdString(); });
    if (!report.ok) {
        // Nothing was half-written and an existing file is whole; a new name or another try follows DATA OK!.
        msgBox(this, failureMessage(data_entry::Failure::SaveInputFile, report.error), MsgStyle::Exclamation);
        applyWorkflow(DataWorkflowEvent::SaveNotWritten);
        return;
    }
    applyWorkflow(DataWorkflowEvent::SaveWritten);
}

void GraphicsDataWindow::onOpenFile() {
    const std::optional<data_entry::ChosenInputFile> chosen =
        data_entry::chooseInputFile(*this, workingFolder(), QString::fromLatin1(kGraphicsFileFilter));
    if (!chosen) return;

    const graphics::GraphicsOpenOutcome outcome = graphics::openGraphicsInputFile(chosen->path);
    switch (outcome.kind) {
        case graphics::GraphicsOpenOutcome::Kind::Failed:
            data_entry::reportReadFailure(*this, outcome.failure, chosen->name);
            return;
        case graphics::GraphicsOpenOutcome::Kind::Refused:
            reportInputErrorK(this, languageBase(), outcome.refusal.messageId);
            quitButton_->setFocus(Qt::OtherFocusReason);
            return;
        case graphics::GraphicsOpenOutcome::Kind::Loaded:
            break;
    }
    // The name box shows the opened file's name without its folder.
    graphics::GraphicsProblem problem = outcome.problem;
    problem.fileName = chosen->name;
    fillFromProblem(problem);
    const bool edit = msgBox(this, text(entry_text::kUpdateInputFile), MsgStyle::YesNo) == MsgAnswer::Yes;
    applyWorkflow(edit ? DataWorkflowEvent::OpenFileAnsweredYes : DataWorkflowEvent::OpenFileAnsweredNo);
}

}  // namespace torvi
