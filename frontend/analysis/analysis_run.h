// ANALYZE: one point analysis from end to end. The window shows "COMPUTING NOW..." and disables SAVE DATA
// before calling runPointAnalysis, lets runSolver disable its buttons around the wait, and afterwards
// shows the result viewer or the message the report names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "frontend/analysis/result_post_processing.h"
#include "frontend/data_entry/failure_texts.h"
#include "frontend/data_entry/language.h"
#include "frontend/data_entry/run_files.h"

namespace torvi::analysis {

// How the solver run went, as far as ANALYZE cares: the exit status is not used, success is judged by
// the files the run leaves.
enum class SolverStart {
    NotStarted,  // the program is missing or cannot be run: nothing was awaited
    Finished     // the process ran and has ended
};

// The end of a solver run: whether it ran, and what it wrote on its console (a refusal of its input
// says why there, in the language of the run).
struct SolverEnd {
    SolverEnd(SolverStart s = SolverStart::NotStarted, std::string text = {}) : start(s), console(std::move(text)) {}
    SolverStart start;
    std::string console;
};

struct AnalysisRunRequest {
    std::filesystem::path workingFolder;
    data_entry::Language language = data_entry::Language::English;
    int unitSystem = 3;
    std::string inputName;      // the window's inputFileBox
    std::string resultsName;    // resultsFileBox
    std::string principalName;  // principalFileBox
};

struct AnalysisRunServices {
    // Starts the solver in the working folder and waits for it (the shell's hidden program start of
    // the program folder's TORVI_PX12, wrapped by the window to disable its buttons while it waits).
    // folderLock: the descriptor that holds the working folder's lock, for the solver to inherit (-1
    // when the folder's file system does not lock).
    std::function<SolverEnd(int folderLock)> runSolver;
    PostProcessingServices postProcessing;
};

enum class AnalysisRunOutcome {
    Completed,            // both result files ready: hide the analysis window, show the result viewer
    InputFileMissing,     // text 172; nothing was written or started
    FolderInUse,          // another run holds the working folder's lock; nothing was written or started
    Uncompleted,          // text 173 "ANALYSIS UNCOMPLETED"
    StaleFilesRemain,     // a result file of an earlier run could not be deleted: report error
    RunParametersFailed,  // Initial_File could not be written: report error
    PostProcessingFailed  // a version line or CSV copy could not be written: report error
};

struct AnalysisRunReport {
    AnalysisRunOutcome outcome = AnalysisRunOutcome::Completed;
    bool solverStarted = false;  // the buttons then take the state "after the wait"
    std::string error;           // for the three write failures: the file's name and the system's reason;
                                 // for FolderInUse the working folder
    std::string solverMessage;   // Uncompleted after a run: the solver's console message, trimmed
    // Text offset k of the message to show (172, 173), or 0 for Completed and for the write failures.
    int messageId() const;
};

// The failure an unsuccessful run reports in its own words; empty for the outcomes that show a text of
// the user-interface table (172, 173) and for a completed run.
std::optional<data_entry::Failure> runFailure(AnalysisRunOutcome outcome);

// The steps: the analysis input file must exist (an empty one passes); the working folder is locked
// (refused when another run holds it) until the end of these steps; the result files and CSV copies
// of this run are deleted; Initial_File is written; the solver runs, with the lock handed over;
// Initial_File is deleted once it has ended; the principal-values file and then the results file get
// their version line and CSV copy.
AnalysisRunReport runPointAnalysis(const AnalysisRunRequest& request, const AnalysisRunServices& services);

}  // namespace torvi::analysis
