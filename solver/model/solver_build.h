// Which of the two solver programs runs: the point solver or the grid solver.
#pragma once

namespace torvi {

// Point: results file and principal-values file. Grid: one output name, no principal-values output.
enum class SolverBuild { Point, Grid };

}  // namespace torvi
