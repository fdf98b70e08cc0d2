/*
 * The result viewer window places its controls at design positions, wires them to handlers run
 * through runGuarded, and then loads captions, fonts and the first choice. Every file or view
 * choice reads the chosen file from the working folder again: the whole view shows it as
 * readWholeFile returns it, and the band view decodes the results file and passes it, with the
 * analysis window's point count, to subdivisionView. showText keeps the CR LF text for shownText
 * and gives the box LF lines. PREVIOUS passes the user's Yes or No to the analysis window.
 */
#include "frontend/analysis/result_viewer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/subdivision_view.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/data_window_design.h"
#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

ResultViewer::ResultViewer(AnalysisWindow& analysisWindow, QWidget* parent)
    : DesignedWindow(parent), analysis_(analysisWindow) {
    setDesignClientSize(12000, 9000);
    createControls();
    connectSignals();
    // load must run after connectSignals, because checking the results option there is what first
    // fills the box.
    load();
}

void ResultViewer::createControls() {
    fileFrame_ = addControl<QGroupBox>("fileFrame", {300, 120, 3855, 1335});
    resultsOption_ = addControl<QRadioButton>("resultsOption", {240, 360, 3375, 375}, fileFrame_);
    principalOption_ = addControl<QRadioButton>("principalOption", {240, 780, 3375, 375}, fileFrame_);
    viewFrame_ = addControl<QGroupBox>("viewFrame", {4320, 120, 4215, 1335});
    viewAllOption_ = addControl<QRadioButton>("viewAllOption", {240, 360, 3735, 375}, viewFrame_);
    viewSubdivisionsOption_ = addControl<QRadioButton>("viewSubdivisionsOption", {240, 780, 3735, 375}, viewFrame_);
    previousButton_ = addControl<QPushButton>("previousButton", {8880, 720, 1335, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {10380, 720, 1335, 375});
    contentsBox_ = addControl<QPlainTextEdit>("contentsBox", {300, 1620, 11415, 7140}, nullptr, ControlKind::TextBox);

    // Without wrapping, each report line stays one row and its columns stay aligned; long lines
    // are reached through the horizontal bar.
    contentsBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    contentsBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    contentsBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    applyDesignFont(*this, 9.75, true);
    for (QGroupBox* f : {fileFrame_, viewFrame_}) styleDesignFrame(*f);
    for (QRadioButton* o : {viewAllOption_, viewSubdivisionsOption_, resultsOption_, principalOption_}) {
        o->setFont(designFont(11.25, true));
        setDesignColor(*o, QPalette::WindowText, Qt::black);
    }
    for (QPushButton* b : {previousButton_, quitButton_}) b->setFont(designFont(9.75, false));
}

void ResultViewer::connectSignals() {
    // Both file options share one handler that runs only on toggled(true), so moving from one file
    // to the other runs it once and ignores the other option's toggled(false).
    for (QRadioButton* file : {resultsOption_, principalOption_}) {
        connect(file, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onFileChosen(); });
        });
    }
    connect(viewAllOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onViewAll(); });
    });
    connect(viewSubdivisionsOption_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) runGuarded(this, [&] { onViewSubdivisions(); });
    });
    connect(previousButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onPrevious(); }); });
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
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
    contentsBox_->setFont(fixed);
    setCaptions();
    // This emits toggled, which runs onFileChosen and shows the results file whole before the view
    // option is set here as well.
    resultsOption_->setChecked(true);
    setOptionValue(*viewAllOption_, true);
    // A scaling function supplied through the analysis window's context takes precedence over
    // scaling to the screen.
    if (analysis_.context().scaleWindow) {
        analysis_.context().scaleWindow(*this);
    } else {
        scaleWindowToScreen(*this);
    }
}

void ResultViewer::setCaptions() {
    fileFrame_->setTitle(text(analysis::text::kOutputFileFrame));
    resultsOption_->setText(text(analysis::text::kResults));
    principalOption_->setText(text(analysis::text::kPrincipalValues));
    viewFrame_->setTitle(text(analysis::text::kResultsViewFrame));
    viewAllOption_->setText(text(analysis::text::kViewAll));
    viewSubdivisionsOption_->setText(text(analysis::text::kViewInSubdivisions));
    previousButton_->setText(text(analysis::text::kViewerPrevious));
    quitButton_->setText(text(analysis::text::kViewerQuit));
}

std::filesystem::path ResultViewer::chosenFilePath(bool results) const {
    // The names as the window keeps their bytes: a code page 932 name has no text Qt gives them back from.
    return namePath(analysis_.workingFolder()) /
           (results ? analysis_.resultsFileName() : analysis_.principalFileName());
}

// shown_ keeps the CR LF form that shownText returns, while the box gets LF breaks, so "A\r\nB" is
// shown as the two lines A and B with no stray CR.
void ResultViewer::showText(const QString& textWithCrLf) {
    shown_ = textWithCrLf;
    QString lines = textWithCrLf;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    contentsBox_->setPlainText(lines);
}

// The band option is cleared, and it is enabled only while the results option is checked, so the
// principal-values file can only be viewed whole; each file choice falls back to the whole view.
void ResultViewer::onFileChosen() {
    setOptionValue(*viewSubdivisionsOption_, false);
    viewSubdivisionsOption_->setEnabled(resultsOption_->isChecked());
    onViewAll();
    setOptionValue(*viewAllOption_, true);
}

void ResultViewer::onViewAll() {
    contentsBox_->setEnabled(true);
    showText(readWholeFile(chosenFilePath(resultsOption_->isChecked())));
}

void ResultViewer::onViewSubdivisions() {
    contentsBox_->setEnabled(true);
    // The results file is read whatever the file option says; this relies on the band option being
    // disabled for the principal-values file.
    const std::filesystem::path path = chosenFilePath(true);
    QByteArray bytes;
    if (readFileContent(path, bytes) != 0) {
        showText(readWholeFile(path));  // the error number, as the whole view shows it
        return;
    }
    // Bytes that are not valid code page 932 still decode, so the band view can always be built.
    const QString decoded = fromCp932Lenient(bytes);
    // The count read from the analysis window's point-count box sets the band table to this many
    // rows plus two.
    const int points = static_cast<int>(torvi::countFromCaption(analysis_.pointCountBox()->text().toStdString()));
    // In Japanese, the table's first row is cut with its own column widths.
    const std::string view = analysis::subdivisionView(decoded.toStdString(), points, languageBase() == kJapaneseBase);
    showText(QString::fromStdString(view));
}

void ResultViewer::onPrevious() {
    // Only a Yes answer sets unlock; No and any other answer return without it.
    const bool unlock = msgBox(this, text(analysis::text::kUpdateInputData), MsgStyle::YesNo) == MsgAnswer::Yes;
    analysis_.returnFromViewer(unlock);
}

}  // namespace torvi
