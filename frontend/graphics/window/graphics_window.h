// GraphicsWindow, the graphics window: the output component (EPSx or EPSz, also by typing), the section (X-Y at
// a depth or X-Z at a position Y; Y-Z is shown and never enabled) with its position box and START
// ANALYSIS, the grid run, and the drawing surface with its read-outs, colour-scale limits, display
// items, contour setting and buttons. The workflow is driven by enabling.
//
// The window is thin: the section grid, the grid file, the run and the conversion are the plain logic
// of the section and grid_run folders. The handlers live in files by concern:
//   graphics_window.cpp        controls, set-up, component choice, section choice, position change
//   graphics_window_run.cpp  START ANALYSIS of both sections, the grid run and the conversion
//   graphics_window_display.cpp         the display half: loading the CSV grid file and drawing it, the read-out on
//                             a click, the display items, the contour setting, the colour-scale limits,
//                             RE-DRAW, SAVE PICTURE, CLEAR FORM, PREVIOUS and QUIT
//
// Handlers chain as the design expects: a text set from code runs the position boxes' change steps
// (textChanged), a list item chosen by the user or the type-ahead runs the component choice, an option
// selected by the user runs the section choice, and un-selecting an option from code runs nothing.
#pragma once

#include <QImage>
#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "frontend/graphics/contour/plot_frame.h"
#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/display/display_item_rule.h"
#include "frontend/graphics/display/redraw_decision.h"
#include "frontend/graphics/picture/picture_box.h"

#include "frontend/graphics/section/section_grid.h"
#include "frontend/graphics/window/graphics_window_context.h"
#include "frontend/graphics/window/graphics_failure_texts.h"
#include "frontend/graphics/window/graphics_window_state.h"
#include "frontend/shell/window_layer/window_base.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torvi {

class GraphicsWindow : public DesignedWindow {
    Q_OBJECT
public:
    explicit GraphicsWindow(GraphicsWindowContext context, QWidget* parent = nullptr);
    ~GraphicsWindow() override;

    QGroupBox* Frame1;
    QComboBox* Combo1;  // output component
    QGroupBox* Frame5;
    QRadioButton* Option3;  // X-Y SECTION
    QRadioButton* Option4;  // X-Z SECTION
    QRadioButton* Option5;  // Y-Z SECTION, never enabled
    QLabel* Image2;         // X-Y sketch
    QLabel* Image1;         // X-Z sketch
    QLabel* Image3;         // Y-Z sketch, never shown
    QLabel* Label1;         // caption of Text1
    QLineEdit* Text1;       // depth Z of the X-Y section (cm)
    QLabel* Label2;         // caption of Text2
    QLineEdit* Text2;       // position Y of the X-Z section (cm)
    QPushButton* Command1;  // START ANALYSIS (X-Y)
    QPushButton* Command10; // START ANALYSIS (X-Z)
    QGroupBox* Frame2;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;  // row heading X-AXIS
    QLabel* Label19;  // row heading Y-AXIS or Z-AXIS
    QLabel* Label22;  // row heading VALUE
    QLabel* Label17;  // horizontal axis minimum
    QLabel* Label18;  // horizontal axis maximum
    QLabel* Label20;  // vertical axis minimum
    QLabel* Label21;  // vertical axis maximum
    QLineEdit* Text3; // colour scale minimum
    QLineEdit* Text4; // colour scale maximum
    QGroupBox* Frame3;
    std::array<QCheckBox*, 5> Check1;  // display items
    QPushButton* Command6;  // >> / <<
    QGroupBox* Frame4;
    QLabel* Label23;
    QLabel* Label5;
    QLineEdit* Text14;      // number of contour lines
    QPushButton* Command5;  // RE-DRAW
    QPushButton* Command7;  // SAVE PICTURE
    QPushButton* Command8;  // CLEAR FORM
    QPushButton* Command3;  // HELP
    QPushButton* Command2;  // PREVIOUS
    QPushButton* Command9;  // QUIT
    QLabel* Picture1;       // the drawing surface, showing picture()
    QLabel* Label24;        // busy notice

    const GraphicsWindowContext& context() const { return context_; }
    graphics::GraphicsWindowState& state() { return state_; }
    const graphics::GraphicsWindowState& state() const { return state_; }
    graphics::SectionGrid& sectionGrid() { return grid_; }
    const graphics::SectionGrid& sectionGrid() const { return grid_; }

    // The persistent image of the drawing surface (15 twips per pixel); refreshPicture shows it.
    const QImage& picture() const { return picture_->image(); }
    graphics::PictureBox& pictureBox() { return *picture_; }
    void refreshPicture();
    // Clears the drawing surface; SAVE PICTURE is usable only while a drawn picture is shown.
    void clearPicture();

