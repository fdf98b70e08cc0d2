#include "solver/app/solver_main.h"

#include <cstdio>

namespace torvi {

int solverMain(SolverBuild) {
    std::fputs("TORVI solver: not built yet\n", stderr);
    return 2;
}

}  // namespace torvi
