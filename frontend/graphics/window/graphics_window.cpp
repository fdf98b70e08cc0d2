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
    Frame1 = addControl<QGroupBox>("Frame1", {120, 120, 3375, 795});
    Combo1 = addControl<QComboBox>("Combo1", {480, 360, 1815, 0}, Frame1);
    Frame5 = addControl<QGroupBox>("Frame5", {120, 1080, 3375, 2175});
    Option3 = addControl<QRadioButton>("Option3", {240, 300, 1755, 375}, Frame5);
    Option4 = addControl<QRadioButton>("Option4", {240, 660, 1755, 375}, Frame5);
    Option5 = addControl<QRadioButton>("Option5", {240, 1020, 1755, 375}, Frame5);
    Image2 = addControl<QLabel>("Image2", {2100, 300, 780, 780}, Frame5, ControlKind::Image);
    Image1 = addControl<QLabel>("Image1", {2100, 300, 780, 780}, Frame5, ControlKind::Image);
    Image3 = addControl<QLabel>("Image3", {2100, 300, 780, 780}, Frame5, ControlKind::Image);
    Label1 = addControl<QLabel>("Label1", {240, 1380, 2070, 255}, Frame5);
    Text1 = addControl<QLineEdit>("Text1", {2340, 1320, 615, 285}, Frame5);
    Label2 = addControl<QLabel>("Label2", {240, 1380, 2070, 255}, Frame5);
    Text2 = addControl<QLineEdit>("Text2", {2340, 1320, 615, 285}, Frame5);
    Command1 = addControl<QPushButton>("Command1", {480, 1680, 2175, 375}, Frame5);
    Command10 = addControl<QPushButton>("Command10", {480, 1680, 2175, 375}, Frame5);
    Frame2 = addControl<QGroupBox>("Frame2", {120, 3360, 3375, 1545});
    Label14 = addControl<QLabel>("Label14", {795, 240, 1170, 255}, Frame2);
    Label15 = addControl<QLabel>("Label15", {2025, 240, 1170, 255}, Frame2);
    Label16 = addControl<QLabel>("Label16", {120, 525, 660, 300}, Frame2);
    Label19 = addControl<QLabel>("Label19", {120, 855, 660, 300}, Frame2);
    Label22 = addControl<QLabel>("Label22", {120, 1185, 660, 300}, Frame2);
    Label17 = addControl<QLabel>("Label17", {795, 525, 1170, 300}, Frame2);
    Label18 = addControl<QLabel>("Label18", {2025, 525, 1170, 300}, Frame2);
    Label20 = addControl<QLabel>("Label20", {795, 855, 1170, 300}, Frame2);
    Label21 = addControl<QLabel>("Label21", {2025, 855, 1170, 300}, Frame2);
    Text3 = addControl<QLineEdit>("Text3", {795, 1185, 1170, 300}, Frame2);
    Text4 = addControl<QLineEdit>("Text4", {2025, 1185, 1170, 300}, Frame2);
    Frame3 = addControl<QGroupBox>("Frame3", {120, 4980, 3345, 2115});
    const double itemTops[5] = {345, 660, 1020, 1380, 1740};
    for (int i = 0; i < 5; ++i) {
        Check1[static_cast<std::size_t>(i)] =
            addArrayControl<QCheckBox>("Check1", i, {240, itemTops[i], i == 1 ? 1725.0 : 2955.0, 315}, Frame3);
    }
    Command6 = addControl<QPushButton>("Command6", {2040, 600, 585, 375}, Frame3);
    Command5 = addControl<QPushButton>("Command5", {120, 7200, 1515, 375});
    Command7 = addControl<QPushButton>("Command7", {1740, 7200, 1695, 375});
    Command8 = addControl<QPushButton>("Command8", {120, 7620, 1515, 375});
    Command3 = addControl<QPushButton>("Command3", {1740, 7620, 1695, 375});
    Command2 = addControl<QPushButton>("Command2", {120, 8040, 1515, 375});
    Command9 = addControl<QPushButton>("Command9", {1740, 8040, 1695, 375});
    Picture1 = addControl<QLabel>("Picture1", {3660, 240, 7935, 8100}, nullptr, ControlKind::PictureBox);
    Label24 = addControl<QLabel>("Label24", {3000, 3600, 1935, 555}, Picture1);
    Frame4 = addControl<QGroupBox>("Frame4", {3420, 5340, 3255, 855});
    Label23 = addControl<QLabel>("Label23", {120, 180, 2040, 255}, Frame4);
    Label5 = addControl<QLabel>("Label5", {120, 480, 1200, 255}, Frame4);
    Text14 = addControl<QLineEdit>("Text14", {2160, 360, 900, 300}, Frame4);

    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Image2->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Horizontal));
    Image1->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Front));
    Image3->setPixmap(graphics::sectionSketch(graphics::SketchPlane::Lengthwise));
    for (QLabel* image : {Image1, Image2, Image3}) image->setScaledContents(true);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame4->raise();

    QWidget* order[] = {Combo1, Option3, Option4, Option5, Text1, Text2, Command1, Command10, Text3, Text4,
                        Check1[0], Check1[1], Command6, Check1[2], Check1[3], Check1[4], Text14,
                        Command5, Command7, Command8, Command3, Command2, Command9};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void GraphicsWindow::applyAppearance() {
    applyDesignFont(*this, 9.75, false);
    setDesignColor(*this, QPalette::Window, kDesignLightOrange);
    for (QGroupBox* f : {Frame1, Frame5, Frame2, Frame3, Frame4}) {
        styleDesignFrame(*f);
        // The caption colour is the frame's own; the controls in the frame keep black text.
        for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setFont(designFont(9.75));
            setDesignColor(*child, QPalette::WindowText, Qt::black);
        }
    }
    Combo1->setFont(designFont(11.25));
    for (QLabel* l : {Label17, Label18, Label20, Label21}) {
        l->setFont(designFont(11.25));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        setDesignColor(*l, QPalette::Window, palette().color(QPalette::Base));
    }
    for (QLineEdit* t : {Text3, Text4}) t->setFont(designFont(11.25));
    for (QLineEdit* t : {Text3, Text4, Text14}) t->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {Label14, Label15}) l->setAlignment(Qt::AlignCenter);
    QFont busy = designFont(27.75, true);
    Label24->setFont(busy);
    Label24->setAlignment(Qt::AlignCenter);
    Label24->setMargin(6);
    setDesignColor(*Label24, QPalette::Window, Qt::black);
    setDesignColor(*Label24, QPalette::WindowText, Qt::white);
}

