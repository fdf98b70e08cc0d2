// GraphicsDataWindow, the graphics data window: the data window (DataWindow) with the numbers of layers
// and loads, the layer and load grids, the name of the graphics input file, and the workflow DATA OK! ->
// SAVE DATA -> TO GRAPHICS, driven by enabling its controls. While the graphics window is shown this
// window stays loaded and hidden, and the graphics window reads its counts and grids (dataView).
//
// The window is thin: the checks, the file, the name form and the enabling table are plain logic beside
// it; what it does as the analysis window does is DataWindow's. The handlers live in files by concern:
//   graphics_data_window.cpp  controls, load sequence, NEW DATA, IMPORT FROM FILE, CLEAR FORM,
//                            TO GRAPHICS and the enabling workflow
//   graphics_data_window_input_file.cpp     DATA OK!, the file kind of SAVE DATA and OPEN FILE, and the
//                                           problem held by the controls
#pragma once

#include "frontend/data_entry/data_window.h"
#include "frontend/graphics/data_window/graphics_data_window_context.h"
#include "frontend/graphics/data_window/graphics_data_workflow.h"
#include "frontend/graphics/data_window/graphics_problem.h"
#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/shell/window_layer/enabling_table.h"

class QGroupBox;
class QPushButton;

namespace torvi {

class GraphicsDataWindow : public DataWindow {
    Q_OBJECT
public:
    explicit GraphicsDataWindow(GraphicsDataWindowContext context, QWidget* parent = nullptr);

    // The window's own control; the shared ones are DataWindow's.
    QPushButton* toGraphicsButton() const { return toGraphicsButton_; }

    // What the controls hold, as the plain logic takes it.
    graphics::GraphicsProblem problemFromControls() const;
    // What the graphics window reads at each START ANALYSIS: the count captions and the grids' cells.
    graphics::GraphicsDataView dataView() const;
    // The enabling of the workflow's control groups as the controls show it.
    graphics::DataWorkflowState workflowState() const;

    // The graphics window's PREVIOUS: "UPDATE INPUT DATA?" answered Yes unlocks the inputs (DATA OK!
    // next), No keeps the data locked; this window is shown again in front.
    void returnFromGraphics(bool unlockInputs);

private:
    // Controls, load, NEW DATA, IMPORT FROM FILE, CLEAR FORM, TO GRAPHICS and the enabling workflow
    // (graphics_data_window.cpp).
    void addDesignedControls();
    void setControlsKeyboardOrder();
    void applyAppearance();
    // The load sequence, with the captions in the window's language.
    void load();
    void onNewData() override;
    void onImportFromFile() override;
    void onClearForm() override;
    void onToGraphics();
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(graphics::DataWorkflowEvent event);
    void applySharedStep(SharedStep step) override;
    // The controls of each group of the workflow.
    ControlGroups<graphics::DataWorkflowControl> workflowControls() const;

    // DATA OK! and the graphics input file (graphics_data_window_input_file.cpp).
    void onDataOk() override;
    // Puts a problem read from a file into the counts, scroll bars, name box and grids.
    void fillFromProblem(const graphics::GraphicsProblem& problem);
    data_entry::InputFileOpening openChosenFile(const data_entry::ChosenInputFile& chosen) override;
    WriteReport writeInputFile(const std::filesystem::path& file) const override;

    // The window's own controls.
    QGroupBox* fileFrame_;
    QPushButton* toGraphicsButton_;

    GraphicsDataWindowContext context_;
};

}  // namespace torvi
