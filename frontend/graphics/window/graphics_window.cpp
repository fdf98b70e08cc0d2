#include "frontend/graphics/window/graphics_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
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
#include "frontend/shell/window_layer/combo_auto_complete.h"
#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

using graphics::OutputComponentId;
namespace text = graphics::text;

namespace {

constexpr int kColorFill = 0;
constexpr int kLegend = 2;

// A caption wider than its control is shown in a smaller size of its font, so that the control keeps
// its designed place and the whole caption stays readable. room: pixels the control needs besides the
// text (a check box's box).
void fitCaptionToWidth(QWidget& w, const QString& caption, int room = 0) {
    QFont font = w.font();
    while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(caption) + room > w.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    w.setFont(font);
}

}  // namespace

GraphicsWindow::GraphicsWindow(GraphicsWindowContext context, QWidget* parent) : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(11730, 8505);
    createControls();
    applyAppearance();
    connectSignals();
    load();
}

GraphicsWindow::~GraphicsWindow() = default;

void GraphicsWindow::createControls() {
    componentFrame_ = addControl<QGroupBox>("componentFrame", {120, 120, 3375, 795});
    componentList_ = addControl<QComboBox>("componentList", {480, 360, 1815, 0}, componentFrame_);
    sectionFrame_ = addControl<QGroupBox>("sectionFrame", {120, 1080, 3375, 2175});
    planSectionOption_ = addControl<QRadioButton>("planSectionOption", {240, 300, 1755, 375}, sectionFrame_);
    verticalSectionOption_ = addControl<QRadioButton>("verticalSectionOption", {240, 660, 1755, 375}, sectionFrame_);
    crossSectionOption_ = addControl<QRadioButton>("crossSectionOption", {240, 1020, 1755, 375}, sectionFrame_);
    planSketch_ = addControl<QLabel>("planSketch", {2100, 300, 780, 780}, sectionFrame_, ControlKind::Image);
    verticalSketch_ = addControl<QLabel>("verticalSketch", {2100, 300, 780, 780}, sectionFrame_, ControlKind::Image);
    crossSketch_ = addControl<QLabel>("crossSketch", {2100, 300, 780, 780}, sectionFrame_, ControlKind::Image);
    depthCaption_ = addControl<QLabel>("depthCaption", {240, 1380, 2070, 255}, sectionFrame_);
    depthBox_ = addControl<QLineEdit>("depthBox", {2340, 1320, 615, 285}, sectionFrame_);
    positionCaption_ = addControl<QLabel>("positionCaption", {240, 1380, 2070, 255}, sectionFrame_);
    positionBox_ = addControl<QLineEdit>("positionBox", {2340, 1320, 615, 285}, sectionFrame_);
    planStartButton_ = addControl<QPushButton>("planStartButton", {480, 1680, 2175, 375}, sectionFrame_);
    verticalStartButton_ = addControl<QPushButton>("verticalStartButton", {480, 1680, 2175, 375}, sectionFrame_);
    rangeFrame_ = addControl<QGroupBox>("rangeFrame", {120, 3360, 3375, 1545});
    minimumHeading_ = addControl<QLabel>("minimumHeading", {795, 240, 1170, 255}, rangeFrame_);
    maximumHeading_ = addControl<QLabel>("maximumHeading", {2025, 240, 1170, 255}, rangeFrame_);
    horizontalAxisHeading_ = addControl<QLabel>("horizontalAxisHeading", {120, 525, 660, 300}, rangeFrame_);
    verticalAxisHeading_ = addControl<QLabel>("verticalAxisHeading", {120, 855, 660, 300}, rangeFrame_);
    valueHeading_ = addControl<QLabel>("valueHeading", {120, 1185, 660, 300}, rangeFrame_);
    horizontalMinimumLabel_ = addControl<QLabel>("horizontalMinimumLabel", {795, 525, 1170, 300}, rangeFrame_);
    horizontalMaximumLabel_ = addControl<QLabel>("horizontalMaximumLabel", {2025, 525, 1170, 300}, rangeFrame_);
    verticalMinimumLabel_ = addControl<QLabel>("verticalMinimumLabel", {795, 855, 1170, 300}, rangeFrame_);
    verticalMaximumLabel_ = addControl<QLabel>("verticalMaximumLabel", {2025, 855, 1170, 300}, rangeFrame_);
    minimumBox_ = addControl<QLineEdit>("minimumBox", {795, 1185, 1170, 300}, rangeFrame_);
    maximumBox_ = addControl<QLineEdit>("maximumBox", {2025, 1185, 1170, 300}, rangeFrame_);
    displayItemsFrame_ = addControl<QGroupBox>("displayItemsFrame", {120, 4980, 3345, 2115});
    const double itemTops[5] = {345, 660, 1020, 1380, 1740};
    for (int i = 0; i < 5; ++i) {
        displayItemBoxes_[static_cast<std::size_t>(i)] =
            addArrayControl<QCheckBox>("displayItemBoxes", i, {240, itemTops[i], i == 1 ? 1725.0 : 2955.0, 315}, displayItemsFrame_);
    }
    contourSettingButton_ = addControl<QPushButton>("contourSettingButton", {2040, 600, 585, 375}, displayItemsFrame_);
    redrawButton_ = addControl<QPushButton>("redrawButton", {120, 7200, 1515, 375});
    savePictureButton_ = addControl<QPushButton>("savePictureButton", {1740, 7200, 1695, 375});
    clearFormButton_ = addControl<QPushButton>("clearFormButton", {120, 7620, 1515, 375});
    helpButton_ = addControl<QPushButton>("helpButton", {1740, 7620, 1695, 375});
    previousButton_ = addControl<QPushButton>("previousButton", {120, 8040, 1515, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {1740, 8040, 1695, 375});
    pictureSurface_ = addControl<QLabel>("pictureSurface", {3660, 240, 7935, 8100}, nullptr, ControlKind::PictureBox);
    busyNotice_ = addControl<QLabel>("busyNotice", {3000, 3600, 1935, 555}, pictureSurface_);
    contourSettingFrame_ = addControl<QGroupBox>("contourSettingFrame", {3420, 5340, 3255, 855});
    contourCountCaption_ = addControl<QLabel>("contourCountCaption", {120, 180, 2040, 255}, contourSettingFrame_);
    contourCountHint_ = addControl<QLabel>("contourCountHint", {120, 480, 1200, 255}, contourSettingFrame_);
    contourCountBox_ = addControl<QLineEdit>("contourCountBox", {2160, 360, 900, 300}, contourSettingFrame_);

    componentList_->setEditable(true);
    componentList_->setInsertPolicy(QComboBox::NoInsert);
    componentList_->setCompleter(nullptr);
    planSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Horizontal));
    verticalSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Front));
    crossSketch_->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Lengthwise));
    for (QLabel* image : {verticalSketch_, planSketch_, crossSketch_}) image->setScaledContents(true);
    pictureSurface_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    contourSettingFrame_->raise();

    QWidget* order[] = {componentList_, planSectionOption_, verticalSectionOption_, crossSectionOption_, depthBox_, positionBox_, planStartButton_, verticalStartButton_, minimumBox_, maximumBox_,
                        displayItemBoxes_[0], displayItemBoxes_[1], contourSettingButton_, displayItemBoxes_[2], displayItemBoxes_[3], displayItemBoxes_[4], contourCountBox_,
                        redrawButton_, savePictureButton_, clearFormButton_, helpButton_, previousButton_, quitButton_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void GraphicsWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, false);
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    for (QGroupBox* f : {componentFrame_, sectionFrame_, rangeFrame_, displayItemsFrame_, contourSettingFrame_}) {
        styleDesignFrame(*f);
        // The caption colour is the frame's own; the controls in the frame keep black text.
        for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setFont(designFont(9.75));
            setDesignColor(*child, QPalette::WindowText, Qt::black);
        }
    }
    componentList_->setFont(designFont(11.25));
    for (QLabel* l : {horizontalMinimumLabel_, horizontalMaximumLabel_, verticalMinimumLabel_, verticalMaximumLabel_}) {
        l->setFont(designFont(11.25));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        setDesignColor(*l, QPalette::Window, palette().color(QPalette::Base));
    }
    for (QLineEdit* t : {minimumBox_, maximumBox_}) t->setFont(designFont(11.25));
    for (QLineEdit* t : {minimumBox_, maximumBox_, contourCountBox_}) t->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {minimumHeading_, maximumHeading_}) l->setAlignment(Qt::AlignCenter);
    QFont busy = designFont(27.75, true);
    busyNotice_->setFont(busy);
    busyNotice_->setAlignment(Qt::AlignCenter);
    busyNotice_->setMargin(6);
    setDesignColor(*busyNotice_, QPalette::Window, Qt::black);
    setDesignColor(*busyNotice_, QPalette::WindowText, Qt::white);
}

