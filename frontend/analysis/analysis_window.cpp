/*
 * Builds the analysis window on the shared DataWindow base, with three grids and its own design of
 * controls. It places the controls, sets their keyboard order and look, and fills their captions
 * from the language texts. Each user step, such as NEW DATA, IMPORT FROM FILE, CLEAR FORM, an OPEN
 * FILE answer or a SAVE DATA result, first resets the options, counts, names or scroll bars. It
 * then hands its WorkflowEvent to applyWorkflow, so which controls are enabled is decided by
 * analysis::workflowStep. The results and principal-values boxes go through resultsName_ and
 * principalName_, which turn a name's bytes into the shown text and back.
 */
#include "frontend/analysis/analysis_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <optional>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"

namespace torvi {

using analysis::WorkflowControl;
using analysis::WorkflowEvent;
using data_entry::DataGrid;
namespace entry_text = data_entry::text;

// Controls are added first, because setUpSharedControls, the keyboard order and the appearance all
// refer to them. load runs last, setting captions, counts and the WindowLoaded enabling on the
// finished window.
AnalysisWindow::AnalysisWindow(AnalysisWindowContext context, QWidget* parent)
    : DataWindow({.widthTwips = 12000,
                  .heightTwips = 9000,
                  .grids = {DataGrid::Layers, DataGrid::Loads, DataGrid::Points},
                  .fileFilter = kAnalysisFileFilter},
                 context, parent),
      context_(std::move(context)) {
    addDesignedControls();
    setUpSharedControls();
    // The busy box shows over the grids while the solver runs.
    busyBox_->raise();
    setControlsKeyboardOrder();
    applyAppearance();
    connectSharedSignals(analyzeButton_, [this] { onAnalyze(); });
    load();
}

void AnalysisWindow::addDesignedControls() {
    // These indices select in countBoxes_, countScrolls_ and grids_, in the same order as the
    // grids handed to DataWindow.
    constexpr std::size_t layers = 0, loads = 1, points = 2;
    // A control given a frame as its parent is created inside that frame, which is why many of the
    // positions that follow start near 120.
    titleLabel_ = addControl<QLabel>("titleLabel", {0, 60, 11655, 495});
    dataFrame_ = addControl<QGroupBox>("dataFrame", {300, 600, 2895, 1875});
    newDataOption_ = addControl<QRadioButton>("newDataOption", {120, 360, 2655, 375}, dataFrame_);
    importFromFileOption_ = addControl<QRadioButton>("importFromFileOption", {120, 780, 2655, 375}, dataFrame_);
    openFileButton_ = addControl<QPushButton>("openFileButton", {360, 1260, 2295, 375}, dataFrame_);
    countsFrame_ = addControl<QGroupBox>("countsFrame", {3300, 600, 4575, 1875});
    layersLabel_ = addControl<QLabel>("layersLabel", {120, 660, 1275, 255}, countsFrame_);
    loadsLabel_ = addControl<QLabel>("loadsLabel", {1620, 660, 1275, 255}, countsFrame_);
    pointsLabel_ = addControl<QLabel>("pointsLabel", {3120, 660, 1275, 255}, countsFrame_);
    // The counts are shown in labels, not in editable boxes, so a count changes only through its
    // scroll bar or through setAllCounts.
    countBoxes_[layers] = addControl<QLabel>("layerCountBox", {120, 960, 1035, 375}, countsFrame_);
    countBoxes_[loads] = addControl<QLabel>("loadCountBox", {1620, 960, 1035, 375}, countsFrame_);
    countBoxes_[points] = addControl<QLabel>("pointCountBox", {3120, 960, 1035, 375}, countsFrame_);
    countScrolls_[layers] = addControl<QScrollBar>("layerCountScroll", {1140, 960, 255, 375}, countsFrame_);
    countScrolls_[loads] = addControl<QScrollBar>("loadCountScroll", {2640, 960, 255, 375}, countsFrame_);
    countScrolls_[points] = addControl<QScrollBar>("pointCountScroll", {4140, 960, 255, 375}, countsFrame_);
    filesFrame_ = addControl<QGroupBox>("filesFrame", {7980, 600, 3915, 1875});
    inputFileLabel_ = addControl<QLabel>("inputFileLabel", {1560, 360, 735, 225}, filesFrame_);
    inputFileBox_ = addControl<QLineEdit>("inputFileBox", {120, 660, 3615, 285}, filesFrame_);  // *.eva
    resultsFileLabel_ = addControl<QLabel>("resultsFileLabel", {660, 1080, 735, 225}, filesFrame_);
    principalFileLabel_ = addControl<QLabel>("principalFileLabel", {2520, 1080, 855, 225}, filesFrame_);
    resultsFileBox_ = addControl<QLineEdit>("resultsFileBox", {120, 1380, 1815, 300}, filesFrame_);
    principalFileBox_ = addControl<QLineEdit>("principalFileBox", {2100, 1380, 1695, 300}, filesFrame_);
    layersFrame_ = addControl<QGroupBox>("layersFrame", {300, 2580, 11595, 1755});
    grids_[layers] = addControl<FlexGrid>("layerGrid", {120, 360, 11355, 1305}, layersFrame_, ControlKind::Grid);
    loadsFrame_ = addControl<QGroupBox>("loadsFrame", {300, 4440, 11595, 1515});
    grids_[loads] = addControl<FlexGrid>("loadGrid", {120, 360, 11355, 1035}, loadsFrame_, ControlKind::Grid);
    pointsFrame_ = addControl<QGroupBox>("pointsFrame", {300, 6060, 11595, 2235});
    grids_[points] = addControl<FlexGrid>("pointGrid", {120, 300, 11355, 1815}, pointsFrame_, ControlKind::Grid);
    // The busy box has no frame as its parent, so it can lie across the layer and load frames. It
    // is hidden in load and raised in the constructor.
    busyBox_ = addControl<QLabel>("busyBox", {3600, 4860, 6615, 735}, nullptr, ControlKind::TextBox);
    previousButton_ = addControl<QPushButton>("previousButton", {240, 8460, 1275, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {1620, 8460, 1995, 375});
    dataOkButton_ = addControl<QPushButton>("dataOkButton", {3720, 8460, 2055, 375});
    saveDataButton_ = addControl<QPushButton>("saveDataButton", {5880, 8460, 2415, 375});
    analyzeButton_ = addControl<QPushButton>("analyzeButton", {8400, 8460, 1335, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {9840, 8460, 975, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {10920, 8460, 915, 375});
}

void AnalysisWindow::setControlsKeyboardOrder() {
    // The options, OPEN FILE, the scroll bars, the grids, the buttons from left to right, then the name
    // boxes from right to left.
    setKeyboardOrder({newDataOption_, importFromFileOption_, openFileButton_, layerCountScroll(), loadCountScroll(),
                      pointCountScroll(), layerGrid(), loadGrid(), pointGrid(), previousButton_, clearFormButton_,
                      dataOkButton_, saveDataButton_, analyzeButton_, helpButton_, quitButton_, principalFileBox_,
                      resultsFileBox_, inputFileBox_});
}

// The shared styling comes first. Then this window's frames, labels, name boxes, busy box and
// ANALYZE button get their own fonts, alignment and colors.
void AnalysisWindow::applyAppearance() {
    applySharedAppearance();
    styleWindowTitle(*titleLabel_, 20.25);
    styleDesignFrame(*pointsFrame_);
    styleDesignFrame(*filesFrame_, Qt::red);
    for (QLabel* l :
         {layersLabel_, loadsLabel_, pointsLabel_, inputFileLabel_, resultsFileLabel_, principalFileLabel_}) {
        l->setFont(designFont(11.25, true));
        l->setAlignment(Qt::AlignCenter);
        setDesignColor(*l, QPalette::WindowText, Qt::black);
    }
    for (QLineEdit* t : {inputFileBox_, resultsFileBox_, principalFileBox_}) {
        t->setFont(designFont(12, true));
        t->setAlignment(Qt::AlignCenter);
    }
    busyBox_->setFont(designFont(36, true));
    busyBox_->setAlignment(Qt::AlignCenter);
    busyBox_->setFrameShape(QFrame::Box);
    setDesignColor(*busyBox_, QPalette::Window, Qt::white);
    setDesignColor(*busyBox_, QPalette::WindowText, Qt::black);
    styleCommandButton(*analyzeButton_);
}

// Both options are cleared and the counts, names and grid headers emptied, so the window opens
// with no problem chosen. WindowLoaded then sets the enabling.
void AnalysisWindow::load() {
    beginDataWindowLoad(*this, context_);
    setSharedCaptions();
    titleLabel_->setText(text(analysis::text::kAnalysisTitle));
    pointsLabel_->setText(text(analysis::text::kPoints));
    pointsFrame_->setTitle(text(analysis::text::kPointsFrame));
    filesFrame_->setTitle(text(analysis::text::kFilesFrame));
    inputFileLabel_->setText(text(entry_text::kInputFile));
    resultsFileLabel_->setText(text(analysis::text::kResults));
    principalFileLabel_->setText(text(analysis::text::kPrincipalValues));
    analyzeButton_->setText(text(analysis::text::kAnalyze));
    for (QLabel* l : {layersLabel_, loadsLabel_, pointsLabel_, inputFileLabel_, resultsFileLabel_, principalFileLabel_})
        fitCaptionToWidth(*l, 11.25);
    // The busy box stays hidden until a run shows it.
    busyBox_->hide();
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes({}, {}, {});
    clearGridHeaders();
    applyWorkflow(WorkflowEvent::WindowLoaded);
}

// The input name is shown through nameText. The other two names go through their own converters,
// whose bytesOf gives the bytes back for resultsFileName and principalFileName.
void AnalysisWindow::setNameBoxes(const std::string& input, const std::string& results, const std::string& principal) {
    inputFileBox_->setText(nameText(input));
    resultsFileBox_->setText(resultsName_.show(results));
    principalFileBox_->setText(principalName_.show(principal));
}

// The name is read from the box at each call, so an edit in the box counts at the next save or
// run.
std::string AnalysisWindow::resultsFileName() const { return resultsName_.bytesOf(resultsFileBox_->text()); }

std::string AnalysisWindow::principalFileName() const { return principalName_.bytesOf(principalFileBox_->text()); }

// The scroll bars are enabled before they are set to 0. A change of an enabled scroll bar sets its
// count again, so the counts are set to "0" after it.
void AnalysisWindow::onNewData() {
    enableCountScrolls();
    setAllCountScrolls(0);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(analysis::kDefaultInputName, analysis::kDefaultResultsName, analysis::kDefaultPrincipalName);
    applyWorkflow(WorkflowEvent::NewData);
    setGridHeaders();
    // The solver inherits the working folder as its current directory.
    data_entry::enterWorkingFolder(*this, workingFolder());
}

// Unlike NEW DATA, this leaves the names empty, does not touch the scroll bars and does not enter
// the working folder.
void AnalysisWindow::onImportFromFile() {
    setAllCounts(QStringLiteral("0"));
    setNameBoxes({}, {}, {});
    applyWorkflow(WorkflowEvent::ImportFromFile);
    setGridHeaders();
}

// Returns the window to its state right after load: both options cleared, counts "0", names empty
// and grid headers cleared.
void AnalysisWindow::onClearForm() {
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes({}, {}, {});
    // The scroll bars go back to 0 while they are still enabled (their change sets the counts again).
    setAllCountScrolls(0);
    applyWorkflow(WorkflowEvent::ClearForm);
    clearGridHeaders();
}

// The ANALYZE button and the three name boxes are the controls this window adds to the shared
// workflow groups. The three methods below all work on this one list.
ControlGroups<WorkflowControl> AnalysisWindow::workflowControls() const {
    return workflowGroups<WorkflowControl>(analyzeButton_, {inputFileBox_, resultsFileBox_, principalFileBox_});
}

// Reads the current enabling back from the controls. setWorkflowState can later put that same
// state back.
analysis::WorkflowState AnalysisWindow::workflowState() const {
    return enablingOfControls<WorkflowControl>(workflowControls());
}

void AnalysisWindow::setWorkflowState(const analysis::WorkflowState& s) { enableControls(workflowControls(), s); }

void AnalysisWindow::applyWorkflow(WorkflowEvent event) {
    applyEnablingStepToControls(workflowControls(), analysis::workflowStep(event));
}

void AnalysisWindow::applySharedStep(SharedStep step) {
    // By SharedStep: OPEN FILE's question answered No, Yes; SAVE DATA declined, failed, written. A failed
    // save keeps the window's state so that SAVE DATA can be tried again.
    static constexpr std::optional<WorkflowEvent> kEvents[] = {
        WorkflowEvent::OpenFileAnsweredNo, WorkflowEvent::OpenFileAnsweredYes, WorkflowEvent::SaveDeclined,
        std::nullopt, WorkflowEvent::SaveWritten};
    // The table is indexed by the step's value, so it must keep SharedStep's order. An empty entry
    // applies no event.
    if (const std::optional<WorkflowEvent> event = kEvents[static_cast<std::size_t>(step)]) applyWorkflow(*event);
}

}  // namespace torvi
