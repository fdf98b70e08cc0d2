#include "solver/app/solver_main.h"

#include "protocol/run_parameter_file.h"
#include "protocol/working_folder_lock.h"
#include "solver/app/analysis_run.h"
#include "solver/input/console_messages.h"
#include "solver/input/input_data.h"
#include "solver/report/pending_file.h"

#include <iostream>
#include <new>

namespace torvi {
namespace {

// The language of the run parameter file, for a message written before the input is read: English
// when the file cannot be read.
int languageOfRun() {
    InputFileFailure ignored;
    const auto parameters = readRunParameters(".", ignored);
    return parameters ? parameters->language : 2;
}

}  // namespace

int solverMain(SolverBuild build) {
    try {
        // One run at a time in the working folder (the front-end hands its own lock over); the lock holds
        // until the process ends.
        const FolderLock lock = FolderLock::takeForSolverRun();
        if (lock.busy()) {
            std::cout << MessageTable(languageOfRun(), build).format(MessageId::FolderInUse) << std::flush;
            return 2;
        }
        // Result files still under their temporary names belong to runs that were killed (only the lock's
        // holder can tell: without a lock another run's file could be among them).
        if (lock.state() == FolderLock::State::Held) removeLeftoverPendingFiles(".");

        InputOutcome outcome = readSolverInput(build, std::cout, std::cerr);
        if (outcome.exitStatus != 0) return outcome.exitStatus;
        return runAnalysis(build, outcome.input, std::cout, std::cerr, RunOptions{});
    } catch (const std::bad_alloc&) {
        // The stages report lack of memory in the run's language; this is reached only before the
        // language is known (a run parameter file too large to read).
        std::cout << MessageTable(2, build).format(MessageId::Memory) << std::flush;
        return 1;
    }
}

}  // namespace torvi