void GraphicsWindow::connectSignals() {
    connect(componentList_, &QComboBox::activated, this, [this](int i) { runGuarded(this, [&] { onComponentChosen(i); }); });
    // The list takes the focus for its text field and hands typed keys straight to it, past the text
    // field's filters: the type-ahead watches both.
    componentList_->installEventFilter(this);
    componentList_->lineEdit()->installEventFilter(this);
    connect(planSectionOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onPlanSectionChosen(); });
    });
    connect(verticalSectionOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onVerticalSectionChosen(); });
    });
    connect(depthBox_, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onPositionChanged(*planStartButton_); }); });
    connect(positionBox_, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onPositionChanged(*verticalStartButton_); }); });
    // Typing a position makes that section's START ANALYSIS the default button: Enter in the box presses it.
    connect(depthBox_, &QLineEdit::returnPressed, this, [this] {
        if (planStartButton_->isEnabled()) planStartButton_->click();
    });
    connect(positionBox_, &QLineEdit::returnPressed, this, [this] {
        if (verticalStartButton_->isEnabled()) verticalStartButton_->click();
    });
    connect(planStartButton_, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(graphics::SectionKind::Plan); }); });
    connect(verticalStartButton_, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(graphics::SectionKind::Vertical); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connectDisplaySignals();
}

