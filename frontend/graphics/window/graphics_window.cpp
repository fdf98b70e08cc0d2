/*
 * Builds the graphics window, sets its opening state and handles the component list, the section
 * options and the position boxes. The constructor creates the controls, styles them, wires their
 * signals and then loads the opening state, in that order. All enabling goes through applyStep: it
 * builds the control groups afresh and applies the graphics::graphicsStep row of an event to them.
 * The component, section and contour settings are kept in state_, the grid read from a run in
 * loadedGrid_, and the drawing in picture_. Handlers raise one another: text set from code in a
 * position box runs onPositionChanged, and a type-ahead match runs the component choice.
 */
#include "frontend/graphics/window/graphics_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/data_entry/data_window_steps.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/graphics/window/section_sketches.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/combo_auto_complete.h"
#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

using graphics::GraphicsControl;
using graphics::GraphicsEvent;
using graphics::OutputComponentId;
using graphics::SectionKind;
namespace text = graphics::text;

namespace {

// Point sizes of the window's fonts: the controls in the frames, the list, the range labels and limit boxes, the
// busy notice.
constexpr double kFramedPointSize = 9.75;
constexpr double kLargePointSize = 11.25;
constexpr double kBusyNoticePointSize = 27.75;
// The pixels a check box needs beside its caption.
constexpr int kCheckBoxRoom = 22;

}  // namespace

// Signals are connected before load(), so the default display-item ticks in load already run the
// display-item handler wired by connectDisplaySignals.
GraphicsWindow::GraphicsWindow(GraphicsWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    // The client size is in the same design units as every rectangle given to addControl below.
    setDesignClientSize(11730, 8505);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

GraphicsWindow::~GraphicsWindow() = default;

// The controls, created in their order from back to front.
void GraphicsWindow::createControls() {
    createComponentControls();
    createSectionControls();
    createRangeControls();
    createDisplayItemControls();
    createButtonsAndSurface();
    createContourSettingControls();

    // The list stays editable for typing, but NoInsert stops typed text from becoming an item.
    // With the completer removed, the type-ahead in eventFilter is the only completion.
    componentList_->setEditable(true);
    componentList_->setInsertPolicy(QComboBox::NoInsert);
    componentList_->setCompleter(nullptr);
    planSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Horizontal));
    verticalSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Front));
    crossSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Lengthwise));
    // The three sketch labels share one 780 by 780 box, so each pixmap is stretched to fill it.
    for (QLabel* image : {verticalSketch_, planSketch_, crossSketch_}) image->setScaledContents(true);
    // Top-left alignment puts the pixmap's first pixel at the surface's corner.
    pictureSurface_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The contour-setting frame overlaps both the display-items frame (it starts at x 3420, inside
    // 120 + 3345) and the picture surface (which starts at 3660). Raising it keeps it on top of
    // both when it is open.
    contourSettingFrame_->raise();
    setControlTabOrder();
}

void GraphicsWindow::createComponentControls() {
    componentFrame_ = addControl<QGroupBox>("componentFrame", {120, 120, 3375, 795});
    componentList_ = addControl<QComboBox>("componentList", {480, 360, 1815, 0}, componentFrame_);
}

