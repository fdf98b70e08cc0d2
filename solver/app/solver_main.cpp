#include "solver/app/solver_main.h"

#include <cstdio>
#include <iostream>

#include "solver/input/input_data.h"

namespace torvi {

int solverMain(SolverBuild build) {
    InputOutcome outcome = INPUTDATA(build, std::cout, std::cerr);
    if (outcome.exitStatus != 0) return outcome.exitStatus;
    std::fputs("TORVI solver: computation not built yet\n", stderr);
    return 2;
}

}  // namespace torvi