void GraphicsWindow::load() {
    DataWindowContext begin;
    begin.languageBase = context_.languageBase;
    begin.scaleWindow = context_.scaleWindow;
    beginDataWindowLoad(*this, begin);

    minimumBox_->setEnabled(false);
    maximumBox_->setEnabled(false);
    setDisplayItemsEnabled(false);
    componentFrame_->setTitle(text(text::kOutputComponentFrame));
    sectionFrame_->setTitle(text(text::kCrossSectionFrame));
    componentList_->setEditText(QString());
    componentList_->addItem(text(text::kEpsX));
    componentList_->addItem(text(text::kEpsZ));
    componentList_->setCurrentIndex(-1);
    componentList_->setEditText(QString());
    planSectionOption_->setEnabled(false);
    verticalSectionOption_->setEnabled(false);
    planSectionOption_->setText(text(text::kPlanSection));
    verticalSectionOption_->setText(text(text::kVerticalSection));
    crossSectionOption_->setText(text(text::kCrossVerticalSection));
    crossSectionOption_->setEnabled(false);
    planStartButton_->setText(text(text::kStartAnalysis));
    previousButton_->setText(text(text::kPrevious));
    helpButton_->setText(text(text::kHelp));
    planStartButton_->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(verticalStartButton_), static_cast<QWidget*>(depthCaption_), static_cast<QWidget*>(positionCaption_),
                       static_cast<QWidget*>(depthBox_), static_cast<QWidget*>(positionBox_)}) {
        w->hide();
    }
    rangeFrame_->setTitle(text(text::kMinMaxFrame));
    minimumHeading_->setText(text(text::kMinValue));
    maximumHeading_->setText(text(text::kMaxValue));
    for (QLabel* l : {horizontalAxisHeading_, verticalAxisHeading_, valueHeading_}) l->hide();
    redrawButton_->setText(text(text::kRedraw));
    displayItemsFrame_->setTitle(text(text::kDisplayItemsFrame));
    for (int i = 0; i < 5; ++i) displayItemBoxes_[static_cast<std::size_t>(i)]->setText(text(text::kFirstDisplayItem + i));
    savePictureButton_->setText(text(text::kSavePicture));
    clearFormButton_->setText(text(text::kClearForm));
    quitButton_->setText(text(text::kQuit));
    clearReadOuts();
    for (QLabel* image : {verticalSketch_, planSketch_, crossSketch_}) image->hide();

    picture_ = std::make_unique<graphics::PictureBox>(pictureSurface_->width(), pictureSurface_->height());
    clearPicture();
    const graphics::PictureScale scale = picture_->initialScale();
    state_.PictureScaleLeft = scale.left;
    state_.PictureScaleTop = scale.top;
    state_.PictureScaleWidth = scale.width;
    state_.PictureScaleHeight = scale.height;

    state_.GridState = 0;
    state_.SubdivisionFactor = graphics::kRefinementSteps;
    state_.ContourLineCount = graphics::kDefaultContourLineCount;
    state_.ContourFrameOpen = 0;
    contourSettingButton_->setText(text(text::kOpenContourSetting));
    contourSettingButton_->setEnabled(false);
    contourSettingFrame_->setTitle(text(text::kContourSettingFrame));
    contourSettingFrame_->hide();
    contourCountCaption_->setText(text(text::kContourLineCount));
    contourCountHint_->setText(QStringLiteral("(5 - 200)"));
    fitCaptionToWidth(*contourCountCaption_, contourCountCaption_->text());
    for (QCheckBox* c : displayItemBoxes_) fitCaptionToWidth(*c, c->text(), 22);
    contourCountBox_->setText(QString::number(state_.ContourLineCount));
    displayItemBoxes_[kColorFill]->setChecked(true);
    displayItemBoxes_[kLegend]->setChecked(true);
    for (QPushButton* b : {redrawButton_, contourSettingButton_, savePictureButton_, clearFormButton_}) b->setEnabled(false);
    clearOptionGroup(*sectionFrame_);
    placeBusyNotice();
    busyNotice_->hide();
}