void GraphicsWindow::createSectionControls() {
    QGroupBox* frame = sectionFrame_ = addControl<QGroupBox>("sectionFrame", {120, 1080, 3375, 2175});
    planSectionOption_ = addControl<QRadioButton>("planSectionOption", {240, 300, 1755, 375}, frame);
    verticalSectionOption_ = addControl<QRadioButton>("verticalSectionOption", {240, 660, 1755, 375}, frame);
    crossSectionOption_ = addControl<QRadioButton>("crossSectionOption", {240, 1020, 1755, 375}, frame);
    // The three sketches share one rectangle, and only one of them is shown at a time.
    // chooseSection shows the X-Y or the X-Z sketch and always hides the Y-Z one.
    planSketch_ = addControl<QLabel>("planSketch", {2100, 300, 780, 780}, frame, ControlKind::Image);
    verticalSketch_ = addControl<QLabel>("verticalSketch", {2100, 300, 780, 780}, frame, ControlKind::Image);
    crossSketch_ = addControl<QLabel>("crossSketch", {2100, 300, 780, 780}, frame, ControlKind::Image);
    // The depth and position captions, boxes and start buttons come in pairs at the same places.
    // chooseSection shows the pair of the chosen section and hides the other.
    depthCaption_ = addControl<QLabel>("depthCaption", {240, 1380, 2070, 255}, frame);
    depthBox_ = addControl<QLineEdit>("depthBox", {2340, 1320, 615, 285}, frame);
    positionCaption_ = addControl<QLabel>("positionCaption", {240, 1380, 2070, 255}, frame);
    positionBox_ = addControl<QLineEdit>("positionBox", {2340, 1320, 615, 285}, frame);
    planStartButton_ = addControl<QPushButton>("planStartButton", {480, 1680, 2175, 375}, frame);
    verticalStartButton_ = addControl<QPushButton>("verticalStartButton", {480, 1680, 2175, 375}, frame);
}

void GraphicsWindow::createRangeControls() {
    QGroupBox* frame = rangeFrame_ = addControl<QGroupBox>("rangeFrame", {120, 3360, 3375, 1545});
    minimumHeading_ = addControl<QLabel>("minimumHeading", {795, 240, 1170, 255}, frame);
    maximumHeading_ = addControl<QLabel>("maximumHeading", {2025, 240, 1170, 255}, frame);
    horizontalAxisHeading_ = addControl<QLabel>("horizontalAxisHeading", {120, 525, 660, 300}, frame);
    verticalAxisHeading_ = addControl<QLabel>("verticalAxisHeading", {120, 855, 660, 300}, frame);
    valueHeading_ = addControl<QLabel>("valueHeading", {120, 1185, 660, 300}, frame);
    horizontalMinimumLabel_ = addControl<QLabel>("horizontalMinimumLabel", {795, 525, 1170, 300}, frame);
    horizontalMaximumLabel_ = addControl<QLabel>("horizontalMaximumLabel", {2025, 525, 1170, 300}, frame);
    verticalMinimumLabel_ = addControl<QLabel>("verticalMinimumLabel", {795, 855, 1170, 300}, frame);
    verticalMaximumLabel_ = addControl<QLabel>("verticalMaximumLabel", {2025, 855, 1170, 300}, frame);
    minimumBox_ = addControl<QLineEdit>("minimumBox", {795, 1185, 1170, 300}, frame);
    maximumBox_ = addControl<QLineEdit>("maximumBox", {2025, 1185, 1170, 300}, frame);
}

void GraphicsWindow::createDisplayItemControls() {
    QGroupBox* frame = displayItemsFrame_ = addControl<QGroupBox>("displayItemsFrame", {120, 4980, 3345, 2115});
    const double itemTops[5] = {345, 660, 1020, 1380, 1740};
    for (int i = 0; i < 5; ++i) {
        // The >> button stands in this frame at x 2040. The narrower item ends at 240 + 1725 =
        // 1965, which leaves the button room, while the other items run to 3195.
        const double width = i == graphics::kContourLinesItem ? 1725.0 : 2955.0;  // >> stands beside it
        displayItemBoxes_[static_cast<std::size_t>(i)] =
            addArrayControl<QCheckBox>("displayItemBoxes", i, {240, itemTops[i], width, 315}, frame);
    }
    contourSettingButton_ = addControl<QPushButton>("contourSettingButton", {2040, 600, 585, 375}, frame);
}

