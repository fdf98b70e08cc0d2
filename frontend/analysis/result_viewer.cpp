#include "frontend/analysis/result_viewer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/subdivision_view.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

ResultViewer::ResultViewer(AnalysisWindow& analysisWindow, QWidget* parent) : DesignedWindow(parent), analysis_(analysisWindow) {
    setDesignClientSize(12000, 9000);
    createControls();
    connectSignals();
    load();
}

void ResultViewer::createControls() {
    Frame1 = addControl<QGroupBox>("Frame1", {300, 120, 3855, 1335});
    Option3 = addControl<QRadioButton>("Option3", {240, 360, 3375, 375}, Frame1);
    Option4 = addControl<QRadioButton>("Option4", {240, 780, 3375, 375}, Frame1);
    Frame2 = addControl<QGroupBox>("Frame2", {4320, 120, 4215, 1335});
    Option1 = addControl<QRadioButton>("Option1", {240, 360, 3735, 375}, Frame2);
    Option2 = addControl<QRadioButton>("Option2", {240, 780, 3735, 375}, Frame2);
    Command2 = addControl<QPushButton>("Command2", {8880, 720, 1335, 375});
    Command3 = addControl<QPushButton>("Command3", {10380, 720, 1335, 375});
    txtContents = addControl<QPlainTextEdit>("txtContents", {300, 1620, 11415, 7140}, nullptr, ControlKind::TextBox);

    txtContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    applyDesignFont(*this, 9.75, true);
    for (QGroupBox* f : {Frame1, Frame2}) styleDesignFrame(*f);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
        o->setFont(designFont(11.25, true));
        setDesignColor(*o, QPalette::WindowText, Qt::black);
    }
    for (QPushButton* b : {Command2, Command3}) b->setFont(designFont(9.75, false));
}

void ResultViewer::connectSignals() {
    for (QRadioButton* file : {Option3, Option4}) {
        connect(file, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onFileChosen(); });
        });
    }
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onViewAll(); });
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onViewSubdivisions(); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onPrevious(); }); });
    connect(Command3, &QPushButton::clicked, this, [] { endProgram(); });
}

void ResultViewer::load() {
    applyWindowCaption();
    removeCloseCommand(*this);
    const int base = analysis_.languageBase();
    computeLanguageBase(base == kJapaneseBase, base == kEnglishBase);
    // A fixed-pitch font, so that the report's columns line up.
    QFont fixed(base == kJapaneseBase ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Courier"));
    fixed.setPointSize(10);
    fixed.setBold(false);
    fixed.setStyleHint(QFont::TypeWriter);
    txtContents->setFont(fixed);
    setCaptions();
    Option3->setChecked(true);
    setOptionValue(*Option1, true);
    if (analysis_.context().scaleWindow) {
        analysis_.context().scaleWindow(*this);
    } else {
        scaleWindowToScreen(*this);
    }
}

void ResultViewer::setCaptions() {
    Frame1->setTitle(text(28));
    Option3->setText(text(158));
    Option4->setText(text(159));
    Frame2->setTitle(text(29));
    Option1->setText(text(167));
    Option2->setText(text(168));
    Command2->setText(text(78));
    Command3->setText(text(79));
}

QString ResultViewer::chosenFilePath(bool results) const {
    QString folder = analysis_.workingFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + (results ? analysis_.Text8->text() : analysis_.Text1->text());
}

void ResultViewer::showText(const QString& textWithCrLf) {
    shown_ = textWithCrLf;
    QString lines = textWithCrLf;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtContents->setPlainText(lines);
}

void ResultViewer::onFileChosen() {
    setOptionValue(*Option2, false);
    Option2->setEnabled(Option3->isChecked());
    onViewAll();
    setOptionValue(*Option1, true);
}

void ResultViewer::onViewAll() {
    txtContents->setEnabled(true);
    showText(readWholeFile(chosenFilePath(Option3->isChecked())));
}

void ResultViewer::onViewSubdivisions() {
    txtContents->setEnabled(true);
    const QString path = chosenFilePath(true);
    QByteArray bytes;
    if (readFileContent(path, bytes) != 0) {
        showText(readWholeFile(path));  // the error number, as the whole view shows it
        return;
    }
    const QString decoded = fromCp932Lenient(bytes);
    const int points = static_cast<int>(torvi::countFromCaption(analysis_.Label9->text().toStdString()));
    const std::string view =
        analysis::subdivisionView(decoded.toStdString(), points, languageBase() == kJapaneseBase);
    showText(QString::fromStdString(view));
}

void ResultViewer::onPrevious() {
    const bool unlock = msgBox(this, text(data_entry::text::kUpdateInputData), MsgStyle::YesNo) == MsgAnswer::Yes;
    analysis_.returnFromViewer(unlock);
}

}  // namespace torvi
