/*
 * Runs the grid solver for a working folder in a fixed order: the input file must exist, the
 * results and CSV grid files of an earlier run are deleted, the run parameter file is written, the
 * caller's runSolver is awaited and the parameter file is removed again. A failed step ends the
 * run with its own outcome, and only a started solver gives Finished with its trimmed console
 * message.
 */
#include "frontend/graphics/grid_run/grid_run.h"

#include <QFile>
#include <system_error>

#include "frontend/data_entry/console_message.h"
#include "frontend/data_entry/run_files.h"
#include "frontend/graphics/grid_run/csv_grid_file.h"
#include "frontend/graphics/grid_run/grid_results_reader.h"
#include "frontend/graphics/section/section_input_file.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/files/version_line.h"
#include "protocol/run_parameter_file.h"
#include "protocol/shared_limits.h"
#include "protocol/whole_file.h"

namespace torvi::graphics {

GridRunReport runGridSolver(const GridRunRequest& request) {
    GridRunReport report;
    const std::filesystem::path& folder = request.workingFolder;
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / kGridInputFile, error)) {
        report.outcome = GridRunOutcome::InputFileMissing;
        return report;
    }
    // Deleted before anything is written or started, so that a results file left by an earlier run
    // cannot be taken for this run's.
    const WriteReport cleared = data_entry::deleteFilesBeforeRun(folder, {kGridResultsFile, kGridCsvFile});
    if (!cleared.ok) {
        report.outcome = GridRunOutcome::StaleFilesRemain;
        report.error = cleared.error;
        return report;
    }
    const WriteReport parameters = writeRunParameterFile(folder, static_cast<int>(request.language), request.unitSystem,
                                                         kGridInputFile, kGridRunInputLabel);
    if (!parameters.ok) {
        report.outcome = GridRunOutcome::RunParametersFailed;
        report.error = parameters.error;
        return report;
    }
    // An empty runSolver counts as a failed start: NotStarted with startError 0.
    const GridSolverStart start = request.runSolver ? request.runSolver() : GridSolverStart{};
    // Removed whether or not the solver started.
    std::filesystem::remove(folder / kRunParameterFile, error);  // the solver has ended
    if (!start.started) {
        report.outcome = GridRunOutcome::NotStarted;
        report.startError = start.startError;
        return report;
    }
    report.solverMessage = data_entry::consoleMessage(start.console);
    return report;
}

}  // namespace torvi::graphics
