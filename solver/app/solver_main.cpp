#include "solver/app/solver_main.h"

#include "solver/app/analysis_run.h"
#include "solver/input/input_data.h"

#include <iostream>

namespace torvi {

int solverMain(SolverBuild build) {
    InputOutcome outcome = INPUTDATA(build, std::cout, std::cerr);
    if (outcome.exitStatus != 0) return outcome.exitStatus;
    return runAnalysis(build, outcome.input, std::cout, std::cerr);
}

}  // namespace torvi
