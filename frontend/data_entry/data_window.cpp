/*
 * Holds the controls and steps that the two data windows share. The derived window creates the
 * shared controls; the set-up, appearance, signal and caption calls all dereference those
 * pointers, so they need the controls in place first. A count reaches its grid through
 * setCountCaption, which resizes and labels the grid; a scroll bar's value becomes a caption
 * through onCountScrolled. OPEN FILE and SAVE DATA do their common part and then pass the outcome
 * to applySharedStep, where the window's enabling table decides what is enabled next. Each button
 * handler except QUIT runs through runGuarded.
 */
#include "frontend/data_entry/data_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "frontend/data_entry/data_grid_display.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/grid_editor/flex_edit_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/grid_editor/grid_editor_holder.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"

namespace torvi {

using data_entry::DataGrid;
namespace entry_text = data_entry::text;

// This only stores the set-up, copies the context and sets the client size. The controls do not
// exist yet, so the shared set-up must wait for the derived window.
DataWindow::DataWindow(data_entry::DataWindowSetUp setUp, const DataWindowContext& context, QWidget* parent)
    : DesignedWindow(parent), setUp_(std::move(setUp)), context_(context) {
    setDesignClientSize(setUp_.widthTwips, setUp_.heightTwips);
}

DataWindow::~DataWindow() = default;

// Each count scroll bar starts at 0 and disabled, with a range of 0 to its grid's maximum count
// and a step of one for both a line and a page. The cell-editor holder is created here and nowhere
// else, after the grids exist, so that it can follow every grid.
void DataWindow::setUpSharedControls() {
    for (DataGrid g : grids()) {
        QScrollBar& s = countScroll(g);
        s.setOrientation(Qt::Vertical);
        s.setRange(0, data_entry::maxCount(g));
        s.setSingleStep(1);
        s.setPageStep(1);
        // In the keyboard order: the arrow, Page and Home/End keys move it (Down raises the count).
        s.setFocusPolicy(Qt::StrongFocus);
        s.setValue(0);
        s.setEnabled(false);
    }
    for (DataGrid g : grids()) {
        // The extra column is column 0, which holds the row labels.
        grid(g).setCols(data_entry::dataColumnCount(g) + 1);
        grid(g).setRows(setUp_.designRows);
    }
    editors_ = new GridEditorHolder(this);
    for (DataGrid g : grids()) editors_->trackGrid(&grid(g));
}

void DataWindow::applySharedAppearance() {
    applyDesignFont(*this, 9.75, true);
    for (QGroupBox* f : {dataFrame_, countsFrame_, layersFrame_, loadsFrame_}) styleDesignFrame(*f);
    styleOptionCaption(*newDataOption_);
    styleOptionCaption(*importFromFileOption_);
    for (DataGrid g : grids()) {
        styleCountBox(countBox(g), palette().color(QPalette::Base));
        grid(g).setFont(designFont(9.75, true));
        setDesignColor(grid(g), setUp_.gridTextRole, Qt::black);
    }
    for (QPushButton* b :
         {openFileButton_, previousButton_, clearFormButton_, dataOkButton_, saveDataButton_, helpButton_, quitButton_})
        styleCommandButton(*b);
}

// Each option acts only when it is turned on, so the option that a click turns off runs nothing.
// onForward is copied into the connection.
void DataWindow::connectSharedSignals(QPushButton* forward, std::function<void()> onForward) {
    connect(forward, &QPushButton::clicked, this, [this, onForward] { runGuarded(this, onForward); });
    connect(newDataOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onNewData(); });
    });
    connect(importFromFileOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onImportFromFile(); });
    });
    // Calling through a pointer to a virtual member still reaches the window's override, so CLEAR
    // FORM and DATA OK! run the derived handlers.
    const std::pair<QPushButton*, void (DataWindow::*)()> buttons[] = {
        {openFileButton_, &DataWindow::onOpenFile},   {previousButton_, &DataWindow::onPrevious},
        {clearFormButton_, &DataWindow::onClearForm}, {dataOkButton_, &DataWindow::onDataOk},
        {saveDataButton_, &DataWindow::onSaveData},   {helpButton_, &DataWindow::onHelp}};
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(this, [&] { (this->*handler)(); }); });
    }
    // QUIT is not guarded; it ends the program directly.
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
    // valueChanged fires whenever the value changes, including when code calls setValue, so
    // showCount and setAllCountScrolls also rewrite the caption through onCountScrolled.
    for (DataGrid g : grids()) {
        connect(&countScroll(g), &QScrollBar::valueChanged, this,
                [this, g](int v) { runGuarded(this, [&] { onCountScrolled(g, v); }); });
    }
}

