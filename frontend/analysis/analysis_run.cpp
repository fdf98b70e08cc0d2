/*
 * Carries out ANALYZE step by step and maps each outcome to what the window reports. Each failing
 * step returns at once with its outcome. The folder lock is a local, so it is held from the first
 * deletion through post-processing until the function returns. runFailure and
 * AnalysisRunReport::messageId split the outcomes between the failures that carry an error text
 * and the texts of the interface table.
 */
#include "frontend/analysis/analysis_run.h"

#include <system_error>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/run_result_files.h"
#include "frontend/data_entry/console_message.h"
#include "frontend/data_entry/text_ids.h"
#include "protocol/run_parameter_file.h"
#include "protocol/working_folder_lock.h"

namespace torvi::analysis {

// The four outcomes mapped here are exactly those whose report fills error. The other three give
// empty and are shown through messageId instead.
std::optional<data_entry::Failure> runFailure(AnalysisRunOutcome outcome) {
    switch (outcome) {
        case AnalysisRunOutcome::StaleFilesRemain:
            return data_entry::Failure::DeleteEarlierResults;
        case AnalysisRunOutcome::RunParametersFailed:
            return data_entry::Failure::WriteRunParameters;
        case AnalysisRunOutcome::PostProcessingFailed:
            return data_entry::Failure::FinishResultFiles;
        case AnalysisRunOutcome::FolderInUse:
            return data_entry::Failure::FolderInUse;
        case AnalysisRunOutcome::Completed:
        case AnalysisRunOutcome::InputFileMissing:
        case AnalysisRunOutcome::Uncompleted:
            break;
    }
    return std::nullopt;
}

// FolderInUse and the write failures give 0 here, because runFailure covers them.
int AnalysisRunReport::messageId() const {
    switch (outcome) {
        case AnalysisRunOutcome::InputFileMissing:
            return data_entry::text::kInputFileMissingOrEmpty;
        case AnalysisRunOutcome::Uncompleted:
            return text::kAnalysisUncompleted;
        default:
            return 0;
    }
}

AnalysisRunReport runPointAnalysis(const AnalysisRunRequest& request, const AnalysisRunServices& services) {
    AnalysisRunReport report;
    const std::filesystem::path& folder = request.workingFolder;

    std::error_code error;
    // exists with an error code yields false on an error, so an unreadable folder counts as a
    // missing input file. An empty name is refused without touching the folder.
    if (request.inputName.empty() || !std::filesystem::exists(folder / request.inputName, error)) {
        report.outcome = AnalysisRunOutcome::InputFileMissing;
        return report;
    }

    // One run at a time in the folder, from the first file this run touches to the last.
    const FolderLock lock = FolderLock::take(folder);
    // The lock is taken only after the input file is found, so a missing file reports
    // InputFileMissing even while another run holds the folder.
    if (lock.busy()) {
        report.outcome = AnalysisRunOutcome::FolderInUse;
        report.error = folder.string();
        return report;
    }

    // The result names are derived once and used both for the deletion and for post-processing, so
    // both steps act on the same files.
    const RunResultFiles files = runResultFiles(request.resultsName, request.principalName);
    const WriteReport cleared =
        data_entry::deleteFilesBeforeRun(folder, filesToDeleteBeforeRun(request.inputName, files));
    if (!cleared.ok) {
        report.outcome = AnalysisRunOutcome::StaleFilesRemain;
        report.error = cleared.error;
        return report;
    }

    const WriteReport parameters =
        writeRunParameterFile(folder, static_cast<int>(request.language), request.unitSystem, request.inputName);
    if (!parameters.ok) {
        report.outcome = AnalysisRunOutcome::RunParametersFailed;
        report.error = parameters.error;
        return report;
    }

    const SolverEnd end = services.runSolver(lock.descriptor());
    report.solverStarted = end.start == SolverStart::Finished;
    std::filesystem::remove(folder / kRunParameterFile, error);  // the solver has ended (or never started)
    // A solver that never started leaves nothing to post-process, so the run ends as Uncompleted
    // with no solver message.
    if (!report.solverStarted) {
        report.outcome = AnalysisRunOutcome::Uncompleted;
        return report;
    }

    const PostProcessingReport post = postProcessResultFiles(folder, files, services.postProcessing);
    switch (post.outcome) {
        case PostProcessingOutcome::BothReady:
            report.outcome = AnalysisRunOutcome::Completed;
            break;
        // A result file missing after the run means the solver stopped short. Its console text is
        // kept so the window can show it with text 173.
        case PostProcessingOutcome::PrincipalMissing:
        case PostProcessingOutcome::ResultsMissing:
            report.outcome = AnalysisRunOutcome::Uncompleted;
            report.solverMessage = data_entry::consoleMessage(end.console);
            break;
        case PostProcessingOutcome::VersionLineFailed:
        case PostProcessingOutcome::CsvCopyFailed:
            report.outcome = AnalysisRunOutcome::PostProcessingFailed;
            report.error = post.error;
            break;
    }
    return report;
}

}  // namespace torvi::analysis