    // The end of a drawing: the picture is shown, and the controls that act on it are usable.
    void enablePictureControls();

    // Called when a drawing has been made into the picture and before it is shown (tests make a drawing
    // fail there); empty in the program.
    std::function<void()> drawingCheckpoint;

    // The display half (graphics_window_display.cpp).
    // Loads the CSV grid file of a conversion into the plot grid, shows its ranges and limits and draws
    // it; false when the file does not fit its section grid ("ANALYSIS UNCOMPLETED" has been shown).
    bool loadCsvGrid(const CsvGridHandOver& handOver);
    // Draws the loaded plot grid under the display items and limits, then makes the picture's controls
    // usable again. A drawing that fails is reported, its picture cleared and the window left usable.
    void drawContourPlot();
    // RE-DRAW: see redraw_decision.h. A re-read that fails clears the picture and drops the loaded grid.
    void redraw();
    // A mouse-button press on the picture (buttons: 1 left, 2 right, 4 middle, summed) at user
    // coordinates x, y: the read-out of the value there.
    void pictureMouseDown(int buttons, double x, double y);
    void savePicture();
    void clearForm();

    // The colour-scale limits the drawing uses and those shown right after the last load.
    struct ScaleLimits {
        double ScaleMin = 0.0, ScaleMax = 0.0;
        double LoadedScaleMin = 0.0, LoadedScaleMax = 0.0;
    };
    const ScaleLimits& scaleLimits() const { return limits_; }
    // The plot grid of the last load, and the section and component it was converted for.
    const std::optional<graphics::PlotGrid>& plotGrid() const { return plotGrid_; }
    graphics::LoadedGridRecord loadedGrid() const { return {state_.ConvertedSection, state_.ConvertedComponent}; }

    QString workingFolder() const;
    std::filesystem::path workingFolderPath() const;
    int unitSystem() const;
    bool japanese() const;

private:
    void createControls();
    void applyAppearance();
    void connectSignals();
    void load();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void onComponentChosen(int index);
    void onPlanSectionChosen();
    void onVerticalSectionChosen();
    void onPositionChanged(QPushButton& startButton);
    void onHelp();
    void onPrevious();
    void onQuit();
    void connectDisplaySignals();
    bool displayEventFilter(QObject* watched, QEvent* event);
    void onDisplayItemClicked();
    void onContourCountChanged();
    void toggleContourSetting();
    void onLimitChanged(bool minimum);
    void onLimitEnter(bool minimum);
    // The contour-line count brought into 5 .. 200, the count box showing it.
    void boundContourLineCount();
    // A drawing that failed: reported, the picture cleared, the window usable again (the grid stays
    // loaded, so RE-DRAW can try again).
    void abandonDrawing(std::exception_ptr failure);
    // No grid any more: the picture cleared, no read-out, no RE-DRAW.
    void dropLoadedGrid();
    // RE-DRAW made usable when wanted and the loaded grid belongs to the section chosen.
    void offerRedraw(bool wanted);
    graphics::SectionKind chosenSection() const;
    graphics::DisplayTicks displayTicks() const;
    void chooseSection(bool plan);
    void withdrawSection(bool offerSections);
    void setDefaultDisplayItems();
    void clearReadOuts();
    void untickDisplayItems();
    void setDisplayItemsEnabled(bool on);
    void resetContourLineCount();
    void placeBusyNotice();

    // START ANALYSIS and the run (graphics_window_run.cpp).
    void startAnalysis(graphics::SectionKind kind);
    // folderLock: the descriptor holding the working folder's lock, handed to the solver (-1: none).
    void runSection(graphics::SectionKind kind, int folderLock);
    // solverMessage: what the run's solver said, shown after "ANALYSIS UNCOMPLETED" when no results fit.
    bool convertAndLoad(const std::string& solverMessage = {});
    void restoreAfterStoppedRun(graphics::SectionKind kind);
    void showFailure(graphics::RunFailure failure, const std::string& detail);

    GraphicsWindowContext context_;
    graphics::GraphicsWindowState state_;
    graphics::SectionGrid grid_;
    std::unique_ptr<graphics::PictureBox> picture_;
    std::optional<graphics::PlotGrid> plotGrid_;
    graphics::TitleInputs loadedTitle_;
    ScaleLimits limits_;
    // The limit boxes' texts that a RE-DRAW for another component keeps over the loaded range.
    std::optional<std::pair<QString, QString>> keptLimitTexts_;
    bool applyingDisplayRule_ = false;
};

}  // namespace torvi
