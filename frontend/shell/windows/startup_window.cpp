/*
 * Builds the start-up window's pictures, language options and buttons, then waits for the run's
 * language choice. Until a language is chosen, only the banner, the general title picture and the
 * language frame are visible. Choosing a language loads the QUIT, NEXT and VERSION INFO texts in
 * it, shows the matching title picture and hides the frame. NEXT and VERSION INFO get their
 * windows from the context, so this window never builds them. chosenLanguageBase reads the choice
 * back from the two options.
 */
#include "frontend/shell/windows/startup_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/platform_translations.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/title_pictures.h"

namespace torvi {

namespace {

// Point size given to the language frame, its options and the three buttons; the pictures are not
// in that list.
constexpr double kButtonFontPoints = 10;

// Button texts by absolute id: QUIT, NEXT, VERSION INFO (text k 1, 2 and 155).
constexpr int kQuitK = 1;
constexpr int kNextK = 2;
constexpr int kVersionInfoK = 155;

// Scaled contents stretch the pixmap to the label's designed rectangle; the label is returned so
// creation and storing happen in one expression.
QLabel* makePicture(QLabel* label, const QString& resource) {
    label->setPixmap(titlePicture(resource));
    label->setScaledContents(true);
    return label;
}

}  // namespace

StartupWindow::StartupWindow(StartupWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    // Signals are connected before load, so load's resetting of the options reaches the toggled
    // handlers, which ignore an option turned off.
    setDesignClientSize(12000, 9000);
    createControls();
    connectSignals();
    load();
}

void StartupWindow::createControls() {
    bannerImage_ = makePicture(addControl<QLabel>("bannerImage", {3000, 120, 6165, 1845}), kPictureBanner);
    generalTitlePicture_ = makePicture(
        addControl<QLabel>("generalTitlePicture", {3480, 2640, 5295, 3495}, nullptr, ControlKind::PictureBox),
        kPictureGeneralTitle);
    // The Japanese and English title pictures cover nearly the same rectangle; after the choice
    // only one of them is visible.
    japaneseTitlePicture_ = makePicture(
        addControl<QLabel>("japaneseTitlePicture", {240, 2160, 11535, 4695}, nullptr, ControlKind::PictureBox),
        kPictureJapaneseTitle);
    englishTitlePicture_ = makePicture(
        addControl<QLabel>("englishTitlePicture", {240, 2160, 11535, 4575}, nullptr, ControlKind::PictureBox),
        kPictureEnglishTitle);
    languageFrame_ = addControl<QGroupBox>("languageFrame", {3960, 6960, 4095, 975});
    languageFrame_->setTitle(QString::fromLatin1(kCaptionPreferredLanguage));
    japaneseOption_ = addControl<QRadioButton>("japaneseOption", {240, 360, 1695, 375}, languageFrame_);
    japaneseOption_->setText(QString::fromLatin1(kCaptionJapanese));
    englishOption_ = addControl<QRadioButton>("englishOption", {2400, 360, 1575, 375}, languageFrame_);
    englishOption_->setText(QString::fromLatin1(kCaptionEnglish));
    versionInfoButton_ = addControl<QPushButton>("versionInfoButton", {4680, 7140, 2475, 435});
    quitButton_ = addControl<QPushButton>("quitButton", {3600, 7860, 2055, 375});
    nextButton_ = addControl<QPushButton>("nextButton", {6300, 7860, 1935, 375});
    for (QWidget* w : {static_cast<QWidget*>(languageFrame_), static_cast<QWidget*>(japaneseOption_),
                       static_cast<QWidget*>(englishOption_), static_cast<QWidget*>(versionInfoButton_),
                       static_cast<QWidget*>(quitButton_), static_cast<QWidget*>(nextButton_)}) {
        applyDesignFont(*w, kButtonFontPoints);
    }
}

void StartupWindow::connectSignals() {
    // Only a toggle to on acts. The other option turning off emits toggled(false), which is
    // ignored, so one choice runs chooseLanguage once.
    connect(japaneseOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { chooseLanguage(true); });
    });
    connect(englishOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { chooseLanguage(false); });
    });
    connect(nextButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onNext(); }); });
    // QUIT ends the program directly, not through runGuarded like the other handlers.
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
    connect(versionInfoButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onVersionInfo(); }); });
}

void StartupWindow::load() {
    applyWindowCaption();
    // With the close command removed, a close request of the window system does not close this
    // window.
    removeCloseCommand(*this);
    setOptionValue(*japaneseOption_, false);
    setOptionValue(*englishOption_, false);
    // QUIT and NEXT stay hidden and disabled until a language is chosen, so NEXT cannot lead on
    // before there is one.
    for (QPushButton* b : {quitButton_, nextButton_}) {
        b->hide();
        b->setEnabled(false);
    }
    versionInfoButton_->hide();
    generalTitlePicture_->show();
    japaneseTitlePicture_->hide();
    englishTitlePicture_->hide();
}

int StartupWindow::chosenLanguageBase() const {
    return languageBaseOf(japaneseOption_->isChecked(), englishOption_->isChecked());
}

void StartupWindow::chooseLanguage(bool japanese) {
    // Texts are looked up as base plus a relative id. For English (base 273), QUIT is text 274,
    // NEXT 275 and VERSION INFO 428.
    const int base = japanese ? kJapaneseBase : kEnglishBase;
    usePlatformTranslations(japanese);
    for (QPushButton* b : {quitButton_, nextButton_}) {
        b->show();
        b->setEnabled(true);
    }
    quitButton_->setText(loadText(base + kQuitK));
    nextButton_->setText(loadText(base + kNextK));
    generalTitlePicture_->hide();
    japaneseTitlePicture_->setVisible(japanese);
    englishTitlePicture_->setVisible(!japanese);
    // Hiding the frame leaves no way to change the language in this window afterwards.
    languageFrame_->hide();
    versionInfoButton_->show();
    versionInfoButton_->setText(loadText(base + kVersionInfoK));
    nextButton_->setFocus();
}

void StartupWindow::onNext() {
    // Nothing happens when the context has no callback or it returns nullptr; otherwise goForward
    // moves on from this window to the returned one.
    if (QWidget* next = context_.initialSetting ? context_.initialSetting() : nullptr) goForward(*this, *next);
}

void StartupWindow::onVersionInfo() {
    // The version window is only shown and raised, not made modal, so the start-up window stays
    // usable beside it.
    if (QWidget* info = context_.versionInfo ? context_.versionInfo() : nullptr) showAndRaise(*info);
}

}  // namespace torvi
