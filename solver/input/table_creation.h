// Creation of every solver table once the counts are accepted.
#pragma once

#include "solver/model/solver_tables.h"

namespace torvi {

// Creates the layer, layer profile, load, point, load-point and result tables for NL, NLOAD and NPOINT,
// every entry zero. Throws std::bad_alloc (or std::length_error) when they cannot be held; sizes are
// computed without overflow.
void createSolverTables(SolverInput& input);

}  // namespace torvi
