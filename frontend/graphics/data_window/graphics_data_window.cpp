#include "frontend/graphics/data_window/graphics_data_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/data_entry/text_ids.h"
#include "frontend/graphics/data_window/graphics_text_ids.h"
#include "frontend/data_entry/data_window_steps.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

using graphics::DataControl;
using graphics::DataEvent;

GraphicsDataWindow::GraphicsDataWindow(GraphicsDataWindowContext context, QWidget* parent) : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(10410, 8580);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

GraphicsDataWindow::~GraphicsDataWindow() = default;

void GraphicsDataWindow::createControls() {
    Label1 = addControl<QLabel>("Label1", {240, 120, 9375, 495});
    Frame1 = addControl<QGroupBox>("Frame1", {240, 600, 3255, 1815});
    Option1 = addControl<QRadioButton>("Option1", {240, 360, 2175, 375}, Frame1);
    Option2 = addControl<QRadioButton>("Option2", {240, 720, 2535, 375}, Frame1);
    Command1 = addControl<QPushButton>("Command1", {480, 1200, 1695, 375}, Frame1);
    Frame2 = addControl<QGroupBox>("Frame2", {3720, 600, 4215, 1815});
    Label2 = addControl<QLabel>("Label2", {240, 720, 1335, 255}, Frame2);
    Label4 = addControl<QLabel>("Label4", {240, 960, 1335, 375}, Frame2);
    VScroll1 = addControl<QScrollBar>("VScroll1", {1560, 960, 255, 375}, Frame2);
    Label3 = addControl<QLabel>("Label3", {2160, 720, 1455, 255}, Frame2);
    Label5 = addControl<QLabel>("Label5", {2160, 960, 1455, 375}, Frame2);
    VScroll2 = addControl<QScrollBar>("VScroll2", {3600, 960, 255, 375}, Frame2);
    Frame5 = addControl<QGroupBox>("Frame5", {8160, 600, 2055, 1815});
    Text3 = addControl<QLineEdit>("Text3", {120, 960, 1815, 345}, Frame5);
    Frame3 = addControl<QGroupBox>("Frame3", {240, 2640, 9975, 2535});
    MSFlexGrid1 = addControl<FlexGrid>("MSFlexGrid1", {120, 360, 9735, 2055}, Frame3, ControlKind::Grid);
    Frame4 = addControl<QGroupBox>("Frame4", {240, 5400, 9975, 2535});
    MSFlexGrid2 = addControl<FlexGrid>("MSFlexGrid2", {120, 360, 9735, 2055}, Frame4, ControlKind::Grid);
    Command3 = addControl<QPushButton>("Command3", {240, 8040, 1095, 375});
    Command4 = addControl<QPushButton>("Command4", {1560, 8040, 1335, 375});
    Command5 = addControl<QPushButton>("Command5", {3120, 8040, 1575, 375});
    Command6 = addControl<QPushButton>("Command6", {4920, 8040, 1455, 375});
    Command7 = addControl<QPushButton>("Command7", {6600, 8040, 1575, 375});
    Command8 = addControl<QPushButton>("Command8", {8280, 8040, 855, 375});
    Command9 = addControl<QPushButton>("Command9", {9360, 8040, 855, 375});

    for (QScrollBar* s : {VScroll1, VScroll2}) {
        s->setOrientation(Qt::Vertical);
        s->setRange(0, graphics::kMaxGraphicsLayers);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(0);
        s->setEnabled(false);
        // The counts can be set from the keyboard too.
        s->setFocusPolicy(Qt::StrongFocus);
    }
    VScroll2->setRange(0, graphics::kMaxGraphicsLoads);
    MSFlexGrid1->setCols(data_entry::dataColumnCount(data_entry::DataGrid::Layers) + 1);
    MSFlexGrid2->setCols(data_entry::dataColumnCount(data_entry::DataGrid::Loads) + 1);
    // The design's one data row, which the set-up removes.
    MSFlexGrid1->setRows(2);
    MSFlexGrid2->setRows(2);

    // Keyboard order: the options, OPEN FILE, the scroll bars, the name box, the grids, the buttons.
    QWidget* order[] = {Option1,     Option2,  Command1, VScroll1, VScroll2, Text3,    MSFlexGrid1, MSFlexGrid2,
                        Command3,    Command4, Command5, Command6, Command7, Command8, Command9};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    editors_ = new GridEditorHolder(this);
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2}) editors_->trackGrid(g);
}

void GraphicsDataWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, true);
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    styleWindowTitle(*Label1, 18);
    for (QGroupBox* f : {Frame1, Frame2, Frame3, Frame4, Frame5}) styleDesignFrame(*f);
    for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3)})
        styleOptionCaption(*w);
    for (QLabel* l : {Label4, Label5}) styleCountBox(*l, palette().color(QPalette::Base));
    Text3->setFont(arialBold(12));
    Text3->setAlignment(Qt::AlignCenter);
    for (FlexGrid* g : {MSFlexGrid1, MSFlexGrid2}) {
        g->setFont(designFont(9.75, true));
        setDesignColor(*g, QPalette::Text, Qt::black);
    }
    for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8, Command9})
        styleCommandButton(*b);
}

