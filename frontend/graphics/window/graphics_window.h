// GraphicsWindow, the graphics window: the output component (EPSx or EPSz, also by typing), the section (X-Y at
// a depth or X-Z at a position Y; Y-Z is shown and never enabled) with its position box and START
// ANALYSIS, the grid run, and the drawing surface with its read-outs, colour-scale limits, display
// items, contour setting and buttons. The workflow is driven by enabling: the steps of
// graphics_window_workflow.h decide which controls are usable.
//
// The window is thin: the section grid, the grid file, the run and the conversion are the plain logic
// of the section and grid_run folders. The handlers live in files by concern:
//   graphics_window.cpp          controls, set-up, component choice, section choice, position change
//   graphics_window_run.cpp      START ANALYSIS of both sections, the grid run and the conversion
//   graphics_window_display.cpp  the display half: loading the CSV grid file and drawing it, the read-out on
//                                a click, the display items, the contour setting, the colour-scale limits,
//                                RE-DRAW, SAVE PICTURE, CLEAR FORM, PREVIOUS and QUIT
//
// Handlers chain: a text set from code runs the position boxes' change steps
// (textChanged), a list item chosen by the user or the type-ahead runs the component choice, an option
// selected by the user runs the section choice, and un-selecting an option from code runs nothing.
#pragma once

