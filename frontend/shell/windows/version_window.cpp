#include "frontend/shell/windows/version_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/windows/title_pictures.h"

#include <QRadioButton>

namespace torvi {

VersionWindow::VersionWindow(VersionWindowContext context, QWidget* parent) : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(9270, 5385);
    setAttribute(Qt::WA_DeleteOnClose);  // the Close item unloads it, like OK
    createControls();
    connectSignals();
    load();
}

void VersionWindow::createControls() {
    Image1 = addControl<QLabel>("Image1", {240, 240, 480, 480}, nullptr, ControlKind::Image);
    Image1->setPixmap(titlePicture(kPictureIcon));
    Frame1 = addControl<QGroupBox>("Frame1", {960, 60, 8160, 2100});
    Label1 = addControl<QLabel>("Label1", {120, 180, 7900, 300}, Frame1);
    Label2 = addControl<QLabel>("Label2", {120, 480, 7900, 255}, Frame1);
    Label3 = addControl<QLabel>("Label3", {120, 735, 7900, 255}, Frame1);
    Label4 = addControl<QLabel>("Label4", {120, 1140, 1500, 255}, Frame1);
    Label5 = addControl<QLabel>("Label5", {120, 1440, 1500, 255}, Frame1);
    Label6 = addControl<QLabel>("Label6", {120, 1740, 1500, 255}, Frame1);
    Label7 = addControl<QLabel>("Label7", {1740, 1140, 6200, 255}, Frame1);
    Label8 = addControl<QLabel>("Label8", {1740, 1440, 6200, 255}, Frame1);
    Label9 = addControl<QLabel>("Label9", {1740, 1740, 6200, 255}, Frame1);
    Label10 = addControl<QLabel>("Label10", {180, 2200, 4000, 255});
    Text1 = addControl<QPlainTextEdit>("Text1", {180, 2460, 8940, 2220});
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Command1 = addControl<QPushButton>("Command1", {7920, 4800, 1200, 420});
    Command1->setText(QString::fromLatin1(kCaptionOk));
    applyDesignFont(*this, 9);
    Label1->setFont(designFont(11, true));
}

void VersionWindow::connectSignals() {
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (context_.close) context_.close();
    });
}

void VersionWindow::load() {
    Frame1->setTitle(QString());
    Label1->setText(QString::fromLatin1(kProductLine1));
    Label2->setText(QString::fromLatin1(kProductLine2));
    Label3->setText(QString::fromLatin1(kProductLine3));
    Label4->setText(QString::fromLatin1(kCaptionVersion));
    Label5->setText(QString::fromLatin1(kCaptionHomePage));
    Label6->setText(QString::fromLatin1(kCaptionEmail));
    Label7->setText(programTitle(0));
    Label8->setText(QString::fromLatin1(kProductHomePage));
    Label9->setText(QString::fromLatin1(kProductEmail));
    setWindowTitle(QStringLiteral("VersionWindow"));
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    const bool japanese = chosen == kJapaneseBase;
    const bool english = chosen == kEnglishBase;
    if (japanese || english) {
        history_ = updateHistoryText(japanese);
        setWindowTitle(versionWindowCaption(japanese));
        Label10->setText(updateHistoryHeading(japanese));
        QString shown = history_;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Text1->setPlainText(shown);
    }
}

}  // namespace torvi
