/*
 * Builds the version-information window's fixed product texts. When a language has been chosen, it
 * also fills the caption, the history heading and the update history in that language. The
 * language is read once, in load during construction, through the context's languageBase. A window
 * built before the choice keeps the placeholder caption and an empty history. OK only calls the
 * context's close callback, which decides how the window goes away.
 */
#include "frontend/shell/windows/version_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/windows/title_pictures.h"

#include <QRadioButton>

namespace torvi {

VersionWindow::VersionWindow(VersionWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(9270, 5385);
    setAttribute(Qt::WA_DeleteOnClose);  // the Close item unloads it, like OK
    createControls();
    connectSignals();
    load();
}

void VersionWindow::createControls() {
    iconImage_ = addControl<QLabel>("iconImage", {240, 240, 480, 480}, nullptr, ControlKind::Image);
    iconImage_->setPixmap(titlePicture(kPictureIcon));
    productFrame_ = addControl<QGroupBox>("productFrame", {960, 60, 8160, 2100});
    productNameLabel_ = addControl<QLabel>("productNameLabel", {120, 180, 7900, 300}, productFrame_);
    productDescriptionLabel_ = addControl<QLabel>("productDescriptionLabel", {120, 480, 7900, 255}, productFrame_);
    productDistributionLabel_ = addControl<QLabel>("productDistributionLabel", {120, 735, 7900, 255}, productFrame_);
    versionCaptionLabel_ = addControl<QLabel>("versionCaptionLabel", {120, 1140, 1500, 255}, productFrame_);
    homePageCaptionLabel_ = addControl<QLabel>("homePageCaptionLabel", {120, 1440, 1500, 255}, productFrame_);
    emailCaptionLabel_ = addControl<QLabel>("emailCaptionLabel", {120, 1740, 1500, 255}, productFrame_);
    versionLabel_ = addControl<QLabel>("versionLabel", {1740, 1140, 6200, 255}, productFrame_);
    homePageLabel_ = addControl<QLabel>("homePageLabel", {1740, 1440, 6200, 255}, productFrame_);
    emailLabel_ = addControl<QLabel>("emailLabel", {1740, 1740, 6200, 255}, productFrame_);
    historyHeadingLabel_ = addControl<QLabel>("historyHeadingLabel", {180, 2200, 4000, 255});
    // The history is read-only, never wrapped and always has a vertical scroll bar, so long lines
    // run past the right edge instead of breaking.
    historyBox_ = addControl<QPlainTextEdit>("historyBox", {180, 2460, 8940, 2220});
    historyBox_->setReadOnly(true);
    historyBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    historyBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    okButton_ = addControl<QPushButton>("okButton", {7920, 4800, 1200, 420});
    okButton_->setText(QString::fromLatin1(kCaptionOk));
    applyDesignFont(*this, 9);
    productNameLabel_->setFont(designFont(11, true));
}

void VersionWindow::connectSignals() {
    connect(okButton_, &QPushButton::clicked, this, [this] {
        // Without a close callback OK does nothing; the Close item still removes the window, since
        // it is deleted on close.
        if (context_.close) context_.close();
    });
}

void VersionWindow::load() {
    productFrame_->setTitle(QString());
    productNameLabel_->setText(QString::fromLatin1(kProductName));
    productDescriptionLabel_->setText(QString::fromLatin1(kProductDescription));
    productDistributionLabel_->setText(QString::fromLatin1(kProductDistribution));
    versionCaptionLabel_->setText(QString::fromLatin1(kCaptionVersion));
    homePageCaptionLabel_->setText(QString::fromLatin1(kCaptionHomePage));
    emailCaptionLabel_->setText(QString::fromLatin1(kCaptionEmail));
    versionLabel_->setText(programTitle(0));
    homePageLabel_->setText(QString::fromLatin1(kProductHomePage));
    emailLabel_->setText(QString::fromLatin1(kProductEmail));
    // This caption remains only when no known language is chosen; a recognised choice replaces it
    // below.
    setWindowTitle(QStringLiteral("VersionWindow"));
    // Any value other than the two language bases, including 0 from a missing callback, leaves the
    // history box and its heading empty.
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    const bool japanese = chosen == kJapaneseBase;
    const bool english = chosen == kEnglishBase;
    if (japanese || english) {
        history_ = updateHistoryText(japanese);
        setWindowTitle(versionWindowCaption(japanese));
        historyHeadingLabel_->setText(updateHistoryHeading(japanese));
        // history_ keeps its CR LF line ends for historyText; only the shown copy is changed, so a
        // CR LF b is displayed as the two lines a and b.
        QString shown = history_;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        historyBox_->setPlainText(shown);
    }
}

}  // namespace torvi
