// TORVI_PX12 / TORVI_PX22: the layered elastic solver. Reads Initial_File in the current directory.
#include "solver/app/solver_main.h"

int main() {
#ifdef TORVI_GRID_SOLVER
    return torvi::solverMain(torvi::SolverBuild::Grid);
#else
    return torvi::solverMain(torvi::SolverBuild::Point);
#endif
}