void GraphicsWindow::connectSignals() {
    connect(Combo1, &QComboBox::activated, this, [this](int i) { runGuarded(this, [&] { onComponentChosen(i); }); });
    // The list takes the focus for its text field and hands typed keys straight to it, past the text
    // field's filters: the type-ahead watches both.
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onPlanSectionChosen(); });
    });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onVerticalSectionChosen(); });
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onPositionChanged(*Command1); }); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { runGuarded(this, [&] { onPositionChanged(*Command10); }); });
    // Typing a position makes that section's START ANALYSIS the default button: Enter in the box presses it.
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        if (Command1->isEnabled()) Command1->click();
    });
    connect(Text2, &QLineEdit::returnPressed, this, [this] {
        if (Command10->isEnabled()) Command10->click();
    });
    connect(Command1, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(graphics::SectionKind::Plan); }); });
    connect(Command10, &QPushButton::clicked, this,
            [this] { runGuarded(this, [&] { startAnalysis(graphics::SectionKind::Vertical); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connectDisplaySignals();
}

void GraphicsWindow::load() {
    DataWindowContext begin;
    begin.languageBase = context_.languageBase;
    begin.scaleWindow = context_.scaleWindow;
    beginDataWindowLoad(*this, begin);

    Text3->setEnabled(false);
    Text4->setEnabled(false);
    setDisplayItemsEnabled(false);
    Frame1->setTitle(text(text::kOutputComponentFrame));
    Frame5->setTitle(text(text::kCrossSectionFrame));
    Combo1->setEditText(QString());
    Combo1->addItem(text(text::kEpsX));
    Combo1->addItem(text(text::kEpsZ));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Option3->setEnabled(false);
    Option4->setEnabled(false);
    Option3->setText(text(text::kPlanSection));
    Option4->setText(text(text::kVerticalSection));
    Option5->setText(text(text::kCrossVerticalSection));
    Option5->setEnabled(false);
    Command1->setText(text(text::kStartAnalysis));
    Command2->setText(text(text::kPrevious));
    Command3->setText(text(text::kHelp));
    Command1->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(Command10), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        w->hide();
    }
    Frame2->setTitle(text(text::kMinMaxFrame));
    Label14->setText(text(text::kMinValue));
    Label15->setText(text(text::kMaxValue));
    for (QLabel* l : {Label16, Label19, Label22}) l->hide();
    Command5->setText(text(text::kRedraw));
    Frame3->setTitle(text(text::kDisplayItemsFrame));
    for (int i = 0; i < 5; ++i) Check1[static_cast<std::size_t>(i)]->setText(text(text::kFirstDisplayItem + i));
    Command7->setText(text(text::kSavePicture));
    Command8->setText(text(text::kClearForm));
    Command9->setText(text(text::kQuit));
    clearReadOuts();
    for (QLabel* image : {Image1, Image2, Image3}) image->hide();

    picture_ = std::make_unique<graphics::PictureBox>(Picture1->width(), Picture1->height());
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
    Command6->setText(text(text::kOpenContourSetting));
    Command6->setEnabled(false);
    Frame4->setTitle(text(text::kContourSettingFrame));
    Frame4->hide();
    Label23->setText(text(text::kContourLineCount));
    Label5->setText(QStringLiteral("(5 - 200)"));
    fitCaptionToWidth(*Label23, Label23->text());
    for (QCheckBox* c : Check1) fitCaptionToWidth(*c, c->text(), 22);
    Text14->setText(QString::number(state_.ContourLineCount));
    Check1[kColorFill]->setChecked(true);
    Check1[kLegend]->setChecked(true);
    for (QPushButton* b : {Command5, Command6, Command7, Command8}) b->setEnabled(false);
    clearOptionGroup(*Frame5);
    placeBusyNotice();
    Label24->hide();
}

bool GraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Combo1 || watched == Combo1->lineEdit()) && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty()) return false;
        int key = typed.at(0).unicode();
        comboAutoComplete(*Combo1, key, kCompareText);
        if (key != 0) return false;  // left to the list's own editing
        const int chosen = Combo1->findText(Combo1->lineEdit()->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (chosen >= 0) runGuarded(this, [&] { onComponentChosen(chosen); });
        return true;
    }
    if (displayEventFilter(watched, event)) return true;
    return DesignedWindow::eventFilter(watched, event);
}

