// AnalysisWindow, the analysis window: NEW DATA or IMPORT FROM FILE (then OPEN FILE), the counts of layers, loads
// and points set with three scroll bars, the three data grids with their in-cell editor, the three file
// names, and the workflow DATA OK! -> SAVE DATA -> ANALYZE, driven by enabling its controls. ANALYZE
// opens the result viewer ResultViewer, whose PREVIOUS returns here.
//
// The window is thin: the cell rules, the checks, the input file, the run and the enabling table are
// the plain logic of torvi_analysis. The handlers live in files by concern:
//   analysis_window.cpp    controls, load sequence, NEW DATA, IMPORT FROM FILE, CLEAR FORM, PREVIOUS,
//                         HELP, QUIT and the enabling workflow
//   analysis_window_grids.cpp       counts, scroll bars, grid headers, row labels and column widths
//   analysis_window_input_file.cpp  DATA OK!, SAVE DATA, OPEN FILE and the problem held by the controls
//   analysis_window_run.cpp     ANALYZE and the road to and from the result viewer
#pragma once

#include <array>
#include <optional>

#include "frontend/analysis/analysis_problem.h"
#include "frontend/analysis/analysis_window_context.h"
#include "frontend/analysis/analysis_workflow.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/grid_rules.h"
#include "frontend/shell/window_layer/window_base.h"
#include "frontend/shell/window_layer/window_navigation.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace torvi {

class FlexGrid;
class ResultViewer;
class GridEditorHolder;
class GridCellEditor;

class AnalysisWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit AnalysisWindow(AnalysisWindowContext context, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    // The controls that the program, its tests and tools work with; the frames and captions are
    // reached by their object names.
    QRadioButton* newDataOption() const { return newDataOption_; }
    QRadioButton* importFromFileOption() const { return importFromFileOption_; }
    QPushButton* openFileButton() const { return openFileButton_; }
    QLabel* layerCountBox() const { return layerCountBox_; }
    QLabel* loadCountBox() const { return loadCountBox_; }
    QLabel* pointCountBox() const { return pointCountBox_; }
    QScrollBar* layerCountScroll() const { return layerCountScroll_; }
    QScrollBar* loadCountScroll() const { return loadCountScroll_; }
    QScrollBar* pointCountScroll() const { return pointCountScroll_; }
    QLineEdit* inputFileBox() const { return inputFileBox_; }
    QLineEdit* resultsFileBox() const { return resultsFileBox_; }
    QLineEdit* principalFileBox() const { return principalFileBox_; }
    FlexGrid* layerGrid() const { return layerGrid_; }
    FlexGrid* loadGrid() const { return loadGrid_; }
    FlexGrid* pointGrid() const { return pointGrid_; }
    QLabel* busyBox() const { return busyBox_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* clearFormButton() const { return clearFormButton_; }
    QPushButton* dataOkButton() const { return dataOkButton_; }
    QPushButton* saveDataButton() const { return saveDataButton_; }
    QPushButton* analyzeButton() const { return analyzeButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* quitButton() const { return quitButton_; }

    // What the controls hold, as the plain logic takes it.
    analysis::AnalysisProblem problemFromControls() const;
    // The enabling of the workflow's control groups as the controls show it.
    analysis::WorkflowState workflowState() const;

    const AnalysisWindowContext& context() const { return context_; }
    QString workingFolder() const;
    int unitSystem() const;
    // The language chosen in the start-up window.
    data_entry::Language language() const;
    // The analysis road's own failure message in that language, with the library's detail under it.
    QString failureMessage(data_entry::Failure failure, const std::string& detail) const;
    // The window's cell editor (none until a grid first takes the focus).
    GridCellEditor* cellEditor() const;

    // The result viewer when it is loaded.
    ResultViewer* resultViewer() const;
    // ANALYZE's last step: hides this window and shows the result viewer in front.
    void openResultViewer();
    // The result viewer's PREVIOUS: "UPDATE INPUT DATA?" answered Yes unlocks the inputs, No keeps them
    // locked with ANALYZE enabled; this window is shown again and the viewer unloaded.
    void returnFromViewer(bool unlockInputs);

private:
    void createControls();
    void addDesignedControls();
    void setUpCountScrolls();
    void setKeyboardOrder();
    void applyAppearance();
    void connectSignals();
    void load();
    void setCaptions();

    void onNewData();
    void onImportFromFile();
    void onClearForm();
    void onPrevious();
    void onHelp();
    void onOpenFile();
    void onDataOk();
    void onSaveData();
    void onAnalyze();

    // Counts and grids (analysis_window_grids.cpp).
    FlexGrid& grid(data_entry::DataGrid which) const;
    QLabel& countBox(data_entry::DataGrid which) const;
    QScrollBar& countScroll(data_entry::DataGrid which) const;
    void setCountCaption(data_entry::DataGrid which, const QString& caption);
    void setAllCounts(const QString& caption);
    void resizeGridToCount(data_entry::DataGrid which);
    void onCountScrolled(data_entry::DataGrid which, int value);
    void setGridHeaders();
    void clearGridHeaders();

    // Puts a problem read from a file into the counts, scroll bars, names and grids.
    void fillFromProblem(const analysis::AnalysisProblem& problem);
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(analysis::WorkflowEvent event);
    // Puts the controls back into an enabling that workflowState read.
    void setWorkflowState(const analysis::WorkflowState& state);
    // The controls of each group of the workflow.
    ControlGroups<analysis::WorkflowControl> workflowControls() const;
    void setNameBoxes(const QString& input, const QString& results, const QString& principal);

    // The controls in the order of the design.
    QLabel* titleLabel_;
    QGroupBox* dataFrame_;
    QRadioButton* newDataOption_;
    QRadioButton* importFromFileOption_;
    QPushButton* openFileButton_;
    QGroupBox* countsFrame_;
    QLabel* layersLabel_;
    QLabel* loadsLabel_;
    QLabel* pointsLabel_;
    QLabel* layerCountBox_;
    QLabel* loadCountBox_;
    QLabel* pointCountBox_;
    QScrollBar* layerCountScroll_;
    QScrollBar* loadCountScroll_;
    QScrollBar* pointCountScroll_;
    QGroupBox* filesFrame_;
    QLabel* inputFileLabel_;
    QLineEdit* inputFileBox_;  // analysis input file (*.eva)
    QLabel* resultsFileLabel_;
    QLabel* principalFileLabel_;
    QLineEdit* resultsFileBox_;    // results file (*.bre)
    QLineEdit* principalFileBox_;  // principal-values file (*.san)
    QGroupBox* layersFrame_;
    FlexGrid* layerGrid_;
    QGroupBox* loadsFrame_;
    FlexGrid* loadGrid_;
    QGroupBox* pointsFrame_;
    FlexGrid* pointGrid_;  // points of interest
    QLabel* busyBox_;      // shown while the solver runs
    QPushButton* previousButton_;
    QPushButton* clearFormButton_;
    QPushButton* dataOkButton_;
    QPushButton* saveDataButton_;
    QPushButton* analyzeButton_;
    QPushButton* helpButton_;
    QPushButton* quitButton_;

    AnalysisWindowContext context_;
    GridEditorHolder* editors_ = nullptr;
};

}  // namespace torvi
