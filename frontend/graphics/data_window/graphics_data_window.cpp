#include "frontend/graphics/data_window/graphics_data_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_text_ids.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/window_layer/close_command.h"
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

GraphicsDataWindow::GraphicsDataWindow(GraphicsDataWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(10410, 8580);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

GraphicsDataWindow::~GraphicsDataWindow() = default;

void GraphicsDataWindow::createControls() {
    addDesignedControls();
    setUpCountScrolls();
    layerGrid_->setCols(data_entry::dataColumnCount(DataGrid::Layers) + 1);
    loadGrid_->setCols(data_entry::dataColumnCount(DataGrid::Loads) + 1);
    // The design's one data row, which the set-up removes.
    layerGrid_->setRows(2);
    loadGrid_->setRows(2);
    setKeyboardOrder();

    editors_ = new GridEditorHolder(this);
    for (FlexGrid* g : {layerGrid_, loadGrid_}) editors_->trackGrid(g);
}

void GraphicsDataWindow::addDesignedControls() {
    titleLabel_ = addControl<QLabel>("titleLabel", {240, 120, 9375, 495});
    dataFrame_ = addControl<QGroupBox>("dataFrame", {240, 600, 3255, 1815});
    newDataOption_ = addControl<QRadioButton>("newDataOption", {240, 360, 2175, 375}, dataFrame_);
    importFromFileOption_ = addControl<QRadioButton>("importFromFileOption", {240, 720, 2535, 375}, dataFrame_);
    openFileButton_ = addControl<QPushButton>("openFileButton", {480, 1200, 1695, 375}, dataFrame_);
    countsFrame_ = addControl<QGroupBox>("countsFrame", {3720, 600, 4215, 1815});
    layersLabel_ = addControl<QLabel>("layersLabel", {240, 720, 1335, 255}, countsFrame_);
    layerCountBox_ = addControl<QLabel>("layerCountBox", {240, 960, 1335, 375}, countsFrame_);
    layerCountScroll_ = addControl<QScrollBar>("layerCountScroll", {1560, 960, 255, 375}, countsFrame_);
    loadsLabel_ = addControl<QLabel>("loadsLabel", {2160, 720, 1455, 255}, countsFrame_);
    loadCountBox_ = addControl<QLabel>("loadCountBox", {2160, 960, 1455, 375}, countsFrame_);
    loadCountScroll_ = addControl<QScrollBar>("loadCountScroll", {3600, 960, 255, 375}, countsFrame_);
    fileFrame_ = addControl<QGroupBox>("fileFrame", {8160, 600, 2055, 1815});
    inputFileBox_ = addControl<QLineEdit>("inputFileBox", {120, 960, 1815, 345}, fileFrame_);
    layersFrame_ = addControl<QGroupBox>("layersFrame", {240, 2640, 9975, 2535});
    layerGrid_ = addControl<FlexGrid>("layerGrid", {120, 360, 9735, 2055}, layersFrame_, ControlKind::Grid);
    loadsFrame_ = addControl<QGroupBox>("loadsFrame", {240, 5400, 9975, 2535});
    loadGrid_ = addControl<FlexGrid>("loadGrid", {120, 360, 9735, 2055}, loadsFrame_, ControlKind::Grid);
    previousButton_ = addControl<QPushButton>("previousButton", {240, 8040, 1095, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {1560, 8040, 1335, 375});
    dataOkButton_ = addControl<QPushButton>("dataOkButton", {3120, 8040, 1575, 375});
    saveDataButton_ = addControl<QPushButton>("saveDataButton", {4920, 8040, 1455, 375});
    toGraphicsButton_ = addControl<QPushButton>("toGraphicsButton", {6600, 8040, 1575, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {8280, 8040, 855, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {9360, 8040, 855, 375});
}

void GraphicsDataWindow::setUpCountScrolls() {
    for (QScrollBar* s : {layerCountScroll_, loadCountScroll_}) {
        s->setOrientation(Qt::Vertical);
        s->setRange(0, graphics::kMaxGraphicsLayers);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(0);
        s->setEnabled(false);
        // The counts can be set from the keyboard too.
        s->setFocusPolicy(Qt::StrongFocus);
    }
    loadCountScroll_->setRange(0, graphics::kMaxGraphicsLoads);
}

void GraphicsDataWindow::setKeyboardOrder() {
    // The options, OPEN FILE, the scroll bars, the name box, the grids, the buttons.
    QWidget* order[] = {newDataOption_,    importFromFileOption_, openFileButton_, layerCountScroll_,
                        loadCountScroll_,  inputFileBox_,         layerGrid_,      loadGrid_,
                        previousButton_,   clearFormButton_,      dataOkButton_,   saveDataButton_,
                        toGraphicsButton_, helpButton_,           quitButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void GraphicsDataWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, true);
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    styleWindowTitle(*titleLabel_, 18);
    for (QGroupBox* f : {dataFrame_, countsFrame_, layersFrame_, loadsFrame_, fileFrame_}) styleDesignFrame(*f);
    for (QWidget* w : {static_cast<QWidget*>(newDataOption_), static_cast<QWidget*>(importFromFileOption_),
                       static_cast<QWidget*>(layersLabel_), static_cast<QWidget*>(loadsLabel_)})
        styleOptionCaption(*w);
    for (QLabel* l : {layerCountBox_, loadCountBox_}) styleCountBox(*l, palette().color(QPalette::Base));
    inputFileBox_->setFont(arialBold(12));
    inputFileBox_->setAlignment(Qt::AlignCenter);
    for (FlexGrid* g : {layerGrid_, loadGrid_}) {
        g->setFont(designFont(9.75, true));
        setDesignColor(*g, QPalette::Text, Qt::black);
    }
    for (QPushButton* b : {openFileButton_, previousButton_, clearFormButton_, dataOkButton_, saveDataButton_,
                           toGraphicsButton_, helpButton_, quitButton_})
        styleCommandButton(*b);
}

void GraphicsDataWindow::connectSignals() {
    connect(newDataOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onNewData(); });
    });
    connect(importFromFileOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onImportFromFile(); });
    });
    connect(openFileButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onOpenFile(); }); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onPrevious(); }); });
    connect(clearFormButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onClearForm(); }); });
    connect(dataOkButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onDataOk(); }); });
    connect(saveDataButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onSaveData(); }); });
    connect(toGraphicsButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onToGraphics(); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
    connect(layerCountScroll_, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onCountScrolled(DataGrid::Layers, v); }); });
    connect(loadCountScroll_, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onCountScrolled(DataGrid::Loads, v); }); });
}