#include <QImage>
#include <array>
#include <chrono>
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
#include "frontend/graphics/section/section_start.h"
#include "frontend/graphics/window/graphics_failure_texts.h"
#include "frontend/graphics/window/graphics_window_context.h"
#include "frontend/graphics/window/graphics_window_state.h"
#include "frontend/graphics/window/graphics_window_workflow.h"
#include "frontend/shell/window_layer/live_work.h"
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

    // The controls, by their role.
    QComboBox* componentList() const { return componentList_; }
    QRadioButton* planSectionOption() const { return planSectionOption_; }
    QRadioButton* verticalSectionOption() const { return verticalSectionOption_; }
    QRadioButton* crossSectionOption() const { return crossSectionOption_; }
    QLabel* planSketch() const { return planSketch_; }
    QLabel* verticalSketch() const { return verticalSketch_; }
    QLabel* crossSketch() const { return crossSketch_; }
    QLabel* depthCaption() const { return depthCaption_; }
    QLineEdit* depthBox() const { return depthBox_; }
    QLabel* positionCaption() const { return positionCaption_; }
    QLineEdit* positionBox() const { return positionBox_; }
    QPushButton* planStartButton() const { return planStartButton_; }
    QPushButton* verticalStartButton() const { return verticalStartButton_; }
    QGroupBox* rangeFrame() const { return rangeFrame_; }
    QLabel* minimumHeading() const { return minimumHeading_; }
    QLabel* horizontalAxisHeading() const { return horizontalAxisHeading_; }
    QLabel* verticalAxisHeading() const { return verticalAxisHeading_; }
    QLabel* valueHeading() const { return valueHeading_; }
    QLabel* horizontalMinimumLabel() const { return horizontalMinimumLabel_; }
    QLabel* horizontalMaximumLabel() const { return horizontalMaximumLabel_; }
    QLabel* verticalMinimumLabel() const { return verticalMinimumLabel_; }
    QLabel* verticalMaximumLabel() const { return verticalMaximumLabel_; }
    QLineEdit* minimumBox() const { return minimumBox_; }
    QLineEdit* maximumBox() const { return maximumBox_; }
    const std::array<QCheckBox*, 5>& displayItemBoxes() const { return displayItemBoxes_; }
    QPushButton* contourSettingButton() const { return contourSettingButton_; }
    QGroupBox* contourSettingFrame() const { return contourSettingFrame_; }
    QLabel* contourCountCaption() const { return contourCountCaption_; }
    QLineEdit* contourCountBox() const { return contourCountBox_; }
    QPushButton* redrawButton() const { return redrawButton_; }
    QPushButton* savePictureButton() const { return savePictureButton_; }
    QPushButton* clearFormButton() const { return clearFormButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* quitButton() const { return quitButton_; }
    QLabel* pictureSurface() const { return pictureSurface_; }
    QLabel* busyNotice() const { return busyNotice_; }

    const GraphicsWindowContext& context() const { return context_; }
    graphics::GraphicsWindowState& state() { return state_; }
    const graphics::GraphicsWindowState& state() const { return state_; }
    // The value grid the window has loaded (tests may mark one loaded).
    graphics::LoadedGrid& loadedGrid() { return loadedGrid_; }
    const graphics::LoadedGrid& loadedGrid() const { return loadedGrid_; }

    // The persistent image of the drawing surface (15 twips per pixel).
    const QImage& picture() const { return picture_->image(); }
    graphics::PictureBox& pictureBox() { return *picture_; }

    // The end of a drawing: the picture is shown, and the controls that act on it are usable.
    void enablePictureControls();

    // Called when a drawing has been made into the picture and before it is shown (tests make a drawing
    // fail there); empty in the program.
    std::function<void()> drawingCheckpoint;

    // How long a drawing runs before the window shows it busy (the busy notice, input dropped, the window
    // painting on); tests shorten it.
    std::chrono::milliseconds liveDrawingMoment = kLiveWorkMoment;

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

    QString workingFolder() const;
    std::filesystem::path workingFolderPath() const;
    int unitSystem() const;
    bool japanese() const;

private:
    void createControls();
    void createComponentControls();
    void createSectionControls();
    void createRangeControls();
    void createDisplayItemControls();
    void createButtonsAndSurface();
    void createContourSettingControls();
    void setControlTabOrder();
    void applyAppearance();
    void connectSignals();
    void load();
    void prepareComponentList();
    void prepareSectionChoice();
    void prepareRanges();
    void prepareDisplayItems();
    void prepareButtons();
    void preparePicture();
    void prepareContourSetting();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The workflow's groups of controls; ChosenStart is the START ANALYSIS of the section `about`.
    ControlGroups<graphics::GraphicsControl> controlGroups(graphics::SectionKind about) const;
    // A step of the enabling table, about the section given (for the ChosenStart group).
    void applyStep(graphics::GraphicsEvent event, graphics::SectionKind about = graphics::SectionKind::None);
    // One group enabled or disabled, as a rule worked out when it happens says.
    void enableGroup(graphics::GraphicsControl group, bool on);
    QPushButton* startButtonOf(graphics::SectionKind kind) const;

    // Shows the persistent image on the drawing surface.
    void refreshPicture();
    // Clears the drawing surface and withdraws SAVE PICTURE, until a drawing (or RE-DRAW's reset of the
    // minimum) offers it again.
    void clearPicture();

    void onComponentChosen(int index);
    void onPlanSectionChosen();
    void onVerticalSectionChosen();
    // A position typed into the box of the section kind: that section's START ANALYSIS usable.
    void onPositionChanged(graphics::SectionKind kind);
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
    void showLoadedRanges(const graphics::PlotGrid& grid);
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
    // The section withdrawn: by a component chosen again (the sections offered) or by CLEAR FORM.
    void withdrawSection(graphics::GraphicsEvent withdrawal);
    void setDefaultDisplayItems();
    void tickDefaultDisplayItems();
    void clearReadOuts();
    void untickDisplayItems();
    void resetContourLineCount();
    void placeBusyNotice();
    void showBusyNotice();

    // START ANALYSIS and the run (graphics_window_run.cpp).
    void startAnalysis(graphics::SectionKind kind);
    graphics::SectionStartRequest sectionStartRequest(graphics::SectionKind kind);
    // The messages of a START ANALYSIS that stopped before the grid solver.
    void reportStoppedStart(const graphics::SectionStartReport& report);
    // folderLock: the descriptor holding the working folder's lock, handed to the solver (-1: none).
    void runSection(graphics::SectionKind kind, int folderLock);
    // solverMessage: what the run's solver said, shown after "ANALYSIS UNCOMPLETED" when no results fit.
    bool convertAndLoad(const std::string& solverMessage = {});
    void restoreAfterStoppedRun(graphics::SectionKind kind);
    void showFailure(graphics::RunFailure failure, const std::string& detail);

    QGroupBox* componentFrame_;
    QComboBox* componentList_;  // the output component, EPSx or EPSz
    QGroupBox* sectionFrame_;
    QRadioButton* planSectionOption_;      // X-Y SECTION
    QRadioButton* verticalSectionOption_;  // X-Z SECTION
    QRadioButton* crossSectionOption_;     // Y-Z SECTION, never enabled
    QLabel* planSketch_;                   // the X-Y sketch
    QLabel* verticalSketch_;               // the X-Z sketch
    QLabel* crossSketch_;                  // the Y-Z sketch, never shown
    QLabel* depthCaption_;
    QLineEdit* depthBox_;  // depth Z of the X-Y section (cm)
    QLabel* positionCaption_;
    QLineEdit* positionBox_;            // position Y of the X-Z section (cm)
    QPushButton* planStartButton_;      // START ANALYSIS of the X-Y section
    QPushButton* verticalStartButton_;  // START ANALYSIS of the X-Z section
    QGroupBox* rangeFrame_;             // the axes' and the values' ranges
    QLabel* minimumHeading_;            // column heading MIN. VALUE
    QLabel* maximumHeading_;            // column heading MAX. VALUE
    QLabel* horizontalAxisHeading_;     // row heading X-AXIS
    QLabel* verticalAxisHeading_;       // row heading Y-AXIS or Z-AXIS
    QLabel* valueHeading_;              // row heading VALUE
    QLabel* horizontalMinimumLabel_;    // the horizontal axis' range
    QLabel* horizontalMaximumLabel_;
    QLabel* verticalMinimumLabel_;  // the vertical axis' range
    QLabel* verticalMaximumLabel_;
    QLineEdit* minimumBox_;  // the colour scale's limits
    QLineEdit* maximumBox_;
    QGroupBox* displayItemsFrame_;
    std::array<QCheckBox*, 5> displayItemBoxes_;  // in the order of graphics::DisplayItem
    QPushButton* contourSettingButton_;           // >> / <<
    QGroupBox* contourSettingFrame_;
    QLabel* contourCountCaption_;
    QLabel* contourCountHint_;    // "(5 - 200)", text only
    QLineEdit* contourCountBox_;  // the number of contour lines
    QPushButton* redrawButton_;
    QPushButton* savePictureButton_;
    QPushButton* clearFormButton_;
    QPushButton* helpButton_;
    QPushButton* previousButton_;
    QPushButton* quitButton_;
    QLabel* pictureSurface_;  // the drawing surface, showing picture()
    QLabel* busyNotice_;      // "COMPUTING NOW" over the surface during a run

    GraphicsWindowContext context_;
    graphics::GraphicsWindowState state_;
    graphics::SectionGrid grid_;
    graphics::LoadedGrid loadedGrid_;
    std::unique_ptr<graphics::PictureBox> picture_;
    ScaleLimits limits_;
    // The limit boxes' texts that a RE-DRAW for another component keeps over the loaded range.
    std::optional<std::pair<QString, QString>> keptLimitTexts_;
    bool applyingDisplayRule_ = false;
};

}  // namespace torvi
