// GraphicsDataWindow, the graphics data window: NEW DATA or IMPORT FROM FILE (then OPEN FILE), the numbers of layers
// and loads set with two scroll bars, the layer and load grids with their in-cell editor, the name of the
// graphics input file, and the workflow DATA OK! -> SAVE DATA -> TO GRAPHICS, driven by enabling its
// controls. While the graphics window is shown this window stays loaded and hidden, and the graphics
// window reads its counts and grids (dataView).
//
// The window is thin: the checks, the file, the name form and the enabling table are plain logic beside
// it. The handlers live in files by concern:
//   graphics_data_window.cpp  controls, load sequence, NEW DATA, IMPORT FROM FILE, CLEAR FORM, PREVIOUS,
//                            TO GRAPHICS, HELP, QUIT and the enabling workflow
//   graphics_data_window_grids.cpp          counts, scroll bars, grid headers, row labels and column widths
//   graphics_data_window_input_file.cpp     DATA OK!, SAVE DATA, OPEN FILE and the problem held by the controls
#pragma once

#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/grid_rules.h"
#include "frontend/graphics/section/graphics_data_view.h"
#include "frontend/graphics/data_window/graphics_data_window_context.h"
#include "frontend/graphics/data_window/graphics_data_workflow.h"
#include "frontend/graphics/data_window/graphics_problem.h"
#include "frontend/shell/window_layer/window_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace torvi {

class FlexGrid;
class GridEditorHolder;
class GridCellEditor;

class GraphicsDataWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit GraphicsDataWindow(GraphicsDataWindowContext context, QWidget* parent = nullptr);
    ~GraphicsDataWindow() override;

    QLabel* Label1;  // title
    QGroupBox* Frame1;
    QRadioButton* Option1;  // NEW DATA
    QRadioButton* Option2;  // IMPORT FROM FILE
    QPushButton* Command1;  // OPEN FILE
    QGroupBox* Frame2;
    QLabel* Label2;  // LAYERS
    QLabel* Label4;  // layer count
    QScrollBar* VScroll1;
    QLabel* Label3;  // LOADS
    QLabel* Label5;  // load count
    QScrollBar* VScroll2;
    QGroupBox* Frame5;
    QLineEdit* Text3;  // graphics input file (*.ven)
    QGroupBox* Frame3;
    FlexGrid* MSFlexGrid1;  // layers
    QGroupBox* Frame4;
    FlexGrid* MSFlexGrid2;  // loads
    QPushButton* Command3;  // PREVIOUS
    QPushButton* Command4;  // CLEAR FORM
    QPushButton* Command5;  // DATA OK!
    QPushButton* Command6;  // SAVE DATA
    QPushButton* Command7;  // TO GRAPHICS
    QPushButton* Command8;  // HELP
    QPushButton* Command9;  // QUIT

    // Column widths from the row labels and the header texts (first, last -1: the whole grid).
    void RA_AutosizeRows(FlexGrid& grid, int firstRow, int lastRow, bool checkFont);
    void CA_AutosizeCols(FlexGrid& grid, int firstCol, int lastCol, bool checkFont);

    // What the controls hold, as the plain logic takes it.
    graphics::GraphicsProblem problemFromControls() const;
    // What the graphics window reads at each START ANALYSIS: the count captions and the grids' cells.
    graphics::GraphicsDataView dataView() const;
    // The enabling of the workflow's control groups as the controls show it.
    graphics::DataWorkflowState workflowState() const;

    // The graphics window's PREVIOUS: "UPDATE INPUT DATA?" answered Yes unlocks the inputs (DATA OK!
    // next), No keeps the data locked; this window is shown again in front.
    void returnFromGraphics(bool unlockInputs);

    QString workingFolder() const;
    int unitSystem() const;
    data_entry::Language language() const;
    // The cell editor (none until a grid first takes the focus).
    GridCellEditor* cellEditor() const;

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
    void onToGraphics();
    void onHelp();
    void onOpenFile();
    void onDataOk();
    void onSaveData();

    // Counts and grids (graphics_data_window_grids.cpp).
    FlexGrid& grid(data_entry::DataGrid which) const;
    QLabel& countLabel(data_entry::DataGrid which) const;
    // Sets a count caption; a caption that changes resizes, labels and enables its grid.
    void setCountCaption(data_entry::DataGrid which, const QString& caption);
    void onCountChanged(data_entry::DataGrid which);
    void onScrollChanged(data_entry::DataGrid which, int value);
    void setGridHeaders();
    void clearGridHeaders();

    // Puts a problem read from a file into the counts, scroll bars, name box and grids.
    void fillFromProblem(const graphics::GraphicsProblem& problem);
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(graphics::DataEvent event);
    // The controls of each group of the workflow.
    ControlGroups<graphics::DataControl> workflowControls() const;
    QString failureMessage(data_entry::Failure failure, const std::string& detail) const;

    GraphicsDataWindowContext context_;
    GridEditorHolder* editors_ = nullptr;
};

}  // namespace torvi
