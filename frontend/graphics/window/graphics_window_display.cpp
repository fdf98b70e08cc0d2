// The display half of the graphics window: the CSV grid file of a run loaded into the plot grid and
// drawn, the read-out on a click, the display items and their rule, the contour setting, the
// colour-scale limit boxes, RE-DRAW, SAVE PICTURE, CLEAR FORM, PREVIOUS and QUIT. The rules are the
// plain logic of the display and contour folders; the handlers here only move values between them and
// the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/graphics/contour/contour_plot.h"
#include "frontend/graphics/contour/csv_grid_loader.h"
#include "frontend/graphics/contour/number_formats.h"
#include "frontend/graphics/contour/window_numbers.h"
#include "frontend/graphics/display/contour_setting.h"
#include "frontend/graphics/display/display_messages.h"
#include "frontend/graphics/display/limit_boxes.h"
#include "frontend/graphics/display/picture_file.h"
#include "frontend/graphics/display/readout_mark.h"
#include "frontend/graphics/display/value_readout.h"
#include "frontend/graphics/picture/picture_box_widget.h"
#include "frontend/graphics/section/section_reach.h"
#include "frontend/graphics/window/graphics_window.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/graphics/window/save_picture_dialog.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

using graphics::GraphicsControl;
using graphics::GraphicsEvent;
using graphics::SectionKind;
namespace text = graphics::text;

namespace {

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void GraphicsWindow::connectDisplaySignals() {
    for (QCheckBox* item : displayItemBoxes_) {
        connect(item, &QCheckBox::toggled, this, [this] { runGuarded(this, [&] { onDisplayItemClicked(); }); });
    }
    connect(contourCountBox_, &QLineEdit::textChanged, this,
            [this] { runGuarded(this, [&] { onContourCountChanged(); }); });
    connect(contourCountBox_, &QLineEdit::returnPressed, this,
            [this] { runGuarded(this, [&] { toggleContourSetting(); }); });
    connect(contourSettingButton_, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { toggleContourSetting(); }); });
    connect(minimumBox_, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onLimitChanged(true); }); });
    connect(maximumBox_, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onLimitChanged(false); }); });
    minimumBox_->installEventFilter(this);
    maximumBox_->installEventFilter(this);
    pictureSurface_->installEventFilter(this);
    connect(redrawButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { redraw(); }); });
    connect(savePictureButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { savePicture(); }); });
    connect(clearFormButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { clearForm(); }); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onPrevious(); }); });
    connect(quitButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onQuit(); }); });
}

// Keys typed into the limit boxes and mouse presses on the picture.
bool GraphicsWindow::displayEventFilter(QObject* watched, QEvent* event) {
    if ((watched == minimumBox_ || watched == maximumBox_) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            runGuarded(this, [&] { onLimitEnter(watched == minimumBox_); });
            return true;
        }
        // Keys that type no character are left to the box: Tab moves the focus, Delete deletes (its event
        // carries the delete code, which the filter refuses as a typed character).
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete) return false;
        const QString typed = key->text();
        if (typed.isEmpty()) return false;
        const auto code = static_cast<std::int16_t>(typed.at(0).unicode());
        return graphics::filterLimitKey(code) == 0;
    }
    if (watched == pictureSurface_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is taken at the centre of the pixel under the pointer.
        const double x = picture_->userX(mouse->position().x() + 0.5);
        const double y = picture_->userY(mouse->position().y() + 0.5);
        const int buttons = graphics::mouseButtonCode(mouse->buttons() | mouse->button());
        runGuarded(this, [&] { pictureMouseDown(buttons, x, y); });
        return true;
    }
    return false;
}

graphics::SectionKind GraphicsWindow::chosenSection() const {
    if (planSectionOption_->isChecked()) return SectionKind::Plan;
    if (verticalSectionOption_->isChecked()) return SectionKind::Vertical;
    return SectionKind::None;
}

graphics::DisplayTicks GraphicsWindow::displayTicks() const {
    graphics::DisplayTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = displayItemBoxes_[i]->isChecked();
    return ticks;
}