void GraphicsWindow::createButtonsAndSurface() {
    redrawButton_ = addControl<QPushButton>("redrawButton", {120, 7200, 1515, 375});
    savePictureButton_ = addControl<QPushButton>("savePictureButton", {1740, 7200, 1695, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {120, 7620, 1515, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {1740, 7620, 1695, 375});
    previousButton_ = addControl<QPushButton>("previousButton", {120, 8040, 1515, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {1740, 8040, 1695, 375});
    pictureSurface_ = addControl<QLabel>("pictureSurface", {3660, 240, 7935, 8100}, nullptr, ControlKind::PictureBox);
    // The notice is a child of the surface, so its rectangle is measured from the surface's corner
    // and it is drawn over the picture.
    busyNotice_ = addControl<QLabel>("busyNotice", {3000, 3600, 1935, 555}, pictureSurface_);
}

void GraphicsWindow::createContourSettingControls() {
    QGroupBox* frame = contourSettingFrame_ = addControl<QGroupBox>("contourSettingFrame", {3420, 5340, 3255, 855});
    contourCountCaption_ = addControl<QLabel>("contourCountCaption", {120, 180, 2040, 255}, frame);
    contourCountHint_ = addControl<QLabel>("contourCountHint", {120, 480, 1200, 255}, frame);
    contourCountBox_ = addControl<QLineEdit>("contourCountBox", {2160, 360, 900, 300}, frame);
}

void GraphicsWindow::setControlTabOrder() {
    const std::array<QCheckBox*, 5>& items = displayItemBoxes_;
    // The order follows the screen: >> comes right after the second display item, beside which it
    // stands, and the count box follows the display items.
    QWidget* order[] = {componentList_,
                        planSectionOption_,
                        verticalSectionOption_,
                        crossSectionOption_,
                        depthBox_,
                        positionBox_,
                        planStartButton_,
                        verticalStartButton_,
                        minimumBox_,
                        maximumBox_,
                        items[0],
                        items[1],
                        contourSettingButton_,
                        items[2],
                        items[3],
                        items[4],
                        contourCountBox_,
                        redrawButton_,
                        savePictureButton_,
                        clearFormButton_,
                        helpButton_,
                        previousButton_,
                        quitButton_};
    // Each control is chained to the one before it, so the order is built pair by pair from the
    // first entry.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void GraphicsWindow::applyAppearance() {
    // The base font and the light orange background are set for the whole window; the frames and
    // controls below override them.
    applyDesignFont(*this, kFramedPointSize, false);
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    for (QGroupBox* f : {componentFrame_, sectionFrame_, rangeFrame_, displayItemsFrame_, contourSettingFrame_}) {
        styleDesignFrame(*f);
        // The caption colour is the frame's own; the controls in the frame keep black text.
        for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setFont(designFont(kFramedPointSize));
            setDesignColor(*child, QPalette::WindowText, Qt::black);
        }
    }
    // This must come after the frame loop, which has just set the framed size on the list as a
    // child of componentFrame_. The same holds for the range labels and limit boxes below.
    componentList_->setFont(designFont(kLargePointSize));
    for (QLabel* l : {horizontalMinimumLabel_, horizontalMaximumLabel_, verticalMinimumLabel_, verticalMaximumLabel_}) {
        l->setFont(designFont(kLargePointSize));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        // The read-out labels take the text boxes' base colour, so they look like the limit boxes
        // beside them.
        setDesignColor(*l, QPalette::Window, palette().color(QPalette::Base));
    }
    for (QLineEdit* t : {minimumBox_, maximumBox_}) t->setFont(designFont(kLargePointSize));
    for (QLineEdit* t : {minimumBox_, maximumBox_, contourCountBox_}) t->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {minimumHeading_, maximumHeading_}) l->setAlignment(Qt::AlignCenter);
    // The busy notice is bold, large and white on black, so it stands out over any picture.
    QFont busy = designFont(kBusyNoticePointSize, true);
    busyNotice_->setFont(busy);
    busyNotice_->setAlignment(Qt::AlignCenter);
    busyNotice_->setMargin(6);
    setDesignColor(*busyNotice_, QPalette::Window, Qt::black);
    setDesignColor(*busyNotice_, QPalette::WindowText, Qt::white);
}

void GraphicsWindow::connectSignals() {
    // activated is emitted only for a user's choice, not for setCurrentIndex from code. That is
    // why the type-ahead in eventFilter calls onComponentChosen itself.
    connect(componentList_, &QComboBox::activated, this,
            [this](int i) { runGuarded(this, [&] { onComponentChosen(i); }); });
    // The list takes the focus for its text field and hands typed keys straight to it, past the text
    // field's filters: the type-ahead watches both.
    componentList_->installEventFilter(this);
    componentList_->lineEdit()->installEventFilter(this);
    // toggled is emitted both when an option is selected and when it is unselected, so only the
    // selection runs a handler. The Y-Z option is never connected.
    connect(planSectionOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onPlanSectionChosen(); });
    });
    connect(verticalSectionOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onVerticalSectionChosen(); });
    });
    // textChanged is also emitted for text set from code, such as the clear in chooseSection, so
    // that too runs the position-change step.
    connect(depthBox_, &QLineEdit::textChanged, this,
            [this] { runGuarded(this, [&] { onPositionChanged(SectionKind::Plan); }); });
    connect(positionBox_, &QLineEdit::textChanged, this,
            [this] { runGuarded(this, [&] { onPositionChanged(SectionKind::Vertical); }); });
    // Typing a position makes that section's START ANALYSIS the default button: Enter in the box presses it.
    connect(depthBox_, &QLineEdit::returnPressed, this, [this] {
        if (planStartButton_->isEnabled()) planStartButton_->click();
    });
    connect(positionBox_, &QLineEdit::returnPressed, this, [this] {
        if (verticalStartButton_->isEnabled()) verticalStartButton_->click();
    });
    connect(planStartButton_, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(SectionKind::Plan); }); });
    connect(verticalStartButton_, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(SectionKind::Vertical); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    // The display half's signals and event filters are wired here, before load() ticks the default
    // items.
    connectDisplaySignals();
}

