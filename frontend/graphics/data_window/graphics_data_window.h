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
#include "frontend/graphics/data_window/graphics_data_window_context.h"
#include "frontend/graphics/data_window/graphics_data_workflow.h"
#include "frontend/graphics/data_window/graphics_problem.h"
#include "frontend/graphics/section/graphics_data_view.h"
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

    // The controls that the program, its tests and tools work with; the frames and captions are
    // reached by their object names.
    QRadioButton* newDataOption() const { return newDataOption_; }
    QRadioButton* importFromFileOption() const { return importFromFileOption_; }
    QPushButton* openFileButton() const { return openFileButton_; }
    QLabel* layerCountBox() const { return layerCountBox_; }
    QLabel* loadCountBox() const { return loadCountBox_; }
    QScrollBar* layerCountScroll() const { return layerCountScroll_; }
    QScrollBar* loadCountScroll() const { return loadCountScroll_; }
    QLineEdit* inputFileBox() const { return inputFileBox_; }
    FlexGrid* layerGrid() const { return layerGrid_; }
    FlexGrid* loadGrid() const { return loadGrid_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* clearFormButton() const { return clearFormButton_; }
    QPushButton* dataOkButton() const { return dataOkButton_; }
    QPushButton* saveDataButton() const { return saveDataButton_; }
    QPushButton* toGraphicsButton() const { return toGraphicsButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* quitButton() const { return quitButton_; }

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
    void onToGraphics();
    void onHelp();
    void onOpenFile();
    void onDataOk();
    void onSaveData();

    // Counts and grids (graphics_data_window_grids.cpp).
    FlexGrid& grid(data_entry::DataGrid which) const;
    QLabel& countBox(data_entry::DataGrid which) const;
    // Sets a count caption; a caption that changes resizes, labels and enables its grid.
    void setCountCaption(data_entry::DataGrid which, const QString& caption);
    void onCountChanged(data_entry::DataGrid which);
    void onCountScrolled(data_entry::DataGrid which, int value);
    void setGridHeaders();
    void clearGridHeaders();

    // Puts a problem read from a file into the counts, scroll bars, name box and grids.
    void fillFromProblem(const graphics::GraphicsProblem& problem);
    // Applies a step of the enabling table to the controls and moves the focus as it says.
    void applyWorkflow(graphics::DataWorkflowEvent event);
    // The controls of each group of the workflow.
    ControlGroups<graphics::DataWorkflowControl> workflowControls() const;
    QString failureMessage(data_entry::Failure failure, const std::string& detail) const;

    // The controls in the order of the design.
    QLabel* titleLabel_;
    QGroupBox* dataFrame_;
    QRadioButton* newDataOption_;
    QRadioButton* importFromFileOption_;
    QPushButton* openFileButton_;
    QGroupBox* countsFrame_;
    QLabel* layersLabel_;
    QLabel* layerCountBox_;
    QScrollBar* layerCountScroll_;
    QLabel* loadsLabel_;
    QLabel* loadCountBox_;
    QScrollBar* loadCountScroll_;
    QGroupBox* fileFrame_;
    QLineEdit* inputFileBox_;  // graphics input file (*.ven)
    QGroupBox* layersFrame_;
    FlexGrid* layerGrid_;
    QGroupBox* loadsFrame_;
    FlexGrid* loadGrid_;
    QPushButton* previousButton_;
    QPushButton* clearFormButton_;
    QPushButton* dataOkButton_;
    QPushButton* saveDataButton_;
    QPushButton* toGraphicsButton_;
    QPushButton* helpButton_;
    QPushButton* quitButton_;

    GraphicsDataWindowContext context_;
    GridEditorHolder* editors_ = nullptr;
};

}  // namespace torvi