// The busy notice takes the width of its text (in a smaller size when the text is wider than the
// drawing surface) and stands centred across the surface at its designed height.
void GraphicsWindow::placeBusyNotice() {
    Label24->setText(text(text::kComputingNow));
    QFont font = Label24->font();
    const int room = Picture1->width() - 2 * Label24->margin() - 8;
    while (font.pointSizeF() > 8 && QFontMetricsF(font).horizontalAdvance(Label24->text()) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    Label24->setFont(font);
    Label24->adjustSize();
    Label24->move((Picture1->width() - Label24->width()) / 2, Label24->y());
}

void GraphicsWindow::refreshPicture() { Picture1->setPixmap(QPixmap::fromImage(picture_->image())); }

void GraphicsWindow::clearPicture() {
    picture_->clear();
    refreshPicture();
    Command7->setEnabled(false);
}

void GraphicsWindow::setDisplayItemsEnabled(bool on) {
    for (QCheckBox* c : Check1) c->setEnabled(on);
}

void GraphicsWindow::untickDisplayItems() {
    for (int i = 4; i >= 0; --i) Check1[static_cast<std::size_t>(i)]->setChecked(false);
}

// Only COLORFILL and LEGEND ticked; ANALYTICAL RESULTS goes first, so the display-item rule never acts.
// The net effect of the display items' own handler on the buttons: RE-DRAW usable, >> not.
void GraphicsWindow::setDefaultDisplayItems() {
    untickDisplayItems();
    Check1[kColorFill]->setChecked(true);
    Check1[kLegend]->setChecked(true);
    offerRedraw(true);
    Command6->setEnabled(false);
}

void GraphicsWindow::clearReadOuts() {
    Text3->clear();
    Text4->clear();
    for (QLabel* l : {Label17, Label18, Label20, Label21}) l->clear();
}

void GraphicsWindow::resetContourLineCount() {
    state_.ContourLineCount = graphics::kDefaultContourLineCount;
    Text14->setText(QString::number(state_.ContourLineCount));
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
        Text3->clear();
        Text4->clear();
        return;
    }
    withdrawSection(true);
    setDefaultDisplayItems();
    Command5->setEnabled(false);
}

