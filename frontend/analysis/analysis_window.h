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

#include "frontend/data_entry/analysis_problem.h"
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

    QLabel* Label1;
    QGroupBox* Frame1;
    QRadioButton* Option1;  // NEW DATA
    QRadioButton* Option2;  // IMPORT FROM FILE
    QPushButton* Command1;  // OPEN FILE
    QGroupBox* Frame2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;  // layer count
    QLabel* Label8;  // load count
    QLabel* Label9;  // point count
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;
    QScrollBar* VScroll3;
    QGroupBox* Frame6;
    QLabel* Label5;
    QLineEdit* Text7;  // analysis input file (*.eva)
    QLabel* Label6;
    QLabel* Label10;
    QLineEdit* Text8;  // results file (*.bre)
    QLineEdit* Text1;  // principal-values file (*.san)
    QGroupBox* Frame3;
    FlexGrid* MSFlexGrid1;  // layers
    QGroupBox* Frame4;
    FlexGrid* MSFlexGrid2;  // loads
    QGroupBox* Frame5;
    FlexGrid* MSFlexGrid3;  // points of interest
    QLabel* Text9;          // busy box, shown while the solver runs
    QPushButton* Command3;  // PREVIOUS
    QPushButton* Command4;  // CLEAR FORM
    QPushButton* Command5;  // DATA OK!
    QPushButton* Command6;  // SAVE DATA
    QPushButton* Command7;  // ANALYZE
    QPushButton* Command8;  // HELP
    QPushButton* Command9;  // QUIT

    // Column widths from the row labels and the header texts (first, last -1: the whole grid).
    void RA_AutosizeRows(FlexGrid& grid, int firstRow, int lastRow, bool useCellFonts);
    void CA_AutosizeCols(FlexGrid& grid, int firstCol, int lastCol, bool useCellFonts);

    // What the controls hold, as the plain logic takes it.
    data_entry::AnalysisProblem problemFromControls() const;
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
    QLabel& countLabel(data_entry::DataGrid which) const;
    QScrollBar& scrollBar(data_entry::DataGrid which) const;
    void setCountCaption(data_entry::DataGrid which, const QString& caption);
    void setAllCounts(const QString& caption);
    void resizeGridToCount(data_entry::DataGrid which);
    void onScrollChanged(data_entry::DataGrid which, int value);
    void SetGridHeaders();
    void ClearGridHeaders();

    // Puts a problem read from a file into the counts, scroll bars, names and grids.
    void fillFromProblem(const data_entry::AnalysisProblem& problem);
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(analysis::WorkflowEvent event);
    void setWorkflowState(const analysis::WorkflowState& state);
    // The controls of each group of the workflow.
    ControlGroups<analysis::WorkflowControl> workflowControls() const;
    void setNameBoxes(const QString& input, const QString& results, const QString& principal);

    AnalysisWindowContext context_;
    GridEditorHolder* editors_ = nullptr;
    LoadedWindow<ResultViewer> viewer_;
};

}  // namespace torvi