bool GraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == componentList_ || watched == componentList_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty()) return false;
        int key = typed.at(0).unicode();
        comboAutoComplete(*componentList_, key, kCompareText);
        if (key != 0) return false;  // left to the list's own editing
        const int chosen = componentList_->findText(componentList_->lineEdit()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (chosen >= 0) runGuarded(this, [&] { onComponentChosen(chosen); });
        return true;
    }
    if (displayEventFilter(watched, event)) return true;
    return DesignedWindow::eventFilter(watched, event);
}

// The busy notice takes the width of its text (in a smaller size when the text is wider than the
// drawing surface) and stands centred across the surface at its designed height.
void GraphicsWindow::placeBusyNotice() {
    busyNotice_->setText(text(text::kComputingNow));
    QFont font = busyNotice_->font();
    const int room = pictureSurface_->width() - 2 * busyNotice_->margin() - 8;
    while (font.pointSizeF() > 8 && QFontMetricsF(font).horizontalAdvance(busyNotice_->text()) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    busyNotice_->setFont(font);
    busyNotice_->adjustSize();
    busyNotice_->move((pictureSurface_->width() - busyNotice_->width()) / 2, busyNotice_->y());
}

void GraphicsWindow::refreshPicture() { pictureSurface_->setPixmap(QPixmap::fromImage(picture_->image())); }

void GraphicsWindow::clearPicture() {
    picture_->clear();
    refreshPicture();
    savePictureButton_->setEnabled(false);
}

void GraphicsWindow::setDisplayItemsEnabled(bool on) {
    for (QCheckBox* c : displayItemBoxes_) c->setEnabled(on);
}

void GraphicsWindow::untickDisplayItems() {
    for (int i = 4; i >= 0; --i) displayItemBoxes_[static_cast<std::size_t>(i)]->setChecked(false);
}

// Only COLORFILL and LEGEND ticked; ANALYTICAL RESULTS goes first, so the display-item rule never acts.
// The net effect of the display items' own handler on the buttons: RE-DRAW usable, >> not.
void GraphicsWindow::setDefaultDisplayItems() {
    untickDisplayItems();
    displayItemBoxes_[kColorFill]->setChecked(true);
    displayItemBoxes_[kLegend]->setChecked(true);
    offerRedraw(true);
    contourSettingButton_->setEnabled(false);
}

void GraphicsWindow::clearReadOuts() {
    minimumBox_->clear();
    maximumBox_->clear();
    for (QLabel* l : {horizontalMinimumLabel_, horizontalMaximumLabel_, verticalMinimumLabel_, verticalMaximumLabel_}) l->clear();
}

void GraphicsWindow::resetContourLineCount() {
    state_.ContourLineCount = graphics::kDefaultContourLineCount;
    contourCountBox_->setText(QString::number(state_.ContourLineCount));
}

void GraphicsWindow::onComponentChosen(int index) {
    state_.OutputComponent = static_cast<OutputComponentId>(index + 1);
    grid_.OutputComponent = state_.OutputComponent;
    clearPicture();
    if (state_.GridState == 1) {
        // A picture was drawn from the loaded grid: RE-DRAW converts and draws the same results for the
        // new component.
        offerRedraw(true);
        setDefaultDisplayItems();
        minimumBox_->clear();
        maximumBox_->clear();
        return;
    }
    withdrawSection(true);
    setDefaultDisplayItems();
    redrawButton_->setEnabled(false);
}

// The section withdrawn when the component is chosen again or the form cleared: the sketches hidden,
// the read-outs and display items disabled, the chosen section's position box emptied and hidden with
// its start button disabled, no section chosen (the sections offered or not), the picture's buttons
// and axis captions withdrawn, no grid and the contour-line count back to its default.
void GraphicsWindow::withdrawSection(bool offerSections) {
    for (QLabel* image : {verticalSketch_, planSketch_, crossSketch_}) image->hide();
    minimumBox_->setEnabled(false);
    maximumBox_->setEnabled(false);
    setDisplayItemsEnabled(false);
    if (planSectionOption_->isChecked()) {
        depthBox_->clear();
        depthBox_->hide();
        depthCaption_->hide();
        planStartButton_->setEnabled(false);
    } else if (verticalSectionOption_->isChecked()) {
        positionBox_->clear();
        positionBox_->hide();
        positionCaption_->hide();
        verticalStartButton_->setEnabled(false);
    }
    planSectionOption_->setEnabled(offerSections);
    verticalSectionOption_->setEnabled(offerSections);
    clearOptionGroup(*sectionFrame_);
    clearReadOuts();
    for (QPushButton* b : {contourSettingButton_, savePictureButton_, clearFormButton_}) b->setEnabled(false);
    for (QLabel* l : {horizontalAxisHeading_, verticalAxisHeading_, valueHeading_}) l->hide();
    state_.GridState = 0;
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
    box->setEnabled(true);
    box->clear();  // runs the position change when the box held text
    box->setFocus(Qt::OtherFocusReason);
    redrawButton_->setEnabled(false);
    caption->setText(text(plan ? text::kPositionZ : text::kPositionY));
    fitCaptionToWidth(*caption, caption->text());
    if (!plan) verticalStartButton_->setText(text(text::kStartAnalysis));
    start->setEnabled(false);
    minimumBox_->setEnabled(false);
    maximumBox_->setEnabled(false);
    setDisplayItemsEnabled(false);
}

void GraphicsWindow::onPositionChanged(QPushButton& startButton) {
    startButton.setEnabled(true);
    startButton.setDefault(true);
    clearPicture();
    minimumBox_->setEnabled(false);
    maximumBox_->setEnabled(false);
    for (int i = 4; i >= 0; --i) {
        displayItemBoxes_[static_cast<std::size_t>(i)]->setEnabled(false);
        displayItemBoxes_[static_cast<std::size_t>(i)]->setChecked(false);
    }
    clearReadOuts();
    for (QPushButton* b : {contourSettingButton_, savePictureButton_, clearFormButton_}) b->setEnabled(false);
    state_.GridState = 0;
    resetContourLineCount();
    displayItemBoxes_[kColorFill]->setChecked(true);
    displayItemBoxes_[kLegend]->setChecked(true);
    redrawButton_->setEnabled(false);
}

void GraphicsWindow::enablePictureControls() {
    minimumBox_->setEnabled(true);
    maximumBox_->setEnabled(true);
    redrawButton_->setEnabled(false);
    for (QPushButton* b : {previousButton_, helpButton_, savePictureButton_, clearFormButton_, quitButton_}) b->setEnabled(true);
    setDisplayItemsEnabled(true);
}

void GraphicsWindow::onHelp() {
    data_entry::showHelpContents(*this);
}

QString GraphicsWindow::workingFolder() const {
    return context_.workingFolder ? context_.workingFolder() : QDir::currentPath();
}

std::filesystem::path GraphicsWindow::workingFolderPath() const {
    return std::filesystem::path(QFile::encodeName(workingFolder()).toStdString());
}

int GraphicsWindow::unitSystem() const { return context_.unitSystem ? context_.unitSystem() : 3; }

bool GraphicsWindow::japanese() const { return languageBase() == kJapaneseBase; }

}  // namespace torvi
