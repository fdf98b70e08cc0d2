/*
 * Builds the graphics data window on the shared DataWindow base. The constructor adds the designed
 * controls, sets up the shared ones, fixes the keyboard order, applies the appearance and connects
 * the to-graphics button; it then loads the captions and the initial state. Each user step becomes
 * a DataWorkflowEvent, which workflowStep turns into an enabling step. That step is applied to the
 * controls that workflowControls groups. Around those events the window resets its counts, name
 * box and grid headers.
 */
#include "frontend/graphics/data_window/graphics_data_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_text_ids.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

using data_entry::DataGrid;
using graphics::DataWorkflowControl;
using graphics::DataWorkflowEvent;
namespace entry_text = data_entry::text;

// The body's order follows what each step uses. The keyboard order and the appearance refer to
// controls created first. load comes last because it sets texts and enabling on all of them.
GraphicsDataWindow::GraphicsDataWindow(GraphicsDataWindowContext context, QWidget* parent)
    : DataWindow({.widthTwips = 10410,
                  .heightTwips = 8580,
                  .grids = {DataGrid::Layers, DataGrid::Loads},
                  .designRows = 2,  // the header row and one data row, which the set-up removes
                  .countChangeOnly = true,
                  .headersNeedKnownUnit = true,
                  .gridTextRole = QPalette::Text,
                  .fileFilter = kGraphicsFileFilter},
                 context, parent),
      context_(std::move(context)) {
    addDesignedControls();
    setUpSharedControls();
    setControlsKeyboardOrder();
    applyAppearance();
    connectSharedSignals(toGraphicsButton_, [this] { onToGraphics(); });
    load();
}

