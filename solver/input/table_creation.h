// Creation of the solver tables: the record tables once the counts are accepted, the load-point and
// result tables once every record is read.
#pragma once

#include <cstddef>

#include "solver/model/solver_tables.h"

namespace torvi {

// Empties the layer, layer profile, load and point tables and reserves room for NL, NLOAD and NPOINT
// records, or for no more than `recordsLeft` of each (what the rest of the input file can hold: every
// record takes a line of its own) when the counts promise more. The reading appends each record as it
// is read, so a short file whose counts promise millions of records costs only what it holds.
// Throws std::bad_alloc (or std::length_error) when they cannot be held.
void createRecordTables(SolverInput& input, std::size_t recordsLeft);

// Creates the load-point and result tables for NLOAD and NPOINT, every entry zero, once the records
// have borne the counts out. Throws std::bad_alloc (or std::length_error) when they cannot be held;
// sizes are computed without overflow.
void createLoadPointTables(SolverInput& input);

}  // namespace torvi
