#include "frontend/analysis/analysis_run.h"

#include <system_error>

#include "protocol/run_parameter_file.h"
#include "protocol/working_folder_lock.h"
#include "frontend/analysis/text_ids.h"

namespace torvi::analysis {

std::string consoleMessage(const std::string& console) {
    // Lines without their ends and the blank lines around the message.
    std::string text;
    std::size_t start = 0;
    while (start < console.size()) {
        std::size_t end = console.find('\n', start);
        if (end == std::string::npos) end = console.size();
        std::string line = console.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') != std::string::npos) {
            if (!text.empty()) text += '\n';
            text += line.substr(line.find_first_not_of(' '));
        }
        start = end + 1;
    }
    return text;
}

int AnalysisRunReport::messageId() const {
    switch (outcome) {
        case AnalysisRunOutcome::InputFileMissing: return text::kInputFileMissingOrEmpty;
        case AnalysisRunOutcome::Uncompleted: return text::kAnalysisUncompleted;
        default: return 0;
    }
}

AnalysisRunReport runPointAnalysis(const AnalysisRunRequest& request, const AnalysisRunServices& services) {
    AnalysisRunReport report;
    const std::filesystem::path& folder = request.workingFolder;

    std::error_code error;
    if (request.inputName.empty() || !std::filesystem::exists(folder / request.inputName, error)) {
        report.outcome = AnalysisRunOutcome::InputFileMissing;
        return report;
    }

    // One run at a time in the folder, from the first file this run touches to the last.
    const FolderLock lock = FolderLock::take(folder);
    if (lock.busy()) {
        report.outcome = AnalysisRunOutcome::FolderInUse;
        report.error = folder.string();
        return report;
    }

    const RunResultFiles files = runResultFiles(request.resultsName, request.principalName);
    const WriteReport cleared = deleteFilesBeforeRun(folder, filesToDeleteBeforeRun(request.inputName, files));
    if (!cleared.ok) {
        report.outcome = AnalysisRunOutcome::StaleFilesRemain;
        report.error = cleared.error;
        return report;
    }

    const WriteReport parameters = writeRunParameterFile(folder, static_cast<int>(request.language), request.unitSystem, request.inputName);
    if (!parameters.ok) {
        report.outcome = AnalysisRunOutcome::RunParametersFailed;
        report.error = parameters.error;
        return report;
    }

    const SolverEnd end = services.runSolver(lock.descriptor());
    report.solverStarted = end.start == SolverStart::Finished;
    std::filesystem::remove(folder / kRunParameterFile, error);  // the solver has ended (or never started)
    if (!report.solverStarted) {
        report.outcome = AnalysisRunOutcome::Uncompleted;
        return report;
    }

    const PostProcessingReport post = postProcessResultFiles(folder, files, services.postProcessing);
    switch (post.outcome) {
        case PostProcessingOutcome::BothReady: report.outcome = AnalysisRunOutcome::Completed; break;
        case PostProcessingOutcome::PrincipalMissing:
        case PostProcessingOutcome::ResultsMissing:
            report.outcome = AnalysisRunOutcome::Uncompleted;
            report.solverMessage = consoleMessage(end.console);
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