void GraphicsDataWindow::addDesignedControls() {
    // Indices into countBoxes_, countScrolls_ and grids_: the layer controls sit at 0 and the load
    // controls at 1, in the same order as the design's grids.
    constexpr std::size_t layers = 0, loads = 1;
    // Rectangles are left, top, width and height in twips. A control given a frame is placed
    // inside that frame.
    titleLabel_ = addControl<QLabel>("titleLabel", {240, 120, 9375, 495});
    dataFrame_ = addControl<QGroupBox>("dataFrame", {240, 600, 3255, 1815});
    newDataOption_ = addControl<QRadioButton>("newDataOption", {240, 360, 2175, 375}, dataFrame_);
    importFromFileOption_ = addControl<QRadioButton>("importFromFileOption", {240, 720, 2535, 375}, dataFrame_);
    openFileButton_ = addControl<QPushButton>("openFileButton", {480, 1200, 1695, 375}, dataFrame_);
    countsFrame_ = addControl<QGroupBox>("countsFrame", {3720, 600, 4215, 1815});
    layersLabel_ = addControl<QLabel>("layersLabel", {240, 720, 1335, 255}, countsFrame_);
    countBoxes_[layers] = addControl<QLabel>("layerCountBox", {240, 960, 1335, 375}, countsFrame_);
    countScrolls_[layers] = addControl<QScrollBar>("layerCountScroll", {1560, 960, 255, 375}, countsFrame_);
    loadsLabel_ = addControl<QLabel>("loadsLabel", {2160, 720, 1455, 255}, countsFrame_);
    countBoxes_[loads] = addControl<QLabel>("loadCountBox", {2160, 960, 1455, 375}, countsFrame_);
    countScrolls_[loads] = addControl<QScrollBar>("loadCountScroll", {3600, 960, 255, 375}, countsFrame_);
    fileFrame_ = addControl<QGroupBox>("fileFrame", {8160, 600, 2055, 1815});
    inputFileBox_ = addControl<QLineEdit>("inputFileBox", {120, 960, 1815, 345}, fileFrame_);  // *.ven
    layersFrame_ = addControl<QGroupBox>("layersFrame", {240, 2640, 9975, 2535});
    grids_[layers] = addControl<FlexGrid>("layerGrid", {120, 360, 9735, 2055}, layersFrame_, ControlKind::Grid);
    loadsFrame_ = addControl<QGroupBox>("loadsFrame", {240, 5400, 9975, 2535});
    grids_[loads] = addControl<FlexGrid>("loadGrid", {120, 360, 9735, 2055}, loadsFrame_, ControlKind::Grid);
    previousButton_ = addControl<QPushButton>("previousButton", {240, 8040, 1095, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {1560, 8040, 1335, 375});
    dataOkButton_ = addControl<QPushButton>("dataOkButton", {3120, 8040, 1575, 375});
    saveDataButton_ = addControl<QPushButton>("saveDataButton", {4920, 8040, 1455, 375});
    toGraphicsButton_ = addControl<QPushButton>("toGraphicsButton", {6600, 8040, 1575, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {8280, 8040, 855, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {9360, 8040, 855, 375});
}

void GraphicsDataWindow::setControlsKeyboardOrder() {
    // The options, OPEN FILE, the scroll bars, the name box, the grids, the buttons.
    setKeyboardOrder({newDataOption_, importFromFileOption_, openFileButton_, layerCountScroll(), loadCountScroll(),
                      inputFileBox_, layerGrid(), loadGrid(), previousButton_, clearFormButton_, dataOkButton_,
                      saveDataButton_, toGraphicsButton_, helpButton_, quitButton_});
}

void GraphicsDataWindow::applyAppearance() {
    // The window's own colour is set first. The shared appearance and this window's individual
    // styles follow.
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    applySharedAppearance();
    styleWindowTitle(*titleLabel_, 18);
    styleDesignFrame(*fileFrame_);
    styleOptionCaption(*layersLabel_);
    styleOptionCaption(*loadsLabel_);
    inputFileBox_->setFont(arialBold(12));
    inputFileBox_->setAlignment(Qt::AlignCenter);
    styleCommandButton(*toGraphicsButton_);
}

void GraphicsDataWindow::load() {
    beginDataWindowLoad(*this, context_);
    setSharedCaptions();
    titleLabel_->setText(text(graphics::text::kGraphicsTitle));
    fileFrame_->setTitle(text(entry_text::kInputFile));
    toGraphicsButton_->setText(text(graphics::text::kToGraphics));
    fitCaptionToWidth(*layersLabel_, 11.25);
    fitCaptionToWidth(*loadsLabel_, 11.25);
    // Both options start unchecked, so neither new data nor import is chosen when the window
    // opens.
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    applyWorkflow(DataWorkflowEvent::WindowLoaded);
    // The counts' first captions reduce both grids to their header rows.
    setAllCounts(QStringLiteral("0"));
    inputFileBox_->setText(QString());
    clearGridHeaders();
    // Both grids end disabled, whatever the WindowLoaded step enabled.
    layerGrid()->setEnabled(false);
    loadGrid()->setEnabled(false);
}

void GraphicsDataWindow::onNewData() {
    // The workflow event comes first. The counts then go to 0, the name box gets the default name
    // and the headers are set. The working folder is entered last.
    applyWorkflow(DataWorkflowEvent::NewData);
    setAllCounts(QStringLiteral("0"));
    inputFileBox_->setText(QString::fromLatin1(graphics::kDefaultGraphicsName));
    setGridHeaders();
    data_entry::enterWorkingFolder(*this, workingFolder());
}

void GraphicsDataWindow::onImportFromFile() {
    // Unlike New data, the counts and name box are reset before the workflow event here, and the
    // name box stays empty.
    setAllCounts(QStringLiteral("0"));
    inputFileBox_->setText(QString());
    applyWorkflow(DataWorkflowEvent::ImportFromFile);
    setGridHeaders();
}

void GraphicsDataWindow::onClearForm() {
    // Clear form returns the window to its loaded state: no option chosen, counts 0, empty name
    // and the grids reduced to their headers.
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    applyWorkflow(DataWorkflowEvent::ClearForm);
    setAllCounts(QStringLiteral("0"));
    inputFileBox_->setText(QString());
    // A scroll bar that leaves another value writes " 0" into its count.
    setAllCountScrolls(0);
    clearGridHeaders();
}

void GraphicsDataWindow::onToGraphics() {
    // Nothing happens when the context has no graphics-window provider or the provider returns
    // null.
    if (QWidget* next = context_.graphicsWindow ? context_.graphicsWindow() : nullptr) goForward(*this, *next);
}

void GraphicsDataWindow::returnFromGraphics(bool unlockInputs) {
    // The answer given in the graphics window picks the event that decides whether the inputs
    // unlock. The window is then shown and brought to the front.
    applyWorkflow(unlockInputs ? DataWorkflowEvent::GraphicsAnsweredYes : DataWorkflowEvent::GraphicsAnsweredNo);
    showAndRaise(*this);
}

ControlGroups<DataWorkflowControl> GraphicsDataWindow::workflowControls() const {
    // This window adds its to-graphics button and its name box to the control groups.
    return workflowGroups<DataWorkflowControl>(toGraphicsButton_, {inputFileBox_});
}

graphics::DataWorkflowState GraphicsDataWindow::workflowState() const {
    // Reads the current enabling back from the same control groups that applyWorkflow writes to.
    return enablingOfControls<DataWorkflowControl>(workflowControls());
}

void GraphicsDataWindow::applyWorkflow(DataWorkflowEvent event) {
    applyEnablingStepToControls(workflowControls(), graphics::workflowStep(event));
}

void GraphicsDataWindow::applySharedStep(SharedStep step) {
    // By SharedStep: OPEN FILE's question answered No, Yes; SAVE DATA declined, failed (a new name or
    // another try follows DATA OK!), written.
    static constexpr DataWorkflowEvent kEvents[] = {
        DataWorkflowEvent::OpenFileAnsweredNo, DataWorkflowEvent::OpenFileAnsweredYes,
        DataWorkflowEvent::SaveNotWritten, DataWorkflowEvent::SaveNotWritten, DataWorkflowEvent::SaveWritten};
    // The array is indexed by the SharedStep value, so its entries must follow SharedStep's order;
    // a step with a larger value would read past it.
    applyWorkflow(kEvents[static_cast<std::size_t>(step)]);
}

}  // namespace torvi
