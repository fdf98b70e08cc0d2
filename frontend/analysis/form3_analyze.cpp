// ANALYZE: the point-analysis solver runs hidden in the working folder while the window waits with its
// buttons disabled; then the result viewer opens, or the failure is reported. The result viewer's
// PREVIOUS comes back here.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/analysis/analysis_run.h"
#include "frontend/analysis/failure_texts.h"
#include "frontend/analysis/form3_analysis.h"
#include "frontend/analysis/form4_result_viewer.h"
#include "frontend/analysis/text_ids.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/files/spaced_line_to_csv.h"
#include "frontend/shell/files/version_line.h"

namespace torvi {

using analysis::WorkflowEvent;

namespace {

// Adapts the shell's Qt file helpers to the path and std::string services that post-processing
// takes. Names go from file-system bytes back to QString through QFile::decodeName, the inverse of
// the encodeName used for the request.
analysis::PostProcessingServices ShellPostProcessing() {
    analysis::PostProcessingServices services;
    services.prependVersionLine = [](const std::filesystem::path& file, const std::filesystem::path& temp) {
        // Any exception from PrependVersionLine becomes a false result, so none leaves the lambda.
        try {
            PrependVersionLine(QFile::decodeName(QByteArray::fromStdString(file.string())),
                               QFile::decodeName(QByteArray::fromStdString(temp.string())));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    services.spacedLineToCsv = [](const std::string& line) {
        return SpacedLineToCsv(QByteArray::fromStdString(line)).toStdString();
    };
    return services;
}

}  // namespace

// The caption is set, shown and repainted before anything else. repaint() paints at once, while a
// plain update would wait for the event loop, which does not run again until the solver run below
// is over.
void Form3::onAnalyze() {
    Text9->setText(text(analysis::text::kComputingNow));
    Text9->show();
    Text9->repaint();
    applyWorkflow(WorkflowEvent::AnalyzeStarted);

    const QString folder = workingFolder();
    analysis::AnalysisRunRequest request;
    request.workingFolder = std::filesystem::path(QFile::encodeName(folder).toStdString());
    request.language = language();
    request.unitSystem = unitSystem();
    // Box texts become file-system bytes through QFile::encodeName.
    request.inputName = QFile::encodeName(Text7->text()).toStdString();
    request.resultsName = QFile::encodeName(Text8->text()).toStdString();
    request.principalName = QFile::encodeName(Text1->text()).toStdString();

    // An empty configured solver falls back to kPointSolverProgram in the program folder.
    const QString program = context_.solverProgram.isEmpty()
                                ? ProgramFolderFile(QString::fromLatin1(kPointSolverProgram))
                                : context_.solverProgram;
    // Taken after AnalyzeStarted, so a solver that cannot start brings the window back to that
    // state and undoes only SolverRunning.
    const analysis::WorkflowState beforeRun = workflowState();
    analysis::AnalysisRunServices services;
    // Captures locals by reference, so it must be called, and not kept, before onAnalyze returns.
    // SolverRunning is applied only after the working folder is current.
    services.runSolver = [&] {
        // The solver inherits the current directory: the working folder.
        QDir::setCurrent(folder);
        applyWorkflow(WorkflowEvent::SolverRunning);
        const ProgramRun run = RunProgramFileAndWait(program);
        Text9->hide();
        if (!run.started) {
            setWorkflowState(beforeRun);  // nothing was awaited, so nothing stays disabled
            return analysis::SolverStart::NotStarted;
        }
        // SolverEnded is applied only for a run that started, and such a run counts as Finished
        // whatever the program did.
        applyWorkflow(WorkflowEvent::SolverEnded);
        return analysis::SolverStart::Finished;
    };
    services.postProcessing = ShellPostProcessing();

    const analysis::AnalysisRunReport report = analysis::runPointAnalysis(request, services);
    // Hidden again here for reports in which runSolver was never reached.
    Text9->hide();
    if (report.outcome == analysis::AnalysisRunOutcome::Completed) {
        openResultViewer();
        return;
    }
    // A report's own text id wins over the generic failure text, and an outcome with neither shows
    // no message.
    if (report.messageId() != 0) {
        MsgBox(this, text(report.messageId()), MsgStyle::Critical);
    } else if (const auto failure = analysis::runFailure(report.outcome)) {
        MsgBox(this, failureMessage(*failure, report.error), MsgStyle::Critical);
    }
}

Form4* Form3::resultViewer() const { return viewer_.ifLoaded(); }

void Form3::openResultViewer() {
    Form4& viewer = viewer_.get();
    GoForward(*this, viewer);
}

// The workflow event follows the viewer's Yes/No answer and is applied before the window switch.
// The viewer is unloaded only after GoBack.
void Form3::returnFromViewer(bool unlockInputs) {
    applyWorkflow(unlockInputs ? WorkflowEvent::ViewerAnsweredYes : WorkflowEvent::ViewerAnsweredNo);
    GoBack(*this);
    viewer_.unload();
}

}  // namespace torvi
