#include "frontend/analysis/analysis_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"

namespace torvi {

using analysis::WorkflowControl;
using analysis::WorkflowEvent;
using data_entry::DataGrid;
namespace entry_text = data_entry::text;

namespace {

constexpr DataGrid kAllGrids[] = {DataGrid::Layers, DataGrid::Loads, DataGrid::Points};

}  // namespace

AnalysisWindow::AnalysisWindow(AnalysisWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(12000, 9000);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::createControls() {
    addDesignedControls();
    setUpCountScrolls();
    for (DataGrid g : kAllGrids) {
        grid(g).setCols(data_entry::dataColumnCount(g) + 1);
        grid(g).setRows(1);
    }
    // The busy box shows over the grids while the solver runs.
    busyBox_->raise();
    setKeyboardOrder();

    editors_ = new GridEditorHolder(this);
    for (FlexGrid* g : {layerGrid_, loadGrid_, pointGrid_}) editors_->trackGrid(g);
}

void AnalysisWindow::addDesignedControls() {
    titleLabel_ = addControl<QLabel>("titleLabel", {0, 60, 11655, 495});
    dataFrame_ = addControl<QGroupBox>("dataFrame", {300, 600, 2895, 1875});
    newDataOption_ = addControl<QRadioButton>("newDataOption", {120, 360, 2655, 375}, dataFrame_);
    importFromFileOption_ = addControl<QRadioButton>("importFromFileOption", {120, 780, 2655, 375}, dataFrame_);
    openFileButton_ = addControl<QPushButton>("openFileButton", {360, 1260, 2295, 375}, dataFrame_);
    countsFrame_ = addControl<QGroupBox>("countsFrame", {3300, 600, 4575, 1875});
    layersLabel_ = addControl<QLabel>("layersLabel", {120, 660, 1275, 255}, countsFrame_);
    loadsLabel_ = addControl<QLabel>("loadsLabel", {1620, 660, 1275, 255}, countsFrame_);
    pointsLabel_ = addControl<QLabel>("pointsLabel", {3120, 660, 1275, 255}, countsFrame_);
    layerCountBox_ = addControl<QLabel>("layerCountBox", {120, 960, 1035, 375}, countsFrame_);
    loadCountBox_ = addControl<QLabel>("loadCountBox", {1620, 960, 1035, 375}, countsFrame_);
    pointCountBox_ = addControl<QLabel>("pointCountBox", {3120, 960, 1035, 375}, countsFrame_);
    layerCountScroll_ = addControl<QScrollBar>("layerCountScroll", {1140, 960, 255, 375}, countsFrame_);
    loadCountScroll_ = addControl<QScrollBar>("loadCountScroll", {2640, 960, 255, 375}, countsFrame_);
    pointCountScroll_ = addControl<QScrollBar>("pointCountScroll", {4140, 960, 255, 375}, countsFrame_);
    filesFrame_ = addControl<QGroupBox>("filesFrame", {7980, 600, 3915, 1875});
    inputFileLabel_ = addControl<QLabel>("inputFileLabel", {1560, 360, 735, 225}, filesFrame_);
    inputFileBox_ = addControl<QLineEdit>("inputFileBox", {120, 660, 3615, 285}, filesFrame_);
    resultsFileLabel_ = addControl<QLabel>("resultsFileLabel", {660, 1080, 735, 225}, filesFrame_);
    principalFileLabel_ = addControl<QLabel>("principalFileLabel", {2520, 1080, 855, 225}, filesFrame_);
    resultsFileBox_ = addControl<QLineEdit>("resultsFileBox", {120, 1380, 1815, 300}, filesFrame_);
    principalFileBox_ = addControl<QLineEdit>("principalFileBox", {2100, 1380, 1695, 300}, filesFrame_);
    layersFrame_ = addControl<QGroupBox>("layersFrame", {300, 2580, 11595, 1755});
    layerGrid_ = addControl<FlexGrid>("layerGrid", {120, 360, 11355, 1305}, layersFrame_, ControlKind::Grid);
    loadsFrame_ = addControl<QGroupBox>("loadsFrame", {300, 4440, 11595, 1515});
    loadGrid_ = addControl<FlexGrid>("loadGrid", {120, 360, 11355, 1035}, loadsFrame_, ControlKind::Grid);
    pointsFrame_ = addControl<QGroupBox>("pointsFrame", {300, 6060, 11595, 2235});
    pointGrid_ = addControl<FlexGrid>("pointGrid", {120, 300, 11355, 1815}, pointsFrame_, ControlKind::Grid);
    busyBox_ = addControl<QLabel>("busyBox", {3600, 4860, 6615, 735}, nullptr, ControlKind::TextBox);
    previousButton_ = addControl<QPushButton>("previousButton", {240, 8460, 1275, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {1620, 8460, 1995, 375});
    dataOkButton_ = addControl<QPushButton>("dataOkButton", {3720, 8460, 2055, 375});
    saveDataButton_ = addControl<QPushButton>("saveDataButton", {5880, 8460, 2415, 375});
    analyzeButton_ = addControl<QPushButton>("analyzeButton", {8400, 8460, 1335, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {9840, 8460, 975, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {10920, 8460, 915, 375});
}

void AnalysisWindow::setUpCountScrolls() {
    for (DataGrid g : kAllGrids) {
        QScrollBar& s = countScroll(g);
        s.setOrientation(Qt::Vertical);
        s.setSingleStep(1);
        s.setPageStep(1);
        // In the keyboard order: the arrow, Page and Home/End keys move it (Down raises the count).
        s.setFocusPolicy(Qt::StrongFocus);
        s.setValue(0);
        s.setEnabled(false);
    }
    for (DataGrid g : kAllGrids) countScroll(g).setRange(0, data_entry::maxCount(g));
}

void AnalysisWindow::setKeyboardOrder() {
    // The options, OPEN FILE, the scroll bars, the grids, the buttons from left to right, then the name
    // boxes from right to left.
    QWidget* order[] = {newDataOption_,    importFromFileOption_, openFileButton_,  layerCountScroll_,
                        loadCountScroll_,  pointCountScroll_,     layerGrid_,       loadGrid_,
                        pointGrid_,        previousButton_,       clearFormButton_, dataOkButton_,
                        saveDataButton_,   analyzeButton_,        helpButton_,      quitButton_,
                        principalFileBox_, resultsFileBox_,       inputFileBox_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void AnalysisWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, true);
    styleWindowTitle(*titleLabel_, 20.25);
    for (QGroupBox* f : {dataFrame_, countsFrame_, layersFrame_, loadsFrame_, pointsFrame_}) styleDesignFrame(*f);
    styleDesignFrame(*filesFrame_, Qt::red);
    styleOptionCaption(*newDataOption_);
    styleOptionCaption(*importFromFileOption_);
    for (QLabel* l :
         {layersLabel_, loadsLabel_, pointsLabel_, inputFileLabel_, resultsFileLabel_, principalFileLabel_}) {
        l->setFont(designFont(11.25, true));
        l->setAlignment(Qt::AlignCenter);
        setDesignColor(*l, QPalette::WindowText, Qt::black);
    }
    for (QLabel* l : {layerCountBox_, loadCountBox_, pointCountBox_})
        styleCountBox(*l, palette().color(QPalette::Base));
    for (QLineEdit* t : {inputFileBox_, resultsFileBox_, principalFileBox_}) {
        t->setFont(designFont(12, true));
        t->setAlignment(Qt::AlignCenter);
    }
    for (FlexGrid* g : {layerGrid_, loadGrid_, pointGrid_}) {
        g->setFont(designFont(9.75, true));
        setDesignColor(*g, QPalette::WindowText, Qt::black);
    }
    busyBox_->setFont(designFont(36, true));
    busyBox_->setAlignment(Qt::AlignCenter);
    busyBox_->setFrameShape(QFrame::Box);
    setDesignColor(*busyBox_, QPalette::Window, Qt::white);
    setDesignColor(*busyBox_, QPalette::WindowText, Qt::black);
    for (QPushButton* b : {openFileButton_, previousButton_, clearFormButton_, dataOkButton_, saveDataButton_,
                           analyzeButton_, helpButton_, quitButton_})
        styleCommandButton(*b);
}

void AnalysisWindow::connectSignals() {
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
    connect(analyzeButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onAnalyze(); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
    connect(layerCountScroll_, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onCountScrolled(DataGrid::Layers, v); }); });
    connect(loadCountScroll_, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onCountScrolled(DataGrid::Loads, v); }); });
    connect(pointCountScroll_, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onCountScrolled(DataGrid::Points, v); }); });
}