// The section withdrawn when the component is chosen again or the form cleared: the sketches hidden,
// the read-outs and display items disabled, the chosen section's position box emptied and hidden with
// its start button disabled, no section chosen (the sections offered or not), the picture's buttons
// and axis captions withdrawn, no grid and the contour-line count back to its default.
void GraphicsWindow::withdrawSection(bool offerSections) {
    for (QLabel* image : {Image1, Image2, Image3}) image->hide();
    Text3->setEnabled(false);
    Text4->setEnabled(false);
    setDisplayItemsEnabled(false);
    if (Option3->isChecked()) {
        Text1->clear();
        Text1->hide();
        Label1->hide();
        Command1->setEnabled(false);
    } else if (Option4->isChecked()) {
        Text2->clear();
        Text2->hide();
        Label2->hide();
        Command10->setEnabled(false);
    }
    Option3->setEnabled(offerSections);
    Option4->setEnabled(offerSections);
    clearOptionGroup(*Frame5);
    clearReadOuts();
    for (QPushButton* b : {Command6, Command7, Command8}) b->setEnabled(false);
    for (QLabel* l : {Label16, Label19, Label22}) l->hide();
    state_.GridState = 0;
    resetContourLineCount();
}

void GraphicsWindow::onPlanSectionChosen() { chooseSection(true); }
void GraphicsWindow::onVerticalSectionChosen() { chooseSection(false); }

void GraphicsWindow::chooseSection(bool plan) {
    clearPicture();
    Image2->setVisible(plan);
    Image1->setVisible(!plan);
    Image3->hide();
    for (QLabel* l : {Label16, Label19, Label22}) l->show();
    Label16->setText(text(text::kXAxis));
    Label19->setText(text(plan ? text::kYAxis : text::kZAxis));
    Label22->setText(text(text::kValue));
    QPushButton* start = plan ? Command1 : Command10;
    QPushButton* otherStart = plan ? Command10 : Command1;
    QLineEdit* box = plan ? Text1 : Text2;
    QLineEdit* otherBox = plan ? Text2 : Text1;
    QLabel* caption = plan ? Label1 : Label2;
    QLabel* otherCaption = plan ? Label2 : Label1;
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
    Command5->setEnabled(false);
    caption->setText(text(plan ? text::kPositionZ : text::kPositionY));
    fitCaptionToWidth(*caption, caption->text());
    if (!plan) Command10->setText(text(text::kStartAnalysis));
    start->setEnabled(false);
    Text3->setEnabled(false);
    Text4->setEnabled(false);
    setDisplayItemsEnabled(false);
}

void GraphicsWindow::onPositionChanged(QPushButton& startButton) {
    startButton.setEnabled(true);
    startButton.setDefault(true);
    clearPicture();
    Text3->setEnabled(false);
    Text4->setEnabled(false);
    for (int i = 4; i >= 0; --i) {
        Check1[static_cast<std::size_t>(i)]->setEnabled(false);
        Check1[static_cast<std::size_t>(i)]->setChecked(false);
    }
    clearReadOuts();
    for (QPushButton* b : {Command6, Command7, Command8}) b->setEnabled(false);
    state_.GridState = 0;
    resetContourLineCount();
    Check1[kColorFill]->setChecked(true);
    Check1[kLegend]->setChecked(true);
    Command5->setEnabled(false);
}

void GraphicsWindow::enablePictureControls() {
    Text3->setEnabled(true);
    Text4->setEnabled(true);
    Command5->setEnabled(false);
    for (QPushButton* b : {Command2, Command3, Command7, Command8, Command9}) b->setEnabled(true);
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