// Each widget is chained after the one before it. A list with fewer than two widgets sets no
// order.
void DataWindow::setKeyboardOrder(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        if (before) setTabOrder(before, w);
        before = w;
    }
}

void DataWindow::setSharedCaptions() {
    dataFrame_->setTitle(text(entry_text::kDataFrame));
    newDataOption_->setText(text(entry_text::kNewData));
    importFromFileOption_->setText(text(entry_text::kImportFromFile));
    openFileButton_->setText(text(entry_text::kOpenFile));
    countsFrame_->setTitle(text(entry_text::kCountsFrame));
    layersLabel_->setText(text(entry_text::kLayers));
    loadsLabel_->setText(text(entry_text::kLoads));
    layersFrame_->setTitle(text(entry_text::kLayerPropertiesFrame));
    loadsFrame_->setTitle(text(entry_text::kLoadCharacteristicsFrame));
    previousButton_->setText(text(entry_text::kPrevious));
    clearFormButton_->setText(text(entry_text::kClearForm));
    dataOkButton_->setText(text(entry_text::kDataOk));
    saveDataButton_->setText(text(entry_text::kSaveData));
    helpButton_->setText(text(entry_text::kHelp));
    quitButton_->setText(text(entry_text::kQuit));
}

QString DataWindow::workingFolder() const { return dataContext().shownWorkingFolder(); }

int DataWindow::unitSystem() const { return dataContext().chosenUnitSystem(); }

data_entry::Language DataWindow::language() const { return data_entry::windowLanguage(*this); }

QString DataWindow::failureMessage(data_entry::Failure failure, const std::string& detail) const {
    return data_entry::windowFailureMessage(*this, failure, detail);
}

// editors_ is set only in setUpSharedControls, so this call needs that one to have run first.
GridCellEditor* DataWindow::cellEditor() const { return editors_->editor(); }

QString DataWindow::countText(DataGrid which) const { return countBox(which).text(); }

std::string DataWindow::countCaption(DataGrid which) const { return countText(which).toStdString(); }

std::string DataWindow::inputName() const { return nameBytes(inputFileBox_->text()); }

// The returned source captures this, so it may be used only while the window exists.
data_entry::TextSource DataWindow::fileTexts() const {
    return [this](int k) { return text(k).toStdString(); };
}

// With countChangeOnly set, a caption equal to the current one returns before anything else.
// Otherwise every setting resizes, labels and enables the grid again.
void DataWindow::setCountCaption(DataGrid which, const QString& caption) {
    QLabel& box = countBox(which);
    if (setUp_.countChangeOnly && box.text() == caption) return;
    box.setText(caption);
    resizeGridToCount(which);
}

void DataWindow::setAllCounts(const QString& caption) {
    for (DataGrid g : grids()) setCountCaption(g, caption);
}

// The caption is set first. If moving the scroll bar changes its value, onCountScrolled then sets
// the caption again from that value.
void DataWindow::showCount(DataGrid which, const std::string& caption, std::size_t rows) {
    setCountCaption(which, QString::fromStdString(caption));
    countScroll(which).setValue(static_cast<int>(rows));
}

