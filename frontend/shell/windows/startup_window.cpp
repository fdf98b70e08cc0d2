#include "frontend/shell/windows/startup_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/platform_translations.h"
#include "frontend/shell/windows/title_pictures.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

namespace {

constexpr double kButtonFontPoints = 10;

// Button texts by absolute id: QUIT, NEXT, VERSION INFO (text k 1, 2 and 155).
constexpr int kQuitK = 1;
constexpr int kNextK = 2;
constexpr int kVersionInfoK = 155;

QLabel* makePicture(QLabel* label, const QString& resource) {
    label->setPixmap(titlePicture(resource));
    label->setScaledContents(true);
    return label;
}

}  // namespace

StartupWindow::StartupWindow(StartupWindowContext context, QWidget* parent) : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(12000, 9000);
    createControls();
    connectSignals();
    load();
}

void StartupWindow::createControls() {
    Image1 = makePicture(addControl<QLabel>("Image1", {3000, 120, 6165, 1845}), kPictureBanner);
    Picture1 = makePicture(addControl<QLabel>("Picture1", {3480, 2640, 5295, 3495}, nullptr, ControlKind::PictureBox),
                           kPictureGeneralTitle);
    Picture3 = makePicture(addControl<QLabel>("Picture3", {240, 2160, 11535, 4695}, nullptr, ControlKind::PictureBox),
                           kPictureJapaneseTitle);
    Picture2 = makePicture(addControl<QLabel>("Picture2", {240, 2160, 11535, 4575}, nullptr, ControlKind::PictureBox),
                           kPictureEnglishTitle);
    Frame3 = addControl<QGroupBox>("Frame3", {3960, 6960, 4095, 975});
    Frame3->setTitle(QString::fromLatin1(kCaptionPreferredLanguage));
    Option1 = addControl<QRadioButton>("Option1", {240, 360, 1695, 375}, Frame3);
    Option1->setText(QString::fromLatin1(kCaptionJapanese));
    Option2 = addControl<QRadioButton>("Option2", {2400, 360, 1575, 375}, Frame3);
    Option2->setText(QString::fromLatin1(kCaptionEnglish));
    Command3 = addControl<QPushButton>("Command3", {4680, 7140, 2475, 435});
    Command1 = addControl<QPushButton>("Command1", {3600, 7860, 2055, 375});
    Command2 = addControl<QPushButton>("Command2", {6300, 7860, 1935, 375});
    for (QWidget* w : {static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2)}) {
        applyDesignFont(*w, kButtonFontPoints);
    }
}

void StartupWindow::connectSignals() {
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { chooseLanguage(true); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { chooseLanguage(false); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onNext(); }); });
    connect(Command1, &QPushButton::clicked, this, [] { endProgram(); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onVersionInfo(); }); });
}

void StartupWindow::load() {
    applyWindowCaption();
    removeCloseCommand(*this);
    setOptionValue(*Option1, false);
    setOptionValue(*Option2, false);
    for (QPushButton* b : {Command1, Command2}) {
        b->hide();
        b->setEnabled(false);
    }
    Command3->hide();
    Picture1->show();
    Picture3->hide();
    Picture2->hide();
}

void StartupWindow::chooseLanguage(bool japanese) {
    const int base = japanese ? kJapaneseBase : kEnglishBase;
    usePlatformTranslations(japanese);
    for (QPushButton* b : {Command1, Command2}) {
        b->show();
        b->setEnabled(true);
    }
    Command1->setText(loadText(base + kQuitK));
    Command2->setText(loadText(base + kNextK));
    Picture1->hide();
    Picture3->setVisible(japanese);
    Picture2->setVisible(!japanese);
    Frame3->hide();
    Command3->show();
    Command3->setText(loadText(base + kVersionInfoK));
    Command2->setFocus();
}

void StartupWindow::onNext() {
    if (QWidget* next = context_.initialSetting ? context_.initialSetting() : nullptr) goForward(*this, *next);
}

void StartupWindow::onVersionInfo() {
    if (QWidget* info = context_.versionInfo ? context_.versionInfo() : nullptr) showAndRaise(*info);
}

}  // namespace torvi