// The window as it opens: every caption in the window's language, no component, section or grid, the
// display items at their defaults, and only the list, PREVIOUS, HELP and QUIT usable.
void GraphicsWindow::load() {
    // The shared load step is given only the language base and the scale setting from this
    // window's context.
    DataWindowContext begin;
    begin.languageBase = context_.languageBase;
    begin.scaleWindow = context_.scaleWindow;
    beginDataWindowLoad(*this, begin);

    prepareComponentList();
    prepareSectionChoice();
    prepareRanges();
    prepareDisplayItems();
    prepareButtons();
    preparePicture();
    prepareContourSetting();
    // The defaults are ticked after the display items have their captions and before the
    // WindowLoaded step. That step then sets the enabling the ticks may have changed.
    tickDefaultDisplayItems();
    applyStep(GraphicsEvent::WindowLoaded);
    // The section options are unselected from code, which runs no handler, so the window opens
    // with no section.
    clearOptionGroup(*sectionFrame_);
    // The notice is sized and centred with its caption now, then hidden until a run shows it.
    placeBusyNotice();
    busyNotice_->hide();
}

void GraphicsWindow::prepareComponentList() {
    componentFrame_->setTitle(text(text::kOutputComponentFrame));
    // Adding the first item to an empty combo box makes it current and fills the edit text. The
    // index of -1 and the second clearing leave the list open with nothing chosen.
    componentList_->setEditText(QString());
    componentList_->addItem(text(text::kEpsX));
    componentList_->addItem(text(text::kEpsZ));
    componentList_->setCurrentIndex(-1);
    componentList_->setEditText(QString());
}

// The section options with their captions; the position boxes, their captions, the X-Z START ANALYSIS and
// the sketches hidden until a section is chosen.
void GraphicsWindow::prepareSectionChoice() {
    sectionFrame_->setTitle(text(text::kCrossSectionFrame));
    planSectionOption_->setText(text(text::kPlanSection));
    verticalSectionOption_->setText(text(text::kVerticalSection));
    crossSectionOption_->setText(text(text::kCrossVerticalSection));
    planStartButton_->setText(text(text::kStartAnalysis));
    // These wait for a section to be chosen; chooseSection shows the pair that belongs to the
    // chosen section.
    QWidget* hidden[] = {verticalStartButton_, depthCaption_,   positionCaption_, depthBox_,
                         positionBox_,         verticalSketch_, planSketch_,      crossSketch_};
    for (QWidget* w : hidden) w->hide();
}

