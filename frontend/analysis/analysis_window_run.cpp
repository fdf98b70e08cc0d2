// ANALYZE: the point-analysis solver runs hidden in the working folder while the window waits with its
// buttons disabled, still painting and dropping what the user does meanwhile; then the result viewer
// opens, or the failure is reported. The result viewer's PREVIOUS comes back here.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/analysis/analysis_run.h"
#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/analysis/shell_post_processing.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/files/solver_process.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/live_child_wait.h"

namespace torvi {

using analysis::WorkflowEvent;

void AnalysisWindow::onAnalyze() {
    busyBox_->setText(text(analysis::text::kComputingNow));
    busyBox_->show();
    busyBox_->repaint();
    applyWorkflow(WorkflowEvent::AnalyzeStarted);

    const QString folder = workingFolder();
    analysis::AnalysisRunRequest request;
    request.workingFolder = std::filesystem::path(QFile::encodeName(folder).toStdString());
    request.language = language();
    request.unitSystem = unitSystem();
    request.inputName = QFile::encodeName(inputFileBox_->text()).toStdString();
    request.resultsName = resultsFileName();
    request.principalName = principalFileName();

    const QString program = context_.solverProgram.isEmpty()
                                ? programFolderFile(QString::fromLatin1(kPointSolverProgram))
                                : context_.solverProgram;
    const analysis::WorkflowState beforeRun = workflowState();
    analysis::AnalysisRunServices services;
    services.runSolver = [&](int folderLock) {
        // The solver inherits the current directory (the working folder) and the folder's lock.
        QDir::setCurrent(folder);
        applyWorkflow(WorkflowEvent::SolverRunning);
        const ProgramRun run = runProgramFileLive(program, ProgramStartOptions{folderLock});
        busyBox_->hide();
        if (!run.started) {
            setWorkflowState(beforeRun);  // nothing was awaited, so nothing stays disabled
            return analysis::SolverEnd(analysis::SolverStart::NotStarted);
        }
        applyWorkflow(WorkflowEvent::SolverEnded);
        return analysis::SolverEnd(analysis::SolverStart::Finished, run.console);
    };
    services.postProcessing = analysis::shellPostProcessing();

    const analysis::AnalysisRunReport report = analysis::runPointAnalysis(request, services);
    busyBox_->hide();
    if (report.outcome == analysis::AnalysisRunOutcome::Completed) {
        openResultViewer();
        return;
    }
    if (report.messageId() != 0) {
        // A solver that refused its input says why on its console, in the language of the run.
        const QString why = QString::fromStdString(report.solverMessage);
        msgBox(this, why.isEmpty() ? text(report.messageId()) : text(report.messageId()) + "\n\n" + why,
               MsgStyle::Critical);
    } else if (const auto failure = analysis::runFailure(report.outcome)) {
        msgBox(this, failureMessage(*failure, report.error), MsgStyle::Critical);
    }
}

ResultViewer* AnalysisWindow::resultViewer() const {
    return context_.resultViewer ? context_.resultViewer->ifLoaded() : nullptr;
}

void AnalysisWindow::openResultViewer() {
    if (context_.resultViewer) goForward(*this, context_.resultViewer->get());
}

void AnalysisWindow::returnFromViewer(bool unlockInputs) {
    applyWorkflow(unlockInputs ? WorkflowEvent::ViewerAnsweredYes : WorkflowEvent::ViewerAnsweredNo);
    goBack(*this);
    if (context_.resultViewer) context_.resultViewer->unload();
}

}  // namespace torvi