void AnalysisWindow::load() {
    beginDataWindowLoad(*this, context_);
    setCaptions();
    busyBox_->hide();
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    clearGridHeaders();
    applyWorkflow(WorkflowEvent::WindowLoaded);
}

void AnalysisWindow::setCaptions() {
    titleLabel_->setText(text(analysis::text::kAnalysisTitle));
    dataFrame_->setTitle(text(entry_text::kDataFrame));
    newDataOption_->setText(text(entry_text::kNewData));
    importFromFileOption_->setText(text(entry_text::kImportFromFile));
    openFileButton_->setText(text(entry_text::kOpenFile));
    countsFrame_->setTitle(text(entry_text::kCountsFrame));
    layersLabel_->setText(text(entry_text::kLayers));
    loadsLabel_->setText(text(entry_text::kLoads));
    pointsLabel_->setText(text(analysis::text::kPoints));
    layersFrame_->setTitle(text(entry_text::kLayerPropertiesFrame));
    loadsFrame_->setTitle(text(entry_text::kLoadCharacteristicsFrame));
    pointsFrame_->setTitle(text(analysis::text::kPointsFrame));
    filesFrame_->setTitle(text(analysis::text::kFilesFrame));
    inputFileLabel_->setText(text(entry_text::kInputFile));
    resultsFileLabel_->setText(text(analysis::text::kResults));
    principalFileLabel_->setText(text(analysis::text::kPrincipalValues));
    previousButton_->setText(text(entry_text::kPrevious));
    clearFormButton_->setText(text(entry_text::kClearForm));
    dataOkButton_->setText(text(entry_text::kDataOk));
    saveDataButton_->setText(text(entry_text::kSaveData));
    analyzeButton_->setText(text(analysis::text::kAnalyze));
    helpButton_->setText(text(entry_text::kHelp));
    quitButton_->setText(text(entry_text::kQuit));
    for (QLabel* l : {layersLabel_, loadsLabel_, pointsLabel_, inputFileLabel_, resultsFileLabel_, principalFileLabel_})
        fitCaptionToWidth(*l, 11.25);
}