void GraphicsDataWindow::load() {
    beginDataWindowLoad(*this, context_);
    setCaptions();
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    applyWorkflow(DataWorkflowEvent::WindowLoaded);
    // The counts' first captions reduce both grids to their header rows.
    setCountCaption(DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(DataGrid::Loads, QStringLiteral("0"));
    inputFileBox_->setText(QString());
    clearGridHeaders();
    layerGrid_->setEnabled(false);
    loadGrid_->setEnabled(false);
}

void GraphicsDataWindow::setCaptions() {
    titleLabel_->setText(text(graphics::text::kGraphicsTitle));
    dataFrame_->setTitle(text(entry_text::kDataFrame));
    newDataOption_->setText(text(entry_text::kNewData));
    importFromFileOption_->setText(text(entry_text::kImportFromFile));
    openFileButton_->setText(text(entry_text::kOpenFile));
    countsFrame_->setTitle(text(entry_text::kCountsFrame));
    layersLabel_->setText(text(entry_text::kLayers));
    loadsLabel_->setText(text(entry_text::kLoads));
    layersFrame_->setTitle(text(entry_text::kLayerPropertiesFrame));
    loadsFrame_->setTitle(text(entry_text::kLoadCharacteristicsFrame));
    fileFrame_->setTitle(text(entry_text::kInputFile));
    previousButton_->setText(text(entry_text::kPrevious));
    clearFormButton_->setText(text(entry_text::kClearForm));
    dataOkButton_->setText(text(entry_text::kDataOk));
    saveDataButton_->setText(text(entry_text::kSaveData));
    toGraphicsButton_->setText(text(graphics::text::kToGraphics));
    helpButton_->setText(text(entry_text::kHelp));
    quitButton_->setText(text(entry_text::kQuit));
    fitCaptionToWidth(*layersLabel_, 11.25);
    fitCaptionToWidth(*loadsLabel_, 11.25);
}

QString GraphicsDataWindow::workingFolder() const { return context_.shownWorkingFolder(); }

int GraphicsDataWindow::unitSystem() const { return context_.chosenUnitSystem(); }

data_entry::Language GraphicsDataWindow::language() const { return data_entry::windowLanguage(*this); }

GridCellEditor* GraphicsDataWindow::cellEditor() const { return editors_->editor(); }

QString GraphicsDataWindow::failureMessage(data_entry::Failure failure, const std::string& detail) const {
    return data_entry::windowFailureMessage(*this, failure, detail);
}

void GraphicsDataWindow::onNewData() {
    applyWorkflow(DataWorkflowEvent::NewData);
    setCountCaption(DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(DataGrid::Loads, QStringLiteral("0"));
    inputFileBox_->setText(QString::fromLatin1(graphics::kDefaultGraphicsName));
    setGridHeaders();
    data_entry::enterWorkingFolder(*this, workingFolder());
}

void GraphicsDataWindow::onImportFromFile() {
    setCountCaption(DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(DataGrid::Loads, QStringLiteral("0"));
    inputFileBox_->setText(QString());
    applyWorkflow(DataWorkflowEvent::ImportFromFile);
    setGridHeaders();
}

void GraphicsDataWindow::onClearForm() {
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    applyWorkflow(DataWorkflowEvent::ClearForm);
    setCountCaption(DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(DataGrid::Loads, QStringLiteral("0"));
    inputFileBox_->setText(QString());
    // A scroll bar that leaves another value writes " 0" into its count.
    layerCountScroll_->setValue(0);
    loadCountScroll_->setValue(0);
    clearGridHeaders();
}

void GraphicsDataWindow::onPrevious() { goToPreviousWindow(*this, context_); }

void GraphicsDataWindow::onToGraphics() {
    if (QWidget* next = context_.graphicsWindow ? context_.graphicsWindow() : nullptr) goForward(*this, *next);
}

void GraphicsDataWindow::onHelp() { data_entry::showHelpContents(*this); }

void GraphicsDataWindow::returnFromGraphics(bool unlockInputs) {
    applyWorkflow(unlockInputs ? DataWorkflowEvent::GraphicsAnsweredYes : DataWorkflowEvent::GraphicsAnsweredNo);
    showAndRaise(*this);
}

ControlGroups<DataWorkflowControl> GraphicsDataWindow::workflowControls() const {
    return {{{newDataOption_, importFromFileOption_},
             {openFileButton_},
             {previousButton_},
             {clearFormButton_},
             {dataOkButton_},
             {saveDataButton_},
             {toGraphicsButton_},
             {helpButton_, quitButton_},
             {inputFileBox_},
             {layerCountScroll_, loadCountScroll_},
             {layerGrid_, loadGrid_}}};
}

graphics::DataWorkflowState GraphicsDataWindow::workflowState() const {
    return enablingOfControls<DataWorkflowControl>(workflowControls());
}

void GraphicsDataWindow::applyWorkflow(DataWorkflowEvent event) {
    applyEnablingStepToControls(workflowControls(), graphics::workflowStep(event));
}

}  // namespace torvi
