// AnalysisWindow, the analysis window: the data window (DataWindow) with the counts of layers, loads and
// points, the three data grids, the three file names, and the workflow DATA OK! -> SAVE DATA -> ANALYZE,
// driven by enabling its controls. ANALYZE opens the result viewer ResultViewer, whose PREVIOUS returns
// here.
//
// The window is thin: the cell rules, the checks, the input file, the run and the enabling table are
// the plain logic of torvi_analysis; what it does as the graphics data window does is DataWindow's. The
// handlers live in files by concern:
//   analysis_window.cpp    controls, load sequence, NEW DATA, IMPORT FROM FILE, CLEAR FORM and the
//                         enabling workflow
//   analysis_window_input_file.cpp  DATA OK!, the file kind of SAVE DATA and OPEN FILE, and the problem
//                                   held by the controls
//   analysis_window_run.cpp     ANALYZE and the road to and from the result viewer
#pragma once

#include "frontend/analysis/analysis_problem.h"
#include "frontend/analysis/analysis_window_context.h"
#include "frontend/analysis/analysis_workflow.h"
#include "frontend/data_entry/data_window.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/window_layer/enabling_table.h"
#include "frontend/shell/window_layer/window_navigation.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace torvi {

class ResultViewer;

class AnalysisWindow : public DataWindow {
    Q_OBJECT
public:
    explicit AnalysisWindow(AnalysisWindowContext context, QWidget* parent = nullptr);

    // The window's own controls; the shared ones are DataWindow's.
    QLabel* pointCountBox() const { return countBoxes_[slot(data_entry::DataGrid::Points)]; }
    QScrollBar* pointCountScroll() const { return countScrolls_[slot(data_entry::DataGrid::Points)]; }
    QLineEdit* resultsFileBox() const { return resultsFileBox_; }
    QLineEdit* principalFileBox() const { return principalFileBox_; }
    // The result-file names the boxes show, as the bytes the file system and the input file take.
    std::string resultsFileName() const;
    std::string principalFileName() const;
    FlexGrid* pointGrid() const { return grids_[slot(data_entry::DataGrid::Points)]; }
    QLabel* busyBox() const { return busyBox_; }
    QPushButton* analyzeButton() const { return analyzeButton_; }

    // What the controls hold, as the plain logic takes it.
    analysis::AnalysisProblem problemFromControls() const;
    // The enabling of the workflow's control groups as the controls show it.
    analysis::WorkflowState workflowState() const;

    const AnalysisWindowContext& context() const { return context_; }

    // The result viewer when it is loaded.
    ResultViewer* resultViewer() const;
    // ANALYZE's last step: hides this window and shows the result viewer in front.
    void openResultViewer();
    // The result viewer's PREVIOUS: "UPDATE INPUT DATA?" answered Yes unlocks the inputs, No keeps them
    // locked with ANALYZE enabled; this window is shown again and the viewer unloaded.
    void returnFromViewer(bool unlockInputs);

private:
    // Controls, load, NEW DATA, IMPORT FROM FILE, CLEAR FORM and the enabling workflow
    // (analysis_window.cpp).
    void addDesignedControls();
    void setControlsKeyboardOrder();
    void applyAppearance();
    // The load sequence, with the captions in the window's language.
    void load();
    // Names as bytes; the result-file names keep theirs while their boxes show them (BoxName).
    void setNameBoxes(const std::string& input, const std::string& results, const std::string& principal);
    void onNewData() override;
    void onImportFromFile() override;
    void onClearForm() override;
    // The controls of each group of the workflow.
    ControlGroups<analysis::WorkflowControl> workflowControls() const;
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(analysis::WorkflowEvent event);
    // Puts the controls back into an enabling that workflowState read.
    void setWorkflowState(const analysis::WorkflowState& state);
    void applySharedStep(SharedStep step) override;

    // DATA OK! and the analysis input file (analysis_window_input_file.cpp).
    void onDataOk() override;
    WriteReport writeInputFile(const std::filesystem::path& file) const override;
    data_entry::InputFileOpening openChosenFile(const data_entry::ChosenInputFile& chosen) override;
    // Puts a problem read from a file into the counts, scroll bars, names and grids.
    void fillFromProblem(const analysis::AnalysisProblem& problem);

    // ANALYZE (analysis_window_run.cpp).
    void onAnalyze();

    // The window's own controls.
    QLabel* pointsLabel_;
    QGroupBox* filesFrame_;
    QLabel* inputFileLabel_;
    QLabel* resultsFileLabel_;
    QLabel* principalFileLabel_;
    QLineEdit* resultsFileBox_;    // results file (*.bre)
    QLineEdit* principalFileBox_;  // principal-values file (*.san)
    BoxName resultsName_;          // the bytes of the names the two boxes show
    BoxName principalName_;
    QGroupBox* pointsFrame_;
    QLabel* busyBox_;  // shown while the solver runs
    QPushButton* analyzeButton_;

    AnalysisWindowContext context_;
};

}  // namespace torvi