QString AnalysisWindow::workingFolder() const { return context_.shownWorkingFolder(); }

int AnalysisWindow::unitSystem() const { return context_.chosenUnitSystem(); }

GridCellEditor* AnalysisWindow::cellEditor() const { return editors_->editor(); }

data_entry::Language AnalysisWindow::language() const { return data_entry::windowLanguage(*this); }

QString AnalysisWindow::failureMessage(data_entry::Failure failure, const std::string& detail) const {
    return data_entry::windowFailureMessage(*this, failure, detail);
}

void AnalysisWindow::setNameBoxes(const QString& input, const QString& results, const QString& principal) {
    inputFileBox_->setText(input);
    resultsFileBox_->setText(results);
    principalFileBox_->setText(principal);
}

void AnalysisWindow::onNewData() {
    layerCountScroll_->setEnabled(true);
    loadCountScroll_->setEnabled(true);
    pointCountScroll_->setEnabled(true);
    for (QScrollBar* s : {layerCountScroll_, loadCountScroll_, pointCountScroll_}) s->setValue(0);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString::fromLatin1(analysis::kDefaultInputName), QString::fromLatin1(analysis::kDefaultResultsName),
                 QString::fromLatin1(analysis::kDefaultPrincipalName));
    applyWorkflow(WorkflowEvent::NewData);
    setGridHeaders();
    // The solver inherits the working folder as its current directory.
    data_entry::enterWorkingFolder(*this, workingFolder());
}

void AnalysisWindow::onImportFromFile() {
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    applyWorkflow(WorkflowEvent::ImportFromFile);
    setGridHeaders();
}

void AnalysisWindow::onClearForm() {
    setOptionValue(*newDataOption_, false);
    setOptionValue(*importFromFileOption_, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    // The scroll bars go back to 0 while they are still enabled (their change sets the counts again).
    for (QScrollBar* s : {layerCountScroll_, loadCountScroll_, pointCountScroll_}) s->setValue(0);
    applyWorkflow(WorkflowEvent::ClearForm);
    clearGridHeaders();
}

void AnalysisWindow::onPrevious() { goToPreviousWindow(*this, context_); }

void AnalysisWindow::onHelp() { data_entry::showHelpContents(*this); }

ControlGroups<WorkflowControl> AnalysisWindow::workflowControls() const {
    return {{{newDataOption_, importFromFileOption_},
             {openFileButton_},
             {previousButton_},
             {clearFormButton_},
             {dataOkButton_},
             {saveDataButton_},
             {analyzeButton_},
             {helpButton_, quitButton_},
             {inputFileBox_, resultsFileBox_, principalFileBox_},
             {layerCountScroll_, loadCountScroll_, pointCountScroll_},
             {layerGrid_, loadGrid_, pointGrid_}}};
}

analysis::WorkflowState AnalysisWindow::workflowState() const {
    return enablingOfControls<WorkflowControl>(workflowControls());
}

void AnalysisWindow::setWorkflowState(const analysis::WorkflowState& s) { enableControls(workflowControls(), s); }

void AnalysisWindow::applyWorkflow(WorkflowEvent event) {
    applyEnablingStepToControls(workflowControls(), analysis::workflowStep(event));
}

}  // namespace torvi