void GraphicsDataWindow::connectSignals() {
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
    connect(Command7, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onToGraphics(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connect(Command9, &QPushButton::clicked, this, [] { endProgram(); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onScrollChanged(data_entry::DataGrid::Layers, v); }); });
    connect(VScroll2, &QScrollBar::valueChanged, this,
            [this](int v) { runGuarded(this, [&] { onScrollChanged(data_entry::DataGrid::Loads, v); }); });
}

void GraphicsDataWindow::load() {
    beginDataWindowLoad(*this, context_);
    setCaptions();
    setOptionValue(*Option1, false);
    setOptionValue(*Option2, false);
    applyWorkflow(DataEvent::WindowLoaded);
    // The counts' first captions reduce both grids to their header rows.
    setCountCaption(data_entry::DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(data_entry::DataGrid::Loads, QStringLiteral("0"));
    Text3->setText(QString());
    clearGridHeaders();
    MSFlexGrid1->setEnabled(false);
    MSFlexGrid2->setEnabled(false);
}

void GraphicsDataWindow::setCaptions() {
    Label1->setText(text(graphics::text::kGraphicsTitle));
    Frame1->setTitle(text(15));
    Option1->setText(text(16));
    Option2->setText(text(17));
    Command1->setText(text(18));
    Frame2->setTitle(text(19));
    Label2->setText(text(20));
    Label3->setText(text(21));
    Frame3->setTitle(text(23));
    Frame4->setTitle(text(24));
    Frame5->setTitle(text(27));
    Command3->setText(text(30));
    Command4->setText(text(31));
    Command5->setText(text(32));
    Command6->setText(text(33));
    Command7->setText(text(graphics::text::kToGraphics));
    Command8->setText(text(35));
    Command9->setText(text(36));
    fitCaptionToWidth(*Label2, 11.25);
    fitCaptionToWidth(*Label3, 11.25);
}

QString GraphicsDataWindow::workingFolder() const { return context_.shownWorkingFolder(); }

int GraphicsDataWindow::unitSystem() const { return context_.chosenUnitSystem(); }

data_entry::Language GraphicsDataWindow::language() const { return data_entry::windowLanguage(*this); }

GridCellEditor* GraphicsDataWindow::cellEditor() const { return editors_->editor(); }

QString GraphicsDataWindow::failureMessage(data_entry::Failure failure, const std::string& detail) const {
    return data_entry::windowFailureMessage(*this, failure, detail);
}

void GraphicsDataWindow::onNewData() {
    applyWorkflow(DataEvent::NewData);
    setCountCaption(data_entry::DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(data_entry::DataGrid::Loads, QStringLiteral("0"));
    Text3->setText(QString::fromLatin1(graphics::kDefaultGraphicsName));
    setGridHeaders();
    data_entry::enterWorkingFolder(*this, workingFolder());
}

void GraphicsDataWindow::onImportFromFile() {
    setCountCaption(data_entry::DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(data_entry::DataGrid::Loads, QStringLiteral("0"));
    Text3->setText(QString());
    applyWorkflow(DataEvent::ImportFromFile);
    setGridHeaders();
}

void GraphicsDataWindow::onClearForm() {
    setOptionValue(*Option1, false);
    setOptionValue(*Option2, false);
    applyWorkflow(DataEvent::ClearForm);
    setCountCaption(data_entry::DataGrid::Layers, QStringLiteral("0"));
    setCountCaption(data_entry::DataGrid::Loads, QStringLiteral("0"));
    Text3->setText(QString());
    // A scroll bar that leaves another value writes " 0" into its count.
    VScroll1->setValue(0);
    VScroll2->setValue(0);
    clearGridHeaders();
}

void GraphicsDataWindow::onPrevious() { goToPreviousWindow(*this, context_); }

void GraphicsDataWindow::onToGraphics() {
    QWidget* next = context_.graphicsWindow ? context_.graphicsWindow() : nullptr;
    if (!next) {
        msgBox(this, windowNotAvailableText(languageBase() == kJapaneseBase), MsgStyle::Exclamation);
        return;
    }
    goForward(*this, *next);
}

void GraphicsDataWindow::onHelp() { data_entry::showHelpContents(*this); }

void GraphicsDataWindow::returnFromGraphics(bool unlockInputs) {
    applyWorkflow(unlockInputs ? DataEvent::GraphicsAnsweredYes : DataEvent::GraphicsAnsweredNo);
    showAndRaise(*this);
}

ControlGroups<DataControl> GraphicsDataWindow::workflowControls() const {
    return {{{Option1, Option2}, {Command1}, {Command3}, {Command4}, {Command5}, {Command6}, {Command7},
             {Command8, Command9}, {Text3}, {VScroll1, VScroll2}, {MSFlexGrid1, MSFlexGrid2}}};
}

graphics::DataWorkflowState GraphicsDataWindow::workflowState() const { return enablingOfControls<DataControl>(workflowControls()); }

void GraphicsDataWindow::applyWorkflow(DataEvent event) { applyEnablingStepToControls(workflowControls(), graphics::dataStep(event)); }

}  // namespace torvi
