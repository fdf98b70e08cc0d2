// The solver program: read and check the input, compute every load at every point, write the reports.
#pragma once

#include "solver/model/solver_build.h"

namespace torvi {

// Exit status: 0 success; 1 input refused (after its console message); 2 a file could not be read or written.
int solverMain(SolverBuild build);

}  // namespace torvi