void GraphicsWindow::offerRedraw(bool wanted) {
    const bool drawable =
        graphics::gridBelongsToChosenSection(loadedGrid_.isLoaded(), loadedGrid_.conversion(), chosenSection());
    enableGroup(GraphicsControl::Redraw, wanted && drawable);
}

// The display-item rule, once for each change of an item, the user's or the window's. The corrections
// it makes to the ticks do not run it again, so its notice comes once per click.
void GraphicsWindow::onDisplayItemClicked() {
    if (applyingDisplayRule_) return;
    const graphics::DisplayItemOutcome outcome = graphics::applyDisplayItemRule(displayTicks());
    if (outcome.notice) msgBox(this, text(text::kValuesNeedPoints), MsgStyle::Ok + MsgStyle::Exclamation);
    applyingDisplayRule_ = true;
    for (std::size_t i = 0; i < outcome.ticks.size(); ++i) displayItemBoxes_[i]->setChecked(outcome.ticks[i]);
    applyingDisplayRule_ = false;
    offerRedraw(outcome.redrawWanted);
    enableGroup(GraphicsControl::ContourSetting, outcome.contourToggleEnabled);
}

// The count as typed; a count beyond 16 bits is brought to the nearest it can hold, and the box shows it.
void GraphicsWindow::onContourCountChanged() {
    const std::string typed = contourCountBox_->text().toStdString();
    state_.ContourLineCount = graphics::contourLineCountFromText(typed);
    if (graphics::contourLineCountBeyondRange(typed))
        contourCountBox_->setText(QString::number(state_.ContourLineCount));
}

void GraphicsWindow::toggleContourSetting() {
    const graphics::ContourSettingToggle t =
        graphics::toggledContourSetting(state_.ContourFrameOpen, state_.ContourLineCount);
    state_.ContourFrameOpen = t.frameOpen;
    contourSettingButton_->setText(text(t.showFrame ? text::kCloseContourSetting : text::kOpenContourSetting));
    if (t.showFrame) {
        contourSettingFrame_->show();
        contourSettingFrame_->raise();
        contourCountBox_->setFocus(Qt::OtherFocusReason);
        offerRedraw(false);
        return;
    }
    if (t.boundedCount) {
        state_.ContourLineCount = *t.boundedCount;
        contourCountBox_->setText(QString::number(*t.boundedCount));
    }
    contourSettingFrame_->hide();
    offerRedraw(t.redrawEnabled);
    redrawButton_->setFocus(Qt::OtherFocusReason);
}

void GraphicsWindow::onLimitChanged(bool minimum) {
    const double limit = graphics::limitFromText((minimum ? minimumBox_ : maximumBox_)->text().toStdString());
    (minimum ? limits_.ScaleMin : limits_.ScaleMax) = limit;
    offerRedraw(true);
}

// Enter: the box shows its limit to three significant digits, and the limit becomes that number.
void GraphicsWindow::onLimitEnter(bool minimum) {
    const double stored = minimum ? limits_.ScaleMin : limits_.ScaleMax;
    (minimum ? minimumBox_ : maximumBox_)->setText(fromUtf8(graphics::limitBoxText(stored)));
}

bool GraphicsWindow::loadCsvGrid(const CsvGridHandOver& handOver) {
    graphics::CsvGridLoad load;
    try {
        load = graphics::readCsvGridFile(handOver.csvFile, *handOver.grid, state_.SubdivisionFactor);
    } catch (...) {
        dropLoadedGrid();
        msgBox(this, fromUtf8(graphics::drawingFailedText(japanese(), std::current_exception())), MsgStyle::Critical);
        return false;
    }
    if (!load.grid) {
        dropLoadedGrid();
        msgBox(this, text(text::kAnalysisUncompleted), MsgStyle::Critical);
        return false;
    }
    graphics::TitleInputs title;
    title.component = handOver.component;
    title.positionText = graphics::positionTitleText(handOver.grid->Position);  // the number the run used
    if (handOver.grid->Kind == SectionKind::Plan) title.layerOfInterest = handOver.grid->LayerOfInterest;
    showLoadedRanges(*load.grid);
    loadedGrid_.load(std::move(*load.grid), std::move(title));
    clearPicture();
    offerRedraw(false);
    drawContourPlot();
    return true;
}

