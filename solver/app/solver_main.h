// The solver program: lock the working folder (the current directory) for the run, remove the
// temporary result files of killed runs, read and check the input, compute every load at every
// point, write the reports.
#pragma once

#include "solver/model/solver_build.h"

namespace torvi {

// Exit status: 0 success; 1 input refused (after its console message); 2 a file could not be read or
// written, or another run holds the working folder (after its console message).
int solverMain(SolverBuild build);

}  // namespace torvi