void DataWindow::setAllCountScrolls(int value) {
    for (DataGrid g : grids()) countScroll(g).setValue(value);
}

void DataWindow::enableCountScrolls() {
    for (DataGrid g : grids()) countScroll(g).setEnabled(true);
}

void DataWindow::onCountScrolled(DataGrid which, int value) {
    setCountCaption(which, QString::fromStdString(countCaptionText(value)));
}

// Any count setting, even 0, enables the grid.
void DataWindow::resizeGridToCount(DataGrid which) {
    FlexGrid& g = grid(which);
    g.setEnabled(true);
    data_entry::showRowsOfCount(g, which, countBox(which).text(), text(data_entry::rowLabelTextId(which)));
    autosizeRowLabelColumn(g, -1, -1);
}

// With headersNeedKnownUnit set, a unit system outside 1 to 3 (0 when no unit option is on) leaves
// the headers unchanged. Otherwise showHeaders takes the unit as it is.
void DataWindow::setGridHeaders() {
    const int unit = unitSystem();
    if (setUp_.headersNeedKnownUnit && (unit < 1 || unit > 3)) return;
    for (DataGrid which : grids()) {
        FlexGrid& g = grid(which);
        data_entry::showHeaders(g, which, unit, [this](int k) { return text(k); });
        autosizeColumnsToHeaders(g, -1, -1);
    }
}

void DataWindow::clearGridHeaders() {
    for (DataGrid which : grids()) data_entry::clearHeaders(grid(which));
}

// A cancelled choice returns at once. A failed or refused file is reported and returns without
// applying any step. Only a loaded file asks whether to update the input file, and the answer
// chooses the step.
void DataWindow::onOpenFile() {
    const std::optional<data_entry::ChosenInputFile> chosen =
        data_entry::chooseInputFile(*this, workingFolder(), QString::fromLatin1(setUp_.fileFilter));
    if (!chosen) return;

    const data_entry::InputFileOpening opened = openChosenFile(*chosen);
    switch (opened.kind) {
        case data_entry::InputFileOpening::Kind::Failed:
            data_entry::reportReadFailure(*this, opened.failure, chosen->name);
            return;
        case data_entry::InputFileOpening::Kind::Refused:
            // The refusal's message id is looked up from the language base. focusToQuit moves the
            // focus to QUIT.
            reportInputErrorK(this, languageBase(), opened.refusal.messageId);
            if (opened.focusToQuit) quitButton_->setFocus(Qt::OtherFocusReason);
            return;
        case data_entry::InputFileOpening::Kind::Loaded:
            break;
    }
    // Any answer other than Yes counts as No.
    const bool edit = msgBox(this, text(entry_text::kUpdateInputFile), MsgStyle::YesNo) == MsgAnswer::Yes;
    applySharedStep(edit ? SharedStep::OpenFileAnsweredYes : SharedStep::OpenFileAnsweredNo);
}

void DataWindow::onSaveData() {
    // The name box's bytes are joined to the working folder. If that name is an absolute path,
    // operator/ replaces the folder with it.
    const std::filesystem::path file = namePath(workingFolder()) / inputName();
    // When writing is not allowed, the declined step is applied and nothing is written.
    if (!data_entry::mayWriteInputFile(*this, file)) {
        applySharedStep(SharedStep::SaveDeclined);
        return;
    }
    const WriteReport report = writeInputFile(file);
    if (!report.ok) {
        // Nothing was half-written and an existing file is whole.
        msgBox(this, failureMessage(data_entry::Failure::SaveInputFile, report.error), MsgStyle::Exclamation);
        applySharedStep(SharedStep::SaveFailed);
        return;
    }
    applySharedStep(SharedStep::SaveWritten);
}

void DataWindow::onPrevious() { goToPreviousWindow(*this, dataContext()); }

void DataWindow::onHelp() { data_entry::showHelpContents(*this); }

}  // namespace torvi
