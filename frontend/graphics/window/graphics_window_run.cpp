// START ANALYSIS of either section: the section grid and "TORVI_PX.EVA", then the grid solver run
// with the busy notice shown (the window paints during the wait and drops what the user does
// meanwhile), the conversion of its results into "TORVI_PX.CSV" and the hand-over to the contour
// display, all under the working folder's lock. A run that stops on the way gives its message and
// leaves the window usable: PREVIOUS, HELP, CLEAR FORM, QUIT and that section's START ANALYSIS.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>
#include <cstring>

#include "frontend/graphics/grid_run/grid_run.h"
#include "frontend/graphics/section/section_start.h"
#include "frontend/graphics/window/graphics_window.h"
#include "frontend/graphics/window/graphics_window_text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/window_layer/live_child_wait.h"
#include "protocol/working_folder_lock.h"

namespace torvi {

using graphics::GraphicsEvent;
using graphics::RunFailure;
using graphics::SectionKind;
namespace text = graphics::text;

namespace {

// The title of a message box that has none of its own: the program's name.
const QString kProgramName = QStringLiteral("TORVI_WIN");
// Title of the second layer-of-interest question, the same in both languages.
const QString kSecondLayerQuestionTitle = QStringLiteral("着 目 層");

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void GraphicsWindow::startAnalysis(SectionKind kind) {
    const bool plan = kind == SectionKind::Plan;
    applyStep(plan ? GraphicsEvent::PlanStartPressed : GraphicsEvent::VerticalStartPressed);

    // One run at a time in the working folder: from the grid file to the converted results.
    const FolderLock lock = FolderLock::take(workingFolderPath());
    if (lock.busy()) {
        showFailure(RunFailure::FolderInUse, workingFolderPath().string());
        restoreAfterStoppedRun(kind);
        return;
    }

    const graphics::SectionStartReport report = graphics::startSectionAnalysis(grid_, sectionStartRequest(kind));
    if (report.outcome == graphics::SectionStartOutcome::Ready) {
        runSection(kind, lock.descriptor());
        return;
    }
    reportStoppedStart(report);
    restoreAfterStoppedRun(kind);
    if (report.outcome == graphics::SectionStartOutcome::LayerUndecided) depthBox_->setFocus(Qt::OtherFocusReason);
    if (report.outcome == graphics::SectionStartOutcome::PositionBeyondReach) {
        (plan ? depthBox_ : positionBox_)->setFocus(Qt::OtherFocusReason);
    }
}

// What START ANALYSIS reads: the graphics data window's counts and grids as they stand, the position
// box of the section, the window's language and unit system; the layer-of-interest questions are asked
// here.
graphics::SectionStartRequest GraphicsWindow::sectionStartRequest(SectionKind kind) {
    graphics::SectionStartRequest request;
    request.kind = kind;
    if (context_.graphicsData) request.data = context_.graphicsData();
    request.positionText = (kind == SectionKind::Plan ? depthBox_ : positionBox_)->text().toStdString();
    request.unitSystem = unitSystem();
    request.texts = [this](int k) { return text(k).toStdString(); };
    request.workingFolder = workingFolderPath();
    request.askLayer = [this](int layer, graphics::LayerQuestion question) {
        const bool first = question == graphics::LayerQuestion::Upper;
        const int answer = msgBox(this, QString::number(layer), MsgStyle::YesNo + MsgStyle::Question,
                                  first ? text(text::kLayerOfInterest) : kSecondLayerQuestionTitle);
        if (answer != MsgAnswer::Yes) return false;
        depthBox_->setFocus(Qt::OtherFocusReason);
        return true;
    };
    return request;
}

void GraphicsWindow::reportStoppedStart(const graphics::SectionStartReport& report) {
    switch (report.outcome) {
        case graphics::SectionStartOutcome::Ready:
            break;
        case graphics::SectionStartOutcome::LayerUndecided:
            msgBox(this, text(text::kDecideLayerOfInterest), MsgStyle::Critical, kProgramName);
            break;
        case graphics::SectionStartOutcome::TooManyPoints:
            msgBox(this, text(text::kTooManyPoints), MsgStyle::Ok);
            msgBox(this, text(text::kPointsBelowLimit), MsgStyle::Ok);
            break;
        case graphics::SectionStartOutcome::BeyondPlotCapacity:
            // Within the point limit: only the limit of the drawing applies, and only it is named.
            msgBox(this, fromUtf8(graphics::plotCapacityText(*report.excess, japanese())), MsgStyle::Ok);
            break;
        case graphics::SectionStartOutcome::PositionBeyondReach:
        case graphics::SectionStartOutcome::LoadsBeyondReach:
        case graphics::SectionStartOutcome::LayersBeyondReach:
            msgBox(this, fromUtf8(graphics::reachRefusalText(report.outcome, japanese())), MsgStyle::Exclamation);
            msgBox(this, text(text::kAnalysisStopped), MsgStyle::Critical);
            break;
        case graphics::SectionStartOutcome::PointRefused:
            msgBox(this, text(text::kMeasurementPointError), MsgStyle::Exclamation);
            msgBox(this, text(text::kAnalysisStopped), MsgStyle::Critical);
            break;
        case graphics::SectionStartOutcome::FileNotWritten:
            showFailure(RunFailure::GridFileNotWritten, report.error);
            break;
    }
}

void GraphicsWindow::runSection(SectionKind kind, int folderLock) {
    showBusyNotice();
    applyStep(GraphicsEvent::SolverRunning, kind);

    const QString folder = workingFolder();
    const QString program = context_.gridSolverProgram.isEmpty()
                                ? programFolderFile(QString::fromLatin1(kGridSolverProgram))
                                : context_.gridSolverProgram;
    graphics::GridRunRequest request;
    request.workingFolder = workingFolderPath();
    request.language = japanese() ? data_entry::Language::Japanese : data_entry::Language::English;
    request.unitSystem = unitSystem();
    request.runSolver = [&] {
        // The solver works in the current directory.
        if (!QDir::setCurrent(folder)) return graphics::GridSolverStart{false, ENOENT};
        const ProgramRun run = runProgramFileLive(program, ProgramStartOptions{folderLock});
        return graphics::GridSolverStart{run.started, run.startError, run.console};
    };
    const graphics::GridRunReport run = graphics::runGridSolver(request);
    busyNotice_->hide();

    switch (run.outcome) {
        case graphics::GridRunOutcome::Finished:
            if (convertAndLoad(run.solverMessage)) return;
            break;
        case graphics::GridRunOutcome::InputFileMissing:
            msgBox(this, text(text::kInputFileMissing), MsgStyle::Critical);
            break;
        case graphics::GridRunOutcome::StaleFilesRemain:
            showFailure(RunFailure::EarlierResultsRemain, run.error);
            break;
        case graphics::GridRunOutcome::RunParametersFailed:
            showFailure(RunFailure::RunParametersFailed, run.error);
            break;
        case graphics::GridRunOutcome::NotStarted:
            showFailure(RunFailure::SolverNotStarted,
                        QFile::encodeName(program).toStdString() + ": " + std::strerror(run.startError));
            break;
    }
    restoreAfterStoppedRun(kind);
}

bool GraphicsWindow::convertAndLoad(const std::string& solverMessage) {
    applyStep(GraphicsEvent::Converting);
    graphics::ConversionRequest request;
    request.workingFolder = workingFolderPath();
    request.language = japanese() ? data_entry::Language::Japanese : data_entry::Language::English;
    request.unitSystem = unitSystem();
    request.grid = grid_;
    request.component = state_.OutputComponent;
    const graphics::ConversionReport report = graphics::convertGridResults(request);
    switch (report.outcome) {
        case graphics::ConversionOutcome::Converted: {
            loadedGrid_.recordConversion(grid_.Kind, request.component);
            const CsvGridHandOver handOver{report.csvFile, &grid_, state_.OutputComponent};
            if (context_.loadCsvGrid) {
                if (!context_.loadCsvGrid(*this, handOver)) return false;
                loadedGrid_.loadFromStandIn();
                enablePictureControls();
                return true;
            }
            return loadCsvGrid(handOver);
        }
        case graphics::ConversionOutcome::Uncompleted:
            msgBox(this,
                   fromUtf8(graphics::uncompletedRunText(text(text::kAnalysisUncompleted).toStdString(), solverMessage,
                                                         report.reason)),
                   MsgStyle::Critical);
            break;
        case graphics::ConversionOutcome::VersionLineFailed:
            showFailure(RunFailure::VersionLineFailed, report.error);
            break;
        case graphics::ConversionOutcome::CsvNotWritten:
            showFailure(RunFailure::CsvGridFileNotWritten, report.error);
            break;
    }
    return false;
}

void GraphicsWindow::restoreAfterStoppedRun(SectionKind kind) { applyStep(GraphicsEvent::RunStopped, kind); }

void GraphicsWindow::showFailure(RunFailure failure, const std::string& detail) {
    msgBox(this, fromUtf8(graphics::runFailureText(failure, japanese(), detail)), MsgStyle::Critical);
}

}  // namespace torvi
