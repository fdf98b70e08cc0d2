#include "frontend/analysis/analysis_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/data_entry/failure_texts.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/data_entry/data_window_steps.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/dialogs/message_box.h"

namespace torvi {

using analysis::WorkflowControl;
using analysis::WorkflowEvent;

AnalysisWindow::AnalysisWindow(AnalysisWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)), viewer_([this] { return new ResultViewer(*this); }) {
    setDesignClientSize(12000, 9000);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::createControls() {
    Label1 = addControl<QLabel>("Label1", {0, 60, 11655, 495});
    Frame1 = addControl<QGroupBox>("Frame1", {300, 600, 2895, 1875});
    Option1 = addControl<QRadioButton>("Option1", {120, 360, 2655, 375}, Frame1);
    Option2 = addControl<QRadioButton>("Option2", {120, 780, 2655, 375}, Frame1);
    Command1 = addControl<QPushButton>("Command1", {360, 1260, 2295, 375}, Frame1);
    Frame2 = addControl<QGroupBox>("Frame2", {3300, 600, 4575, 1875});
    Label2 = addControl<QLabel>("Label2", {120, 660, 1275, 255}, Frame2);
    Label3 = addControl<QLabel>("Label3", {1620, 660, 1275, 255}, Frame2);
    Label4 = addControl<QLabel>("Label4", {3120, 660, 1275, 255}, Frame2);
    Label7 = addControl<QLabel>("Label7", {120, 960, 1035, 375}, Frame2);
    Label8 = addControl<QLabel>("Label8", {1620, 960, 1035, 375}, Frame2);
    Label9 = addControl<QLabel>("Label9", {3120, 960, 1035, 375}, Frame2);
    VScroll1 = addControl<QScrollBar>("VScroll1", {1140, 960, 255, 375}, Frame2);
    VScroll2 = addControl<QScrollBar>("VScroll2", {2640, 960, 255, 375}, Frame2);
    VScroll3 = addControl<QScrollBar>("VScroll3", {4140, 960, 255, 375}, Frame2);
    Frame6 = addControl<QGroupBox>("Frame6", {7980, 600, 3915, 1875});
    Label5 = addControl<QLabel>("Label5", {1560, 360, 735, 225}, Frame6);
    Text7 = addControl<QLineEdit>("Text7", {120, 660, 3615, 285}, Frame6);
    Label6 = addControl<QLabel>("Label6", {660, 1080, 735, 225}, Frame6);
    Label10 = addControl<QLabel>("Label10", {2520, 1080, 855, 225}, Frame6);
    Text8 = addControl<QLineEdit>("Text8", {120, 1380, 1815, 300}, Frame6);
    Text1 = addControl<QLineEdit>("Text1", {2100, 1380, 1695, 300}, Frame6);
    Frame3 = addControl<QGroupBox>("Frame3", {300, 2580, 11595, 1755});
    MSFlexGrid1 = addControl<FlexGrid>("MSFlexGrid1", {120, 360, 11355, 1305}, Frame3, ControlKind::Grid);
    Frame4 = addControl<QGroupBox>("Frame4", {300, 4440, 11595, 1515});
    MSFlexGrid2 = addControl<FlexGrid>("MSFlexGrid2", {120, 360, 11355, 1035}, Frame4, ControlKind::Grid);
    Frame5 = addControl<QGroupBox>("Frame5", {300, 6060, 11595, 2235});
    MSFlexGrid3 = addControl<FlexGrid>("MSFlexGrid3", {120, 300, 11355, 1815}, Frame5, ControlKind::Grid);
    Text9 = addControl<QLabel>("Text9", {3600, 4860, 6615, 735}, nullptr, ControlKind::TextBox);
    Command3 = addControl<QPushButton>("Command3", {240, 8460, 1275, 375});
    Command4 = addControl<QPushButton>("Command4", {1620, 8460, 1995, 375});
    Command5 = addControl<QPushButton>("Command5", {3720, 8460, 2055, 375});
    Command6 = addControl<QPushButton>("Command6", {5880, 8460, 2415, 375});
    Command7 = addControl<QPushButton>("Command7", {8400, 8460, 1335, 375});
    Command8 = addControl<QPushButton>("Command8", {9840, 8460, 975, 375});
    Command9 = addControl<QPushButton>("Command9", {10920, 8460, 915, 375});

    for (QScrollBar* s : {VScroll1, VScroll2, VScroll3}) {
        s->setOrientation(Qt::Vertical);
        s->setSingleStep(1);
        s->setPageStep(1);
        // In the keyboard order: the arrow, Page and Home/End keys move it (Down raises the count).
        s->setFocusPolicy(Qt::StrongFocus);
        s->setValue(0);
        s->setEnabled(false);
    }
    VScroll1->setRange(0, data_entry::maxCount(data_entry::DataGrid::Layers));
    VScroll2->setRange(0, data_entry::maxCount(data_entry::DataGrid::Loads));
    VScroll3->setRange(0, data_entry::maxCount(data_entry::DataGrid::Points));
    const data_entry::DataGrid grids[] = {data_entry::DataGrid::Layers, data_entry::DataGrid::Loads,
                                        data_entry::DataGrid::Points};
    for (data_entry::DataGrid g : grids) {
        grid(g).setCols(data_entry::dataColumnCount(g) + 1);
        grid(g).setRows(1);
    }
    // The busy box shows over the grids while the solver runs.
    Text9->raise();

    // Keyboard order: the options, OPEN FILE, the scroll bars, the grids, the buttons from left to
    // right, then the name boxes from right to left.
    QWidget* order[] = {Option1,  Option2,  Command1, VScroll1, VScroll2, VScroll3, MSFlexGrid1,
                        MSFlexGrid2, MSFlexGrid3, Command3, Command4, Command5, Command6, Command7,
                        Command8, Command9, Text1,    Text8,    Text7};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    editors_ = new GridEditorHolder(this);
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) editors_->trackGrid(g);
}

void AnalysisWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, true);
    styleWindowTitle(*Label1, 20.25);
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5}) styleDesignFrame(*f);
    styleDesignFrame(*Frame6, Qt::red);
    styleOptionCaption(*Option1);
    styleOptionCaption(*Option2);
    for (QLabel* l : {Label2, Label3, Label4, Label5, Label6, Label10}) {
        l->setFont(designFont(11.25, true));
        l->setAlignment(Qt::AlignCenter);
        setDesignColor(*l, QPalette::WindowText, Qt::black);
    }
    for (QLabel* l : {Label7, Label8, Label9}) styleCountBox(*l, palette().color(QPalette::Base));
    for (QLineEdit* t : {Text7, Text8, Text1}) {
        t->setFont(designFont(12, true));
        t->setAlignment(Qt::AlignCenter);
    }
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
        g->setFont(designFont(9.75, true));
        setDesignColor(*g, QPalette::WindowText, Qt::black);
    }
    Text9->setFont(designFont(36, true));
    Text9->setAlignment(Qt::AlignCenter);
    Text9->setFrameShape(QFrame::Box);
    setDesignColor(*Text9, QPalette::Window, Qt::white);
    setDesignColor(*Text9, QPalette::WindowText, Qt::black);
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8, Command9})
        styleCommandButton(*b);
}

void AnalysisWindow::connectSignals() {
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onNewData(); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onImportFromFile(); });
    });
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onOpenFile(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onPrevious(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onClearForm(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onDataOk(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onSaveData(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onAnalyze(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connect(Command9, &QPushButton::clicked, this, [] { endProgram(); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onScrollChanged(data_entry::DataGrid::Layers, v); }); });
    connect(VScroll2, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onScrollChanged(data_entry::DataGrid::Loads, v); }); });
    connect(VScroll3, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onScrollChanged(data_entry::DataGrid::Points, v); }); });
}