void GraphicsWindow::prepareRanges() {
    rangeFrame_->setTitle(text(text::kMinMaxFrame));
    minimumHeading_->setText(text(text::kMinValue));
    maximumHeading_->setText(text(text::kMaxValue));
    for (QLabel* l : {horizontalAxisHeading_, verticalAxisHeading_, valueHeading_}) l->hide();
    clearReadOuts();
}

void GraphicsWindow::prepareDisplayItems() {
    displayItemsFrame_->setTitle(text(text::kDisplayItemsFrame));
    for (int i = 0; i < graphics::kDisplayItemCount; ++i) {
        QCheckBox* item = displayItemBoxes_[static_cast<std::size_t>(i)];
        // The captions' text ids run on from kFirstDisplayItem, one per item in the order of the
        // boxes. The fit leaves kCheckBoxRoom pixels for the box itself.
        item->setText(text(text::kFirstDisplayItem + i));
        fitCaptionToWidth(*item, item->text(), kFramedPointSize, kCheckBoxRoom);
    }
}

void GraphicsWindow::prepareButtons() {
    previousButton_->setText(text(text::kPrevious));
    helpButton_->setText(text(text::kHelp));
    redrawButton_->setText(text(text::kRedraw));
    savePictureButton_->setText(text(text::kSavePicture));
    clearFormButton_->setText(text(text::kClearForm));
    quitButton_->setText(text(text::kQuit));
}

// The persistent image of the drawing surface, as large as the surface, cleared.
void GraphicsWindow::preparePicture() {
    // The image takes the surface's pixel size as it stands at this point of the load, after
    // beginDataWindowLoad.
    picture_ = std::make_unique<graphics::PictureBox>(pictureSurface_->width(), pictureSurface_->height());
    clearPicture();
}

// The contour setting closed, with the default count of contour lines.
void GraphicsWindow::prepareContourSetting() {
    // The contour state starts at its defaults here, and the count box below shows the same count.
    state_.SubdivisionFactor = graphics::kRefinementSteps;
    state_.ContourLineCount = graphics::kDefaultContourLineCount;
    state_.ContourFrameOpen = false;
    contourSettingButton_->setText(text(text::kOpenContourSetting));
    contourSettingFrame_->setTitle(text(text::kContourSettingFrame));
    contourSettingFrame_->hide();
    contourCountCaption_->setText(text(text::kContourLineCount));
    contourCountHint_->setText(QStringLiteral("(5 - 200)"));
    fitCaptionToWidth(*contourCountCaption_, kFramedPointSize);
    contourCountBox_->setText(QString::number(state_.ContourLineCount));
}