// The ranges of a grid just loaded: the axes' in the range labels, its values' as the colour-scale limits
// (or, on RE-DRAW for another component, the limits typed for it).
void GraphicsWindow::showLoadedRanges(const graphics::PlotGrid& grid) {
    const graphics::RangeLabels ranges = graphics::rangeLabelsOf(grid);
    horizontalMinimumLabel_->setText(fromUtf8(ranges.xMin));
    horizontalMaximumLabel_->setText(fromUtf8(ranges.xMax));
    verticalMinimumLabel_->setText(fromUtf8(ranges.yMin));
    verticalMaximumLabel_->setText(fromUtf8(ranges.yMax));
    const graphics::LoadedScaleLimits shown = graphics::scaleLimitsAfterLoad(grid);
    minimumBox_->setText(fromUtf8(shown.minText));
    limits_.ScaleMin = shown.min;
    limits_.LoadedScaleMin = shown.min;
    maximumBox_->setText(fromUtf8(shown.maxText));
    limits_.ScaleMax = shown.max;
    limits_.LoadedScaleMax = shown.max;
    if (keptLimitTexts_) {
        minimumBox_->setText(keptLimitTexts_->first);
        maximumBox_->setText(keptLimitTexts_->second);
    }
    for (QLabel* l : {horizontalMinimumLabel_, horizontalMaximumLabel_, verticalMinimumLabel_, verticalMaximumLabel_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
}

void GraphicsWindow::drawContourPlot() {
    try {
        if (const graphics::PlotGrid* plot = loadedGrid_.plot()) {
            graphics::ContourPlotRequest request;
            const graphics::DisplayTicks ticks = displayTicks();
            request.items.colorFill = ticks[graphics::kColorFillItem];
            request.items.contourLines = ticks[graphics::kContourLinesItem];
            request.items.legend = ticks[graphics::kLegendItem];
            request.items.points = ticks[graphics::kPointsItem];
            request.items.values = ticks[graphics::kValuesItem];
            request.scaleMin = limits_.ScaleMin;
            request.scaleMax = limits_.ScaleMax;
            // The count as its box holds it: only closing the contour setting raises it to 5, so a drawing
            // made with the setting open draws 2 to 4 levels as typed, and none for a count below 2.
            request.contourLineCount = state_.ContourLineCount;
            request.title = loadedGrid_.title();
            // Thousands of contour levels take seconds: the window then shows it is busy and paints on
            // (still showing the picture before), and what the user does meanwhile is dropped.
            LiveWork live([this] { showBusyNotice(); }, [this] { busyNotice_->hide(); }, liveDrawingMoment);
            request.afterBatch = [&live] { live.turn(); };
            graphics::renderContourPlot(*picture_, *plot, request);
            if (drawingCheckpoint) drawingCheckpoint();
            refreshPicture();
        }
        enablePictureControls();
    } catch (...) {
        abandonDrawing(std::current_exception());
    }
}

// A half-made picture is never shown or saved: the surface is cleared. The grid stays loaded, so that the
// user can change the display (fewer contour lines, say) and draw again.
void GraphicsWindow::abandonDrawing(std::exception_ptr failure) {
    clearPicture();
    applyStep(GraphicsEvent::PictureCleared);
    msgBox(this, fromUtf8(graphics::drawingFailedText(japanese(), failure)), MsgStyle::Critical);
    applyStep(GraphicsEvent::DrawingFailed);
    const graphics::DisplayItemOutcome rule = graphics::applyDisplayItemRule(displayTicks());
    offerRedraw(rule.redrawWanted);
    enableGroup(GraphicsControl::ContourSetting, rule.contourToggleEnabled);
}

void GraphicsWindow::dropLoadedGrid() {
    loadedGrid_.drop();
    clearPicture();
    applyStep(GraphicsEvent::PictureCleared);
    offerRedraw(false);
}

void GraphicsWindow::redraw() {
    const std::string minText = minimumBox_->text().toStdString();
    const std::string maxText = maximumBox_->text().toStdString();
    const graphics::RedrawAction action = graphics::decideRedraw(
        {minText, maxText, loadedGrid_.isLoaded(), loadedGrid_.conversion(), chosenSection(), state_.OutputComponent});
    switch (action) {
        case graphics::RedrawAction::NotOffered:
            offerRedraw(false);
            return;
        case graphics::RedrawAction::ResetMinimum:
            // Nothing is drawn and nothing said: MIN. VALUE shows the loaded minimum again (its change
            // stores it as the limit), MAX. VALUE keeps what was typed, and the picture's controls are usable
            // as after a drawing (SAVE PICTURE saves what the picture box shows, drawn or not).
            minimumBox_->setText(fromUtf8(graphics::limitBoxText(limits_.LoadedScaleMin)));
            applyStep(GraphicsEvent::MinimumReset);
            return;
        case graphics::RedrawAction::Reread:
        case graphics::RedrawAction::RereadKeepingLimits:
        case graphics::RedrawAction::Draw:
            break;
    }
    applyStep(GraphicsEvent::RedrawPressed);
    if (action == graphics::RedrawAction::Draw) {
        drawContourPlot();
        return;
    }
    // The results of the last run again, for the component now chosen, in the section they belong to.
    if (action == graphics::RedrawAction::RereadKeepingLimits) {
        keptLimitTexts_.emplace(minimumBox_->text(), maximumBox_->text());
    }
    bool loaded = false;
    try {
        loaded = convertAndLoad();
    } catch (...) {
        msgBox(this, fromUtf8(graphics::drawingFailedText(japanese(), std::current_exception())), MsgStyle::Critical);
    }
    keptLimitTexts_.reset();
    if (loaded) return;
    // Nothing of the grid read before stands for the component now chosen.
    dropLoadedGrid();
    restoreAfterStoppedRun(loadedGrid_.conversion().kind);
}

void GraphicsWindow::pictureMouseDown(int buttons, double x, double y) {
    const graphics::PlotGrid* plot = loadedGrid_.plot();
    if (!plot) return;
    const std::optional<double> value = graphics::readoutValue(*plot, loadedGrid_.isLoaded(), {buttons, x, y});
    if (!value) return;
    graphics::drawReadoutMark(*picture_, x, y, *value);
    refreshPicture();
}

// SAVE PICTURE: the picture as shown, read-out marks included, as a bitmap under a name ending in ".bmp",
// replacing a file of that name without a question; a cancel ends silently, a failure is reported with its
// reason in the window's language.
void GraphicsWindow::savePicture() {
    CommonDialog dlg;
    graphics::setUpSavePictureDialog(dlg, languageBase(), workingFolder(), this);
    try {
        dlg.showSave();
    } catch (const ShellError& e) {
        if (e.number() == kErrorUserCancelled) return;
        const std::string reason = e.description().isEmpty() ? graphics::saveDialogFailedDetail(japanese(), e.number())
                                                             : e.description().toStdString();
        msgBox(this, fromUtf8(graphics::pictureNotSavedText(japanese(), reason)), MsgStyle::Ok + MsgStyle::Exclamation);
        return;
    }
    const QString file = graphics::pictureFileName(dlg.fileName);
    const WriteReport report =
        graphics::savePictureAsBitmap(picture_->image(), std::filesystem::path(QFile::encodeName(file).toStdString()));
    if (!report.ok) {
        msgBox(this, fromUtf8(graphics::pictureNotSavedText(japanese(), report.error)),
               MsgStyle::Ok + MsgStyle::Exclamation);
    }
}

// CLEAR FORM: back to the state in which no component is chosen; PREVIOUS, HELP, QUIT and the contour
// setting frame stay as they are.
void GraphicsWindow::clearForm() {
    clearPicture();
    componentList_->setCurrentIndex(-1);
    componentList_->setEditText(QString());
    withdrawSection(GraphicsEvent::FormCleared);
    untickDisplayItems();
    tickDefaultDisplayItems();
    offerRedraw(false);
}

void GraphicsWindow::onPrevious() {
    const bool unlockInputs = msgBox(this, text(text::kUpdateInputData), MsgStyle::YesNo) != MsgAnswer::No;
    if (context_.previous) {
        context_.previous(unlockInputs);
    } else {
        hide();
    }
}

void GraphicsWindow::onQuit() {
    if (msgBox(this, text(text::kQuitQuestion), MsgStyle::OkCancel + MsgStyle::Information) == MsgAnswer::Ok) {
        endProgram();
    }
}

}  // namespace torvi