void AnalysisWindow::load() {
    beginDataWindowLoad(*this, context_);
    setCaptions();
    Text9->hide();
    setOptionValue(*Option1, false);
    setOptionValue(*Option2, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    ClearGridHeaders();
    setWorkflowState(analysis::loadedWorkflowState());
}

void AnalysisWindow::setCaptions() {
    Label1->setText(text(14));
    Frame1->setTitle(text(15));
    Option1->setText(text(16));
    Option2->setText(text(17));
    Command1->setText(text(18));
    Frame2->setTitle(text(19));
    Label2->setText(text(20));
    Label3->setText(text(21));
    Label4->setText(text(22));
    Frame3->setTitle(text(23));
    Frame4->setTitle(text(24));
    Frame5->setTitle(text(25));
    Frame6->setTitle(text(26));
    Label5->setText(text(27));
    Label6->setText(text(158));
    Label10->setText(text(159));
    Command3->setText(text(30));
    Command4->setText(text(31));
    Command5->setText(text(32));
    Command6->setText(text(33));
    Command7->setText(text(34));
    Command8->setText(text(35));
    Command9->setText(text(36));
    for (QLabel* l : {Label2, Label3, Label4, Label5, Label6, Label10}) fitCaptionToWidth(*l, 11.25);
}

QString AnalysisWindow::workingFolder() const { return context_.shownWorkingFolder(); }

int AnalysisWindow::unitSystem() const { return context_.chosenUnitSystem(); }

GridCellEditor* AnalysisWindow::cellEditor() const { return editors_->editor(); }

data_entry::Language AnalysisWindow::language() const { return data_entry::windowLanguage(*this); }

QString AnalysisWindow::failureMessage(data_entry::Failure failure, const std::string& detail) const {
    return data_entry::windowFailureMessage(*this, failure, detail);
}

void AnalysisWindow::setNameBoxes(const QString& input, const QString& results, const QString& principal) {
    Text7->setText(input);
    Text8->setText(results);
    Text1->setText(principal);
}

void AnalysisWindow::onNewData() {
    VScroll1->setEnabled(true);
    VScroll2->setEnabled(true);
    VScroll3->setEnabled(true);
    for (QScrollBar* s : {VScroll1, VScroll2, VScroll3}) s->setValue(0);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString::fromLatin1(data_entry::kDefaultInputName),
                 QString::fromLatin1(data_entry::kDefaultResultsName),
                 QString::fromLatin1(data_entry::kDefaultPrincipalName));
    applyWorkflow(WorkflowEvent::NewData);
    SetGridHeaders();
    // The solver inherits the working folder as its current directory.
    data_entry::enterWorkingFolder(*this, workingFolder());
}

void AnalysisWindow::onImportFromFile() {
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    applyWorkflow(WorkflowEvent::ImportFromFile);
    SetGridHeaders();
}

void AnalysisWindow::onClearForm() {
    setOptionValue(*Option1, false);
    setOptionValue(*Option2, false);
    setAllCounts(QStringLiteral("0"));
    setNameBoxes(QString(), QString(), QString());
    // The scroll bars go back to 0 while they are still enabled (their change sets the counts again).
    for (QScrollBar* s : {VScroll1, VScroll2, VScroll3}) s->setValue(0);
    applyWorkflow(WorkflowEvent::ClearForm);
    ClearGridHeaders();
}

void AnalysisWindow::onPrevious() { goToPreviousWindow(*this, context_); }

void AnalysisWindow::onHelp() { data_entry::showHelpContents(*this); }

ControlGroups<WorkflowControl> AnalysisWindow::workflowControls() const {
    return {{{Option1, Option2}, {Command1}, {Command3}, {Command4}, {Command5}, {Command6}, {Command7},
             {Command8, Command9}, {Text7, Text8, Text1}, {VScroll1, VScroll2, VScroll3},
             {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}}};
}

analysis::WorkflowState AnalysisWindow::workflowState() const {
    return enablingOfControls<WorkflowControl>(workflowControls());
}

void AnalysisWindow::setWorkflowState(const analysis::WorkflowState& s) { enableControls(workflowControls(), s); }

void AnalysisWindow::applyWorkflow(WorkflowEvent event) {
    std::optional<WorkflowControl> focus;
    setWorkflowState(analysis::applyWorkflowEvent(workflowState(), event, &focus));
    focusEnablingGroup(workflowControls(), focus);
}

}  // namespace torvi
