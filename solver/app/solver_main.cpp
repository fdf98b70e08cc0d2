#include "solver/app/solver_main.h"

#include "solver/app/analysis_run.h"
#include "solver/input/console_messages.h"
#include "solver/input/input_data.h"

#include <iostream>
#include <new>

namespace torvi {

int solverMain(SolverBuild build) {
    try {
        InputOutcome outcome = INPUTDATA(build, std::cout, std::cerr);
        if (outcome.exitStatus != 0) return outcome.exitStatus;
        return runAnalysis(build, outcome.input, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // The stages report lack of memory in the run's language; this is reached only before the
        // language is known (a run parameter file too large to read).
        std::cout << DATAFORMAT(2, build).format(MessageId::Memory) << std::flush;
        return 1;
    }
}

}  // namespace torvi