bool GraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the list or its text field are handled here; all other events go to the
    // display filter and then to the base window.
    if ((watched == componentList_ || watched == componentList_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys without text, such as the arrows, keep their normal list behaviour.
        if (typed.isEmpty()) return false;
        int key = typed.at(0).unicode();
        // key is passed as a variable the call can change. Only its first character is offered to
        // the type-ahead.
        comboAutoComplete(*componentList_, key, kCompareText);
        if (key != 0) return false;  // left to the list's own editing
        // A zero key means the type-ahead took the press. If the field now holds an item's exact
        // text (EPSx, case included), that item is chosen as if picked from the list, and the
        // press is consumed.
        const int chosen =
            componentList_->findText(componentList_->lineEdit()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (chosen >= 0) runGuarded(this, [&] { onComponentChosen(chosen); });
        return true;
    }
    if (displayEventFilter(watched, event)) return true;
    return DesignedWindow::eventFilter(watched, event);
}

// The groups are rebuilt on every call, because ChosenStart depends on `about`. With Plan it holds
// planStartButton_; with None it stays empty, so a step's ChosenStart entry then acts on no
// control.
ControlGroups<GraphicsControl> GraphicsWindow::controlGroups(SectionKind about) const {
    ControlGroups<GraphicsControl> groups;
    const auto group = [&](GraphicsControl g) -> std::vector<QWidget*>& { return groups[static_cast<std::size_t>(g)]; };
    group(GraphicsControl::Sections) = {planSectionOption_, verticalSectionOption_};
    group(GraphicsControl::CrossSection) = {crossSectionOption_};
    group(GraphicsControl::PlanStart) = {planStartButton_};
    group(GraphicsControl::VerticalStart) = {verticalStartButton_};
    if (QPushButton* start = startButtonOf(about)) group(GraphicsControl::ChosenStart) = {start};
    group(GraphicsControl::LimitBoxes) = {minimumBox_, maximumBox_};
    group(GraphicsControl::DisplayItems).assign(displayItemBoxes_.begin(), displayItemBoxes_.end());
    group(GraphicsControl::ContourSetting) = {contourSettingButton_};
    group(GraphicsControl::Redraw) = {redrawButton_};
    group(GraphicsControl::SavePicture) = {savePictureButton_};
    group(GraphicsControl::ClearForm) = {clearFormButton_};
    group(GraphicsControl::PreviousHelp) = {previousButton_, helpButton_};
    group(GraphicsControl::Quit) = {quitButton_};
    return groups;
}

void GraphicsWindow::applyStep(GraphicsEvent event, SectionKind about) {
    applyEnablingStepToControls(controlGroups(about), graphics::graphicsStep(event));
}

void GraphicsWindow::enableGroup(GraphicsControl group, bool on) {
    graphics::GraphicsStep step;
    step.set.fill(kLeaveEnabling);
    // Every other slot is kLeaveEnabling, so only the one group changes. Groups are built with
    // None, so ChosenStart cannot be the group changed here.
    step.set[static_cast<std::size_t>(group)] = on ? 1 : 0;
    applyEnablingStepToControls(controlGroups(SectionKind::None), step);
}

QPushButton* GraphicsWindow::startButtonOf(SectionKind kind) const {
    if (kind == SectionKind::Plan) return planStartButton_;
    if (kind == SectionKind::Vertical) return verticalStartButton_;
    return nullptr;
}

// The busy notice takes the width of its text (in a smaller size when the text is wider than the
// drawing surface) and stands centred across the surface at its designed height.
void GraphicsWindow::placeBusyNotice() {
    busyNotice_->setText(text(text::kComputingNow));
    // The room is the surface width less both 6-pixel margins and 8 more pixels. A 529-pixel
    // surface, for example, leaves 529 - 12 - 8 = 509 pixels for the text.
    const int room = pictureSurface_->width() - 2 * busyNotice_->margin() - 8;
    busyNotice_->setFont(fittedFont(busyNotice_->font(), busyNotice_->text(), room, kBusyNoticePointSize, 8, 0.75));
    busyNotice_->adjustSize();
    // Only x changes: the notice is centred horizontally and keeps its designed y of 3600 units
    // within the surface.
    busyNotice_->move((pictureSurface_->width() - busyNotice_->width()) / 2, busyNotice_->y());
}

void GraphicsWindow::showBusyNotice() {
    placeBusyNotice();
    busyNotice_->show();
    busyNotice_->raise();
    // repaint paints at once rather than waiting for the event loop, so the notice is visible
    // before the long work that follows blocks it.
    busyNotice_->repaint();
}

void GraphicsWindow::refreshPicture() { pictureSurface_->setPixmap(QPixmap::fromImage(picture_->image())); }

// The surface cleared; SAVE PICTURE stays as it is (it then saves the cleared surface) unless the step
// that clears it withdraws it.
void GraphicsWindow::clearPicture() {
    picture_->clear();
    refreshPicture();
}

void GraphicsWindow::untickDisplayItems() {
    for (int i = 4; i >= 0; --i) displayItemBoxes_[static_cast<std::size_t>(i)]->setChecked(false);
}

// The default items (COLORFILL and LEGEND) ticked in their order (each tick runs the display-item rule).
void GraphicsWindow::tickDefaultDisplayItems() {
    // Only the items that are true in kDefaultDisplayTicks are ticked, and the others are left as
    // they are. For an exact default set, the items must be unticked first, as
    // setDefaultDisplayItems does.
    for (std::size_t i = 0; i < graphics::kDefaultDisplayTicks.size(); ++i) {
        if (graphics::kDefaultDisplayTicks[i]) displayItemBoxes_[i]->setChecked(true);
    }
}

// Only COLORFILL and LEGEND ticked; ANALYTICAL RESULTS goes first, so the display-item rule never acts.
// The net effect of the display items' own handler on the buttons: RE-DRAW usable, >> not.
void GraphicsWindow::setDefaultDisplayItems() {
    untickDisplayItems();
    tickDefaultDisplayItems();
    offerRedraw(true);
    // >> is disabled last, after the ticks whose display-item handler may have enabled it.
    enableGroup(GraphicsControl::ContourSetting, false);
}

void GraphicsWindow::clearReadOuts() {
    minimumBox_->clear();
    maximumBox_->clear();
    for (QLabel* l : {horizontalMinimumLabel_, horizontalMaximumLabel_, verticalMinimumLabel_, verticalMaximumLabel_}) {
        l->clear();
    }
}

void GraphicsWindow::resetContourLineCount() {
    state_.ContourLineCount = graphics::kDefaultContourLineCount;
    contourCountBox_->setText(QString::number(state_.ContourLineCount));
}

void GraphicsWindow::onComponentChosen(int index) {
    // The list order is EPSx then EPSz, so index 0 gives component id 1 and index 1 gives id 2.
    // The section grid keeps the same component as the state.
    state_.OutputComponent = static_cast<OutputComponentId>(index + 1);
    grid_.OutputComponent = state_.OutputComponent;
    clearPicture();
    // With a grid already loaded, the chosen section, position and grid stay, and only the
    // picture, limits and display items return to their defaults.
    if (loadedGrid_.isLoaded()) {
        // A picture was drawn from the loaded grid: RE-DRAW converts and draws the same results for the
        // new component.
        offerRedraw(true);
        setDefaultDisplayItems();
        minimumBox_->clear();
        maximumBox_->clear();
        return;
    }
    // With no grid loaded, the section is withdrawn and the sections are offered again under the
    // new component.
    withdrawSection(GraphicsEvent::SectionsOffered);
    setDefaultDisplayItems();
    offerRedraw(false);
}

// The section withdrawn when the component is chosen again or the form cleared: the sketches hidden,
// the read-outs and display items disabled, the chosen section's position box emptied and hidden with
// its start button disabled, no section chosen (the sections offered or not), the picture's buttons
// and axis captions withdrawn, no grid and the contour-line count back to its default.
void GraphicsWindow::withdrawSection(GraphicsEvent withdrawal) {
    for (QLabel* image : {verticalSketch_, planSketch_, crossSketch_}) image->hide();
    // The chosen section must be read before clearOptionGroup below unselects every option.
    const SectionKind chosen = chosenSection();
    if (chosen == SectionKind::Plan) {
        depthBox_->clear();
        depthBox_->hide();
        depthCaption_->hide();
    } else if (chosen == SectionKind::Vertical) {
        positionBox_->clear();
        positionBox_->hide();
        positionCaption_->hide();
    }
    // The step is about the section just read, so its ChosenStart entry acts on that section's
    // start button.
    applyStep(withdrawal, chosen);
    clearOptionGroup(*sectionFrame_);
    clearReadOuts();
    for (QLabel* l : {horizontalAxisHeading_, verticalAxisHeading_, valueHeading_}) l->hide();
    // Dropping the grid together with the section keeps a later RE-DRAW from drawing a grid that
    // belongs to no chosen section.
    loadedGrid_.drop();
    resetContourLineCount();
}

void GraphicsWindow::onPlanSectionChosen() { chooseSection(true); }
void GraphicsWindow::onVerticalSectionChosen() { chooseSection(false); }

void GraphicsWindow::chooseSection(bool plan) {
    clearPicture();
    planSketch_->setVisible(plan);
    verticalSketch_->setVisible(!plan);
    crossSketch_->hide();
    for (QLabel* l : {horizontalAxisHeading_, verticalAxisHeading_, valueHeading_}) l->show();
    horizontalAxisHeading_->setText(text(text::kXAxis));
    verticalAxisHeading_->setText(text(plan ? text::kYAxis : text::kZAxis));
    valueHeading_->setText(text(text::kValue));
    QPushButton* start = plan ? planStartButton_ : verticalStartButton_;
    QPushButton* otherStart = plan ? verticalStartButton_ : planStartButton_;
    QLineEdit* box = plan ? depthBox_ : positionBox_;
    QLineEdit* otherBox = plan ? positionBox_ : depthBox_;
    QLabel* caption = plan ? depthCaption_ : positionCaption_;
    QLabel* otherCaption = plan ? positionCaption_ : depthCaption_;
    otherStart->hide();
    otherCaption->hide();
    otherBox->hide();
    start->show();
    caption->show();
    clearReadOuts();
    box->show();
    // textChanged fires only when the text actually changes. An empty box therefore runs no
    // position change, and a box that held text runs onPositionChanged before the SectionChosen
    // step below.
    box->clear();  // runs the position change when the box held text
    box->setFocus(Qt::OtherFocusReason);
    caption->setText(text(plan ? text::kPositionZ : text::kPositionY));
    fitCaptionToWidth(*caption, kFramedPointSize);
    // The X-Y button was given its caption at load; the X-Z one gets it the first time X-Z is
    // chosen.
    if (!plan) verticalStartButton_->setText(text(text::kStartAnalysis));
    // This step comes last, so it overrides any PositionTyped step the clear above has just
    // applied.
    applyStep(GraphicsEvent::SectionChosen, plan ? SectionKind::Plan : SectionKind::Vertical);
}

void GraphicsWindow::onPositionChanged(SectionKind kind) {
    applyStep(GraphicsEvent::PositionTyped, kind);
    // The default button is the one Enter presses in a dialog-like window. Here it is the start
    // button of the section whose position changed.
    startButtonOf(kind)->setDefault(true);
    clearPicture();
    // Any new position makes the old results invalid: the items are unticked and the grid and
    // count reset before the defaults are ticked again. RE-DRAW is withheld because no grid is
    // loaded.
    untickDisplayItems();
    clearReadOuts();
    loadedGrid_.drop();
    resetContourLineCount();
    tickDefaultDisplayItems();
    offerRedraw(false);
}

void GraphicsWindow::enablePictureControls() { applyStep(GraphicsEvent::PictureDrawn); }

void GraphicsWindow::onHelp() { data_entry::showHelpContents(*this); }

QString GraphicsWindow::workingFolder() const {
    // Without a working-folder callback in the context, the process's current directory is used.
    return context_.workingFolder ? context_.workingFolder() : QDir::currentPath();
}

std::filesystem::path GraphicsWindow::workingFolderPath() const {
    // encodeName gives the folder in the local file-name encoding, which is then turned into a
    // filesystem path.
    return std::filesystem::path(QFile::encodeName(workingFolder()).toStdString());
}

// Without a unit-system callback in the context, unit system 3 is used.
int GraphicsWindow::unitSystem() const { return context_.unitSystem ? context_.unitSystem() : 3; }

bool GraphicsWindow::japanese() const { return languageBase() == kJapaneseBase; }

}  // namespace torvi
