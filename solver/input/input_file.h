// The report of one of the solver's input files that fails.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "protocol/whole_file.h"
#include "solver/model/solver_build.h"

namespace torvi {

// A failure of an input file that has no message of its own (missing or unreadable file, end of the
// file during a label or name read, a run parameter that is not a whole number or not allowed) is an
// InputFileFailure; the files are read with readInputFile (protocol/whole_file.h).

// "TORVI_PX12: <file>: <what>" on one line; a code page 932 name is shown in UTF-8.
void reportFileFailure(std::ostream& errors, SolverBuild build, const InputFileFailure& failure);

const char* programName(SolverBuild build);

}  // namespace torvi
